#!/usr/bin/env bash
# The game's costs at rest against a bare SDL2 window, both from a release build, under a
# virtual X display, each with the renderer it picks, then both with GL and both with software:
#   - start to the first drawn frame (median of 5 launches, as each program reports it);
#   - resident memory 10 s after start;
#   - CPU used from 15 s to 35 s after start, on a still screen (the game's title has finished
#     its 13 s opening movie by then), in per cent of one core;
# and the cost of a game frame at rest on the headless backend. Builds nothing.
#
#   bench/rest/measure.sh [BUILD_DIR]      (default: build/release)
set -euo pipefail

. "$(cd "$(dirname "$0")/.." && pwd)/windowed.sh"
windowed_start "$0" "${1:-build/release}"
unset SDL_VIDEODRIVER

# run NAME ARGS...: the program's command line (the game gets a fresh data folder each time).
command_of() {
    case $1 in
    tavro) echo "$tavro --data-dir $work/data-$RANDOM$RANDOM" ;;
    bare) echo "$bare" ;;
    esac
}

first_frame_ms() {
    local line
    line=$(TAVRO_REPORT_FIRST_FRAME=1 $(command_of "$1") --frames 1 2>&1 >/dev/null |
           grep -m1 'first frame presented after') || { echo "measure.sh: $1 reported no first frame" >&2; exit 1; }
    awk '{print $5}' <<<"$line"
}

median_first_frame() {
    local runs=()
    for _ in 1 2 3 4 5; do runs+=("$(first_frame_ms "$1")"); done
    printf '%s\n' "${runs[@]}" | sort -g | sed -n 3p
}

rss_mib() { awk -v k="$(rss_kib "$1")" 'BEGIN {printf "%.1f", k / 1024}'; }

# at_rest NAME: prints "RSS_MIB CPU_PERCENT".
at_rest() {
    $(command_of "$1") >"$work/$1.log" 2>&1 &
    local pid=$! rss t0 t1
    sleep 10
    rss=$(rss_mib $pid)
    sleep 5
    t0=$(cpu_ticks $pid)
    sleep 20
    t1=$(cpu_ticks $pid)
    kill -TERM $pid
    wait $pid || true
    awk -v r="$rss" -v a="$t0" -v b="$t1" -v hz="$ticks_per_s" 'BEGIN {printf "%s %.1f", r, (b - a) / hz / 20 * 100}'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf (b > 0 ? "%.2f" : "-"), a / b}'; }

# "default" is each program as it starts: the game picks its renderer itself (GL only where a
# graphics processor is there), the bare window takes SDL's default (GL whenever it loads).
# "GL" and "software" name the renderer for both. "software, plain surface" also keeps the window
# surface off GL, as the game's own window does (SDL otherwise shows a software renderer's frames
# through GL), so both pay the same for it.
for renderer in default GL software "software, plain surface"; do
    unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
    [[ $renderer == GL ]] && export SDL_RENDER_DRIVER=opengl
    [[ $renderer == software* ]] && export SDL_RENDER_DRIVER=software
    [[ $renderer == *plain* ]] && export SDL_FRAMEBUFFER_ACCELERATION=0
    echo "== renderer: $renderer"
    ff_t=$(median_first_frame tavro)
    ff_b=$(median_first_frame bare)
    read -r rss_t cpu_t <<<"$(at_rest tavro)"
    read -r rss_b cpu_b <<<"$(at_rest bare)"
    printf '%-34s %10s %12s %8s\n' "" tavro bare_window ratio
    printf '%-34s %10s %12s %8s\n' "start to first drawn frame (ms)" "$ff_t" "$ff_b" "$(ratio "$ff_t" "$ff_b")"
    printf '%-34s %10s %12s %8s\n' "resident memory at 10 s (MiB)" "$rss_t" "$rss_b" "$(ratio "$rss_t" "$rss_b")"
    printf '%-34s %10s %12s %8s\n' "CPU at rest, 15 s to 35 s (%)" "$cpu_t" "$cpu_b" "$(ratio "$cpu_t" "$cpu_b")"
done
unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION

# A game frame at rest, headless: the difference between two run lengths, so start-up cancels out;
# both runs are past the title's opening movie (361 frames) and the idle advert (1,681), so the
# difference is title frames in which nothing changes.
headless_s() {
    local t0 t1
    t0=$(date +%s%N)
    "$tavro" --headless --data-dir "$work/data-headless-$1" --frames "$1" >/dev/null 2>&1
    t1=$(date +%s%N)
    echo $(( t1 - t0 ))
}
# The quickest of three runs of each length, so a slow start-up does not pass for frame time.
quickest() { local best=; for _ in 1 2 3; do t=$(headless_s "$1"); [[ -z $best || $t -lt $best ]] && best=$t; done; echo "$best"; }
short=$(quickest 5000)
long=$(quickest 55000)
echo "== headless"
awk -v a="$short" -v b="$long" 'BEGIN {printf "a game frame at rest: %.2f us\n", (b - a) / 50000 / 1000}'
