#!/usr/bin/env bash
# The game in play against the bare window of bench/rest/, both release builds in one virtual X
# display at the same time: the game plays the fixed run of bench/play/play.input in its window
# while the bare window clears and presents
# every frame with the same renderer. The run (about two minutes) types pages, answers a
# question, shows the phone, drags the route map, and ends the prologue into the next day's card.
# Printed for the game, once with the renderer it picks on a machine without a graphics processor
# (software) and once with GL (on this kind of machine, GL on a CPU rasteriser):
#   - each frame's own work (input to present, without the wait for the next frame) as
#     percentiles, and how many frames took over 35.7 ms (one frame at 28 a second);
#   - pixels drawn a frame (frames that drew), as percentiles;
#   - CPU over the run, in per cent of one core, beside the bare window's over the same time;
#   - resident memory at the end of the run, beside the bare window's at the same moment.
# Builds nothing.
#
#   bench/play/measure.sh [BUILD_DIR]      (default: build/release)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/../windowed.sh"
windowed_start "$0" "${1:-build/release}"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION

# percentiles FILE COLUMN: median, 95th, 99th, 99.9th and the largest of a column.
percentiles() {
    awk -v c="$2" '!/^#/ {print $c}' "$1" | sort -g | awk '
        {v[NR] = $1}
        function at(p,  i) { i = int(p * NR + 0.999999); if (i < 1) i = 1; if (i > NR) i = NR; return v[i] }
        END { printf "%s %s %s %s %s", at(0.5), at(0.95), at(0.99), at(0.999), v[NR] }'
}

# play LABEL [ENV...]: the game's run with the bare window beside it.
play() {
    local label=$1
    shift
    env "$@" "$bare" >"$work/bare.log" 2>&1 &
    local bare_pid=$!
    sleep 2  # the bare window is up and presenting
    local b0 t0 t1 b1 brss
    b0=$(cpu_ticks $bare_pid)
    t0=$(date +%s%N)
    env "$@" TAVRO_REPORT_FRAMES="$work/frames.txt" \
        "$tavro" --data-dir "$work/data-$label" --input "$here/play.input" >"$work/tavro.log" 2>&1 ||
        { echo "measure.sh: the game stopped: $(tail -1 "$work/tavro.log")" >&2; kill $bare_pid; exit 1; }
    t1=$(date +%s%N)
    b1=$(cpu_ticks $bare_pid)
    brss=$(rss_kib $bare_pid)
    kill -TERM $bare_pid
    wait $bare_pid || true

    local wall cpu rss frames over drew
    wall=$(awk -v a="$t0" -v b="$t1" 'BEGIN {print (b - a) / 1e9}')
    read -r cpu rss <<<"$(awk '/^# cpu_s/ {print $3, $5}' "$work/frames.txt")"
    frames=$(grep -vc '^#' "$work/frames.txt")
    over=$(awk '!/^#/ && $1 > 35.7' "$work/frames.txt" | wc -l)
    awk '!/^#/ && $2 > 0' "$work/frames.txt" >"$work/drew.txt"
    drew=$(wc -l <"$work/drew.txt")
    echo "== $label: $frames frames in $wall s, $drew of them drawn"
    read -r p50 p95 p99 p999 pmax <<<"$(percentiles "$work/frames.txt" 1)"
    printf '%-44s %s / %s / %s / %s / %s\n' "frame work ms (median/95/99/99.9/max)" "$p50" "$p95" "$p99" "$p999" "$pmax"
    printf '%-44s %s\n' "frames over 35.7 ms" "$over"
    read -r p50 p95 p99 p999 pmax <<<"$(percentiles "$work/drew.txt" 2)"
    printf '%-44s %s / %s / %s / %s / %s\n' "pixels drawn, drawn frames (median/95/99/99.9/max)" "$p50" "$p95" "$p99" "$p999" "$pmax"
    awk -v c="$cpu" -v w="$wall" -v a="$b0" -v b="$b1" -v hz="$ticks_per_s" 'BEGIN {
        t = c / w * 100; r = (b - a) / hz / w * 100
        printf "%-44s %.1f %% / %.1f %% (ratio %.2f)\n", "CPU, game / bare window", t, r, (r > 0 ? t / r : 0) }'
    awk -v t="$rss" -v b="$brss" 'BEGIN {
        printf "%-44s %.1f MiB / %.1f MiB (ratio %.2f)\n", "resident at the end, game / bare window", t / 1024, b / 1024, t / b }'
}

# The bare window takes the same renderer as the game: software on a plain window surface (as the
# game's own window keeps it off GL), then GL for both.
play "software (the game's own pick)" SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
play "GL" SDL_RENDER_DRIVER=opengl
