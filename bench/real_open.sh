#!/usr/bin/env bash
# real_open.sh: opens generated plans in the real program under Xvfb, as a user does, in a fresh process per
# repetition: starts OxProjectApp, chooses "OPEN Project" in the "Project" menu with xdotool, types the
# plan's path into the file dialog and presses Return. The program runs with OX_REPORT_PAINTS set, so every
# chart paint writes its number of bars and the wall clock to its standard error, which the script reads
# through a pipe as the reports arrive; the time from the Return key to the first paint with bars is the
# open's. Each run has a home folder of its own, one X client stays connected between the runs and the
# environment names no Qt platform, as on a desktop. Prints per plan the min/median/max over the runs of
# that time, of program start to its first (empty) paint, of the peak memory (VmHWM) and of the memory
# resident once painted, with the plan file's size.
# Usage: bench/real_open.sh [BUILD_DIR] [SIZE...]   (default: build, 10000 100000 300000 1000000)
# Environment: RUNS (default 5); CORES, a taskset core list such as 0,1 to pin the program (default:
# unpinned); E2E_WAIT_SECONDS, the longest wait for a window or a paint (default 120).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 300000 1000000)
runs=${RUNS:-5}
program=$build/app/OxProjectApp
gen=$build/bench/model/OxPlanGen
for tool in "$gen" "$program"; do
    [ -x "$tool" ] || {
        echo "missing $tool: build the program and the benchmarks first (cmake --build $build)" >&2
        exit 2
    }
done
export E2E_WAIT_SECONDS=${E2E_WAIT_SECONDS:-120}
source "$here/../tests/e2e/lib.sh"
source "$here/../tests/e2e/app/app_lib.sh"
source "$here/real_lib.sh"
bench_display
work=$E2E_TMP/bench
mkdir -p "$work"

# One run: sets run_open_ms, run_start_ms, run_hwm, run_rss.
run_once() {
    local plan=$1 home=$2
    bench_launch "$home" "$program"
    bench_chart_paint 0
    run_start_ms=$(((painted - launched) / 1000000))
    bench_report "window painted at *"
    bench_find_main_window
    bench_choose_open "$plan"
    bench_input key Return
    bench_chart_paint 1
    run_open_ms=$(((painted - sent) / 1000000))
    run_hwm=$(status_mib VmHWM)
    run_rss=$(status_mib VmRSS)
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
}

echo "real program under Xvfb, fresh process per run, $runs runs${CORES:+, pinned to cores $CORES}; min / median / max"
printf '%-8s %-5s %8s | %-26s | %-22s | %-20s | %-20s\n' tasks shape "file MB" "Return to bars (ms)" \
    "start to paint (ms)" "peak VmHWM (MiB)" "resident (MiB)"
for size in "${sizes[@]}"; do
    for shape in tree flat; do
        plan=$work/plan-$size-$shape.xml
        "$gen" "$size" "$shape" "$plan" >/dev/null || fail "cannot generate $plan"
        : >"$work/opens" && : >"$work/starts" && : >"$work/hwm" && : >"$work/rss"
        for run in $(seq "$runs"); do
            run_once "$plan" "$work/home-$size-$shape-$run"
            echo "$run_open_ms" >>"$work/opens"
            echo "$run_start_ms" >>"$work/starts"
            echo "$run_hwm" >>"$work/hwm"
            echo "$run_rss" >>"$work/rss"
        done
        printf '%-8s %-5s %8s | %-26s | %-22s | %-20s | %-20s\n' "$size" "$shape" \
            "$(du -m "$plan" | cut -f1)" "$(stats <"$work/opens")" "$(stats <"$work/starts")" \
            "$(stats <"$work/hwm")" "$(stats <"$work/rss")"
        rm -f "$plan"
    done
done
