#!/usr/bin/env bash
# real_start.sh: starts the real program under Xvfb with an empty plan, in a fresh process per repetition,
# and times it from the start of the process to the end of the main window's first complete paint (the
# window, its menus, the tree, the ruler and the empty chart drawn and handed to the X server). The program
# runs with OX_REPORT_PAINTS set, so every paint of the main window writes the wall clock to its standard
# error once the whole pass has ended; each run has a home folder of its own with no settings and no
# recovery files, one X client stays connected between the runs and the environment names no Qt platform,
# as on a desktop; the script reads the reports through a pipe as they arrive. Prints the min/median/max
# over the runs of that time and of the memory resident then.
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
source "$here/../tests/e2e/app/app_lib.sh"
source "$here/real_lib.sh"
bench_display
work=$E2E_TMP/bench
mkdir -p "$work"

: >"$work/starts" && : >"$work/rss"
for run in $(seq "$runs"); do
    bench_launch "$work/home-$run" "$program"
    bench_report "window painted at *"
    echo $(((${report##* } - launched) / 1000000)) >>"$work/starts"
    status_mib VmRSS >>"$work/rss"
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
done

echo "real program under Xvfb, empty plan, fresh process per run, $runs runs${CORES:+, pinned to cores $CORES}"
printf '%-40s | %-20s\n' "start to first complete paint (ms)" "resident (MiB)"
printf '%-40s | %-20s\n' "$(stats <"$work/starts")" "$(stats <"$work/rss")"
