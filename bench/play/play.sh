# What the windowed play runs share, sourced by bench/play/measure.sh and bench/play/route.sh
# after bench/windowed.sh: one scripted run of the game beside the bare window, and its figures.
#
#   play LABEL INPUT DATA_DIR [ENV...]
# plays INPUT windowed on DATA_DIR (kept as it is: a stretch may start from a saved game) while the
# bare window presents every frame, then prints for the game:
#   - each frame's own work (input to present, without the wait for the next frame) as
#     percentiles, and how many frames took over 35.7 ms (one frame at 28 a second);
#   - pixels drawn a frame (frames that drew), as percentiles;
#   - CPU over the run, in per cent of one core, beside the bare window's over the same time;
#     and the game's from its first frame on (play without its start-up) beside the same;
#   - resident memory at the end of the run, beside the bare window's at the same moment.
# Two bare windows present every frame beside the game: one held to the game's renderer (the ENV
# given: software on a plain surface for the game's own pick here), and one as bench/rest/ starts it
# with its own pick (accelerated where it can be had: GL, here on a CPU rasteriser). CPU and
# memory are printed against each.
# The array game_args, when set, is added to the game's options. With TAVRO_PLAY_LONGEST=N it lists the N longest frames, each with the script's last step at or
# before it (what the frame was doing).

# percentiles FILE COLUMN: median, 95th, 99th, 99.9th and the largest of a column.
percentiles() {
    awk -v c="$2" '!/^#/ {print $c}' "$1" | sort -g | awk '
        {v[NR] = $1}
        function at(p,  i) { i = int(p * NR + 0.999999); if (i < 1) i = 1; if (i > NR) i = NR; return v[i] }
        END { printf "%s %s %s %s %s", at(0.5), at(0.95), at(0.99), at(0.999), v[NR] }'
}

# longest FRAMES INPUT N: the N longest frames; the frame log's first line is frame 2 (the first
# frame has no wait before it to measure from).
longest() {
    awk '!/^#/ {print NR + 1, $1, $2}' "$1" | sort -k2,2gr | awk -v n="$3" 'NR <= n' | sort -k1,1n | awk -v script="$2" '
        BEGIN {
            while ((getline line < script) > 0) {
                if (line ~ /^[ \t]*(#|$)/) continue
                split(line, f, " ")
                n++; at[n] = f[1] + 0; step[n] = line
            }
        }
        {
            last = "(before the first step)"
            for (i = 1; i <= n && at[i] <= $1; i++) last = step[i] " (" ($1 - at[i]) " frames before)"
            printf "  frame %6d  %8.2f ms  %7d px  after %s\n", $1, $2, $3, last
        }'
}

play() {
    local label=$1 input=$2 data=$3
    shift 3
    env "$@" "$bare" >"$work/bare.log" 2>&1 &
    local bare_pid=$!
    "$bare" >"$work/bare-own.log" 2>&1 &
    local own_pid=$!
    sleep 2  # the bare windows are up and presenting
    local b0 t0 t1 b1 brss o0 o1 orss
    b0=$(cpu_ticks $bare_pid)
    o0=$(cpu_ticks $own_pid)
    t0=$(date +%s%N)
    env "$@" TAVRO_REPORT_FRAMES="$work/frames.txt" \
        "$tavro" --data-dir "$data" --input "$input" ${game_args[@]+"${game_args[@]}"} >"$work/tavro.log" 2>&1 ||
        { echo "$(basename "$0"): the game stopped: $(tail -1 "$work/tavro.log")" >&2; kill $bare_pid $own_pid; exit 1; }
    t1=$(date +%s%N)
    b1=$(cpu_ticks $bare_pid)
    o1=$(cpu_ticks $own_pid)
    brss=$(rss_kib $bare_pid)
    orss=$(rss_kib $own_pid)
    kill -TERM $bare_pid $own_pid
    wait $bare_pid || true
    wait $own_pid || true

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
    read -r play_s play_cpu <<<"$(awk '/^# play_s/ {print $3, $5}' "$work/frames.txt")"
    local which name a b r
    for which in "same renderer:$b0:$b1:$brss" "own pick:$o0:$o1:$orss"; do
        IFS=: read -r name a b r <<<"$which"
        awk -v c="$cpu" -v w="$wall" -v a="$a" -v b="$b" -v hz="$ticks_per_s" -v n="$name" 'BEGIN {
            t = c / w * 100; r = (b - a) / hz / w * 100
            printf "%-44s %.1f %% / %.1f %% (ratio %.2f)\n", "CPU, game / bare window (" n ")", t, r, (r > 0 ? t / r : 0) }'
        awk -v c="$play_cpu" -v w="$play_s" -v a="$a" -v b="$b" -v hz="$ticks_per_s" -v bw="$wall" -v n="$name" 'BEGIN {
            t = c / w * 100; r = (b - a) / hz / bw * 100
            printf "%-44s %.1f %% / %.1f %% (ratio %.2f)\n", "CPU from the first frame, game / bare (" n ")", t, r, (r > 0 ? t / r : 0) }'
        awk -v t="$rss" -v b="$r" -v n="$name" 'BEGIN {
            printf "%-44s %.1f MiB / %.1f MiB (ratio %.2f)\n", "resident at the end, game / bare (" n ")", t / 1024, b / 1024, t / b }'
    done
    if [[ -n ${TAVRO_PLAY_LONGEST:-} ]]; then
        echo "the ${TAVRO_PLAY_LONGEST} longest frames:"
        longest "$work/frames.txt" "$input" "$TAVRO_PLAY_LONGEST"
    fi
}

# saved_at INPUT DATA_DIR: a stretch that starts from a saved game names, in a "# from: SCRIPT
# FRAME" line, the script played headless up to that frame to save it; nothing for the others.
saved_at() {
    local from
    from=$(awk '/^# from: / {print $3, $4; exit}' "$1")
    [[ -z $from ]] && return 0
    read -r script frame <<<"$from"
    "$tavro" --headless --data-dir "$2" --input "$(dirname "$1")/$script" --frames "$frame" >"$work/prepare.log" 2>&1 ||
        { echo "$(basename "$0"): cannot prepare $1: $(tail -1 "$work/prepare.log")" >&2; exit 1; }
}
