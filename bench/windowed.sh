# What the windowed measurements share, sourced by bench/rest/measure.sh and bench/play/measure.sh:
# the two release programs, one virtual X display for the whole run, a scratch folder, and how a
# process's CPU and resident memory are read.
#
#   windowed_start SCRIPT BUILD_DIR    sets tavro and bare; re-runs SCRIPT under xvfb-run once

windowed_start() {
    local script=$1
    build=$2
    tavro=$build/tavro
    bare=$build/bench/rest/bare_window
    local exe
    for exe in "$tavro" "$bare"; do
        [[ -x $exe ]] || { echo "$(basename "$script"): no $exe; build the release first" >&2; exit 2; }
    done
    # Everything after this runs inside one virtual display.
    if [[ -z ${TAVRO_WINDOWED_DISPLAY:-} ]]; then
        command -v xvfb-run >/dev/null || { echo "$(basename "$script"): xvfb-run is not installed" >&2; exit 2; }
        exec xvfb-run -a -s '-screen 0 1280x1024x24' env TAVRO_WINDOWED_DISPLAY=1 "$script" "$build"
    fi
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    ticks_per_s=$(getconf CLK_TCK)
    page_kib=$(( $(getconf PAGESIZE) / 1024 ))
}

# CPU ticks (user + system) a process has used so far.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
# A process's resident memory now, in KiB.
rss_kib() { awk -v k="$page_kib" '{print $2 * k}' "/proc/$1/statm"; }
