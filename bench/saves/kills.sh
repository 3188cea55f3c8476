#!/usr/bin/env bash
# Hard kills during scripted play: KILLS times, a new game is played from the title through day 4
# by the story tests' player, killed with SIGKILL at a random moment, and started again; each
# restart must reach the title holding the newest save that had reached save.db before the kill,
# with a complete snapshot at its position. The kills are spread evenly over the whole play after
# the first section's save (its length measured once without a kill).
# Prints the kills that kept their save, and how many fell in each day. Builds nothing.
#
#   bench/saves/kills.sh [BUILD_DIR] [KILLS] [JOBS]    (default: build/release 1000 4)
set -euo pipefail

build=${1:-build/release}
kills=${2:-1000}
jobs=${3:-4}
runner=$build/tests/story/test_story
[[ -x $runner ]] || { echo "kills.sh: no $runner; build the release first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

# The play's length after its first save, measured once, so that every job spreads its kills alike.
TAVRO_KILL_RUNS=1 TAVRO_KILL_SPAN_MS=auto "$runner" --gtest_filter='HardKill.*' >"$work/span.log" 2>&1 ||
    { cat "$work/span.log" >&2; exit 1; }
span=$(sed -n 's/.*kills spread over \([0-9]*\) ms.*/\1/p' "$work/span.log")
sed -n 's/^a whole play/a whole play/p' "$work/span.log"

start=$(date +%s)
pids=()
for ((j = 0; j < jobs; ++j)); do
    n=$(( kills / jobs + (j < kills % jobs ? 1 : 0) ))
    TAVRO_KILL_RUNS=$n TAVRO_KILL_SEED=$((20260101 + j)) TAVRO_KILL_SPAN_MS=$span \
        "$runner" --gtest_filter='HardKill.*' >"$work/job$j.log" 2>&1 &
    pids+=($!)
done
failed=0
for ((j = 0; j < jobs; ++j)); do
    wait "${pids[$j]}" || failed=1
done

cat "$work"/job*.log | awk -v span="$span" -v secs=$(( $(date +%s) - start )) -v jobs="$jobs" '
    /hard kills kept the newest landed save/ { kept += $1; all += $3; if (match($0, /; [0-9]+ plays/)) redrawn += substr($0, RSTART + 2, RLENGTH - 8) + 0 }
    /kills in day/ { day[$4 + 0] += $5 }
    END {
        printf "%d of %d hard kills kept the newest landed save (%d jobs, %d s; kills spread over %d ms of play after the first section'"'"'s save; %d plays reached day 5 first and were drawn again)\n",
            kept, all, jobs, secs, span, redrawn
        for (d = 1; d <= 5; ++d) if (day[d]) printf "  kills with the last save in day %d: %d\n", d, day[d]
    }'
if ((failed)); then
    echo "kills.sh: saves were lost; the failures:" >&2
    grep -h -B2 -A3 'Failure\|Expected' "$work"/job*.log | head -60 >&2
    exit 1
fi
