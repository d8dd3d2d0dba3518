#!/usr/bin/env bash
# real_open.sh: opens generated plans in the real program under Xvfb, as a user does, in a fresh process per
# repetition: starts OxProjectApp, chooses "OPEN Project" in the "Project" menu with xdotool, types the
# plan's path into the file dialog and presses Return. The program runs with OX_REPORT_PAINTS set, so every
# chart paint writes its number of bars and the wall clock to its standard error; the time from the Return
# key to the first paint with bars is the open's. Prints per plan the min/median/max over the runs of that
# time, of program start to its first (empty) paint, of the peak memory (VmHWM) and of the memory resident
# once painted, with the plan file's size.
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
pin=()
[ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")
start_xvfb 1280x1024x24
work=$E2E_TMP/bench
mkdir -p "$work/home"

# min/median/max of the numbers on standard input, one a line.
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
# The wall clock of the first report in FILE of a paint with at least MIN bars, in ns; waits for it.
first_paint() {
    local file=$1 min=$2 deadline=$((SECONDS + E2E_WAIT_SECONDS)) ns
    while :; do
        ns=$(awk -v min="$min" '$1 == "chart" && $2 == "painted" && $3 >= min { print $6; exit }' "$file")
        [ -n "$ns" ] && {
            echo "$ns"
            return 0
        }
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$file")"
        [ $SECONDS -ge $deadline ] && fail "no paint with $min bars or more within $E2E_WAIT_SECONDS s"
        sleep 0.01
    done
}
status_mib() { awk -v key="$2:" '$1 == key { print int($2 / 1024) }' "/proc/$1/status"; }

# One run: sets run_open_ms, run_start_ms, run_hwm, run_rss.
run_once() {
    local plan=$1 out=$work/program.out launched returned painted
    artifacts=$work
    : >"$out"
    launched=$(date +%s%N)
    HOME="$work/home" OX_REPORT_PAINTS=1 "${pin[@]}" "$program" >/dev/null 2>>"$out" &
    app_pid=$!
    e2e_end_at_exit "$app_pid"
    app_find_main_window 1000x800
    run_start_ms=$((($(first_paint "$out" 0) - launched) / 1000000))
    local vx=$((WX + 50)) vy=$((WY + 50))
    menu_entry $((vx + 37)) $((vy + 12)) 2
    focus_window "^Open"
    press_key ctrl+a
    type_text "$plan"
    : >"$out"
    returned=$(date +%s%N)
    xdotool key Return
    painted=$(first_paint "$out" 1)
    run_open_ms=$(((painted - returned) / 1000000))
    run_hwm=$(status_mib "$app_pid" VmHWM)
    run_rss=$(status_mib "$app_pid" VmRSS)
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
        for _ in $(seq "$runs"); do
            run_once "$plan"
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
