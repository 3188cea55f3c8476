#!/usr/bin/env bash
# The whole route, windowed: bench/play/route.input plays a new game from the title to ending 4
# (every page read, every question answered, about 39,000 frames: 23 minutes at 28 a second)
# with the game's own renderer pick on a machine without a graphics processor (software), beside
# the bare window of bench/rest/ presenting every frame in the same virtual X display. Prints the
# figures of bench/play/measure.sh (see bench/play/play.sh); TAVRO_PLAY_LONGEST=N also lists the
# N longest frames with what the script did before each. Builds nothing.
#
#   bench/play/route.sh [BUILD_DIR]      (default: build/release)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/../windowed.sh"
windowed_start "$0" "${1:-build/release}"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
. "$here/play.sh"

echo "load before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
game_args=(--dump-state "$work/state.json")
play "whole route, software (the game's own pick)" "$here/route.input" "$work/data" \
    SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
echo "load after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
# A window that fell behind the script could have strayed from the route: say where it ended.
ended=$(tr -d ' \n' <"$work/state.json" | grep -o '"endClearFlg":\[[^]]*\]' || true)
echo "at the end: ${ended:-no state written} (ending 4 reached: 0,0,0,0,1,0)"
