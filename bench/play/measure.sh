#!/usr/bin/env bash
# The game in play against the bare window of bench/rest/, both release builds in one virtual X
# display at the same time: the game plays a fixed run in its window while the bare window clears
# and presents every frame with the same renderer. Two stretches: bench/play/play.input (about two
# minutes) types pages, answers a question, shows the phone, drags the route map, and ends the
# prologue into the next day's card; bench/play/chat.input continues a game saved at day 4 (made
# first, headless) through the day's card, the phone and a chat that scrolls with each message.
# Printed for each, once with the renderer the game picks on a machine without a graphics
# processor (software) and once with GL (on this kind of machine, GL on a CPU rasteriser): the
# figures bench/play/play.sh describes. TAVRO_PLAY_LONGEST=N also lists the N longest frames.
# Builds nothing.
#
#   bench/play/measure.sh [BUILD_DIR]      (default: build/release)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/../windowed.sh"
windowed_start "$0" "${1:-build/release}"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION

. "$here/play.sh"

# The bare window takes the same renderer as the game: software on a plain window surface (as the
# game's own window keeps it off GL), then GL for both.
# Each renderer plays both stretches: the first from a new game, the messenger's from its saved day.
for renderer in software GL; do
    case $renderer in
    software) label="software (the game's own pick)" env=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0) ;;
    GL) label=GL env=(SDL_RENDER_DRIVER=opengl) ;;
    esac
    play "$label" "$here/play.input" "$work/data-$renderer" "${env[@]}"
    saved_at "$here/chat.input" "$work/chat-$renderer"
    play "$label, messenger (chat.input)" "$here/chat.input" "$work/chat-$renderer" "${env[@]}"
done
