#!/usr/bin/env bash
# real_start.sh: starts the real program under Xvfb with an empty plan, in a fresh process per repetition,
# and times it from the start of the process to the end of the main window's first complete paint (the
# window, its menus, the tree, the ruler and the empty chart drawn and handed to the X server). The program
# runs with OX_REPORT_PAINTS set, so every paint of the main window writes the wall clock to its standard
# error once the whole pass has ended; each run has a home folder of its own with no settings and no
# recovery files, and the environment names no Qt platform, as a user's does. Prints the min/median/max over the runs of that time and of the memory resident then.
# Usage: bench/real_start.sh [BUILD_DIR]   (default: build)
# Environment: RUNS (default 5); CORES, a taskset core list such as 0,1 to pin the program (default:
# unpinned); E2E_WAIT_SECONDS, the longest wait for the first paint (default 60).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${RUNS:-5}
program=$build/app/OxProjectApp
[ -x "$program" ] || {
    echo "missing $program: build the program first (cmake --build $build)" >&2
    exit 2
}
export E2E_WAIT_SECONDS=${E2E_WAIT_SECONDS:-60}
source "$here/../tests/e2e/lib.sh"
pin=()
[ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")
start_xvfb 1280x1024x24
# As on a desktop, where a window manager and other programs stay connected: without any client, the X
# server resets itself each time the last one leaves, and the next run would wait for the reset.
e2e_require xprop
xprop -root -spy >/dev/null 2>&1 &
e2e_end_at_exit $!
# A user's environment names no Qt platform: the program asks the display first, then Qt takes X.
unset QT_QPA_PLATFORM
work=$E2E_TMP/bench
mkdir -p "$work"

# min/median/max of the numbers on standard input, one a line.
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

: >"$work/starts" && : >"$work/rss"
for run in $(seq "$runs"); do
    home=$work/home-$run out=$work/program-$run.out
    mkdir -p "$home"
    # The program's standard error comes through a pipe that this shell reads as the lines arrive: waiting
    # costs nothing, where polling a file would start processes beside the program.
    rm -f "$out" && mkfifo "$out"
    launched=$(date +%s%N)
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_STATE_HOME="$home/.local/state" OX_REPORT_PAINTS=1 \
        "${pin[@]}" "$program" >/dev/null 2>"$out" &
    app_pid=$!
    e2e_end_at_exit "$app_pid"
    exec 3<"$out"
    painted="" said=""
    while IFS= read -r -t "$E2E_WAIT_SECONDS" line <&3; do
        case $line in
        "window painted at "*)
            painted=${line##* }
            break
            ;;
        *) said+="$line"$'\n' ;;
        esac
    done
    [ -n "$painted" ] || fail "no paint of the main window within $E2E_WAIT_SECONDS s: $said"
    echo $(((painted - launched) / 1000000)) >>"$work/starts"
    awk '$1 == "VmRSS:" { print int($2 / 1024) }' "/proc/$app_pid/status" >>"$work/rss"
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    exec 3<&-
done

echo "real program under Xvfb, empty plan, fresh process per run, $runs runs${CORES:+, pinned to cores $CORES}"
printf '%-40s | %-20s\n' "start to first complete paint (ms)" "resident (MiB)"
printf '%-40s | %-20s\n' "$(stats <"$work/starts")" "$(stats <"$work/rss")"
