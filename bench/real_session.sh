#!/usr/bin/env bash
# real_session.sh: one session with a generated plan in the real program under Xvfb, driven with xdotool as
# a user would: "OPEN Project" (path typed, Return), a scroll step of the chart (the scroll bar's right
# arrow) and of the tree (a turn of the mouse wheel), "SAVE AS Project" to a new file, "CLOSE Project", and "EXIT APP"
# (discarding the closed plan).
# The program runs with OX_REPORT_PAINTS set, so that each chart paint reports its bars and the wall clock.
# Prints the time of each step (from its last key or click to the paint that shows its result, to the saved
# file in place, to the program's end), the peak memory (VmHWM) and the memory resident once open, and
# checks that the saved file has as many tasks as the plan.
# Usage: bench/real_session.sh [BUILD_DIR] [SIZE] [tree|flat]   (default: build 1000000 tree)
# Environment: CORES, a taskset core list such as 0,1 to pin the program; E2E_WAIT_SECONDS, the longest
# wait for any step (default 300).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
size=${2:-1000000}
shape=${3:-tree}
program=$build/app/OxProjectApp
gen=$build/bench/model/OxPlanGen
opener=$build/bench/persistence/OxPlanOpen
for tool in "$gen" "$program" "$opener"; do
    [ -x "$tool" ] || {
        echo "missing $tool: build the program and the benchmarks first (cmake --build $build)" >&2
        exit 2
    }
done
export E2E_WAIT_SECONDS=${E2E_WAIT_SECONDS:-300}
source "$here/../tests/e2e/lib.sh"
source "$here/../tests/e2e/app/app_lib.sh"
pin=()
[ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")
start_xvfb 1280x1024x24
work=$E2E_TMP/bench
artifacts=$work
mkdir -p "$work/home"
plan=$work/plan.xml
saved=$work/saved.xml
out=$work/program.out
"$gen" "$size" "$shape" "$plan" >/dev/null || fail "cannot generate $plan"

now() { date +%s%N; }
# Waits for the first paint report in the program's output with at least MIN bars (at most MAX when
# given) and prints its wall clock in ns.
paint_after() {
    local min=$1 max=${2:-999999999} deadline=$((SECONDS + E2E_WAIT_SECONDS)) ns
    while :; do
        ns=$(awk -v min="$min" -v max="$max" \
            '$1 == "chart" && $2 == "painted" && $3 >= min && $3 <= max { print $6; exit }' "$out")
        [ -n "$ns" ] && {
            echo "$ns"
            return 0
        }
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(tail -5 "$out")"
        [ $SECONDS -ge $deadline ] && fail "no paint with $min to $max bars within $E2E_WAIT_SECONDS s"
        sleep 0.01
    done
}
# Waits until path exists and is not empty (a save renames its finished file into place).
file_after() {
    local deadline=$((SECONDS + E2E_WAIT_SECONDS))
    until [ -s "$1" ]; do
        [ $SECONDS -ge $deadline ] && fail "no file $1 within $E2E_WAIT_SECONDS s"
        sleep 0.01
    done
    now
}
# Waits for the program's end, answering "d" (Discard) when it asks about the unsaved change (the closed
# plan differs from its file), sets ended to the wall clock of its end, and fails unless its status is 0.
end_after() {
    local deadline=$((SECONDS + E2E_WAIT_SECONDS)) status w answered=0
    while kill -0 "$app_pid" 2>/dev/null; do
        [ $SECONDS -ge $deadline ] && fail "the program did not end within $E2E_WAIT_SECONDS s"
        if [ $answered -eq 0 ]; then
            for w in $(app_windows); do
                if [ "$w" != "$APP_MAIN" ]; then
                    sleep 0.3
                    xdotool key d
                    answered=1
                fi
            done
        fi
        sleep 0.01
    done
    ended=$(now)
    wait "$app_pid"
    status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
# Opens the menu at (X, Y) and moves to its N-th entry; the caller presses Return.
menu_to() {
    local keys=()
    click_at "$1" "$2"
    for _ in $(seq "$3"); do
        keys+=(Down)
    done
    press_key "${keys[@]}"
}
ms() { echo $((($2 - $1) / 1000000)); }
status_mib() { awk -v key="$1:" '$1 == key { print int($2 / 1024) }' "/proc/$app_pid/status"; }

HOME="$work/home" OX_REPORT_PAINTS=1 "${pin[@]}" "$program" >/dev/null 2>>"$out" &
app_pid=$!
e2e_end_at_exit "$app_pid"
app_find_main_window 1000x800
vx=$((WX + 50))
vy=$((WY + 50))
project_menu="$((vx + 37)) $((vy + 12))"
echo "plan-$size $shape, $(du -m "$plan" | cut -f1) MB, real program under Xvfb${CORES:+, pinned to cores $CORES}"

menu_entry $project_menu 2
focus_window "^Open"
press_key ctrl+a
type_text "$plan"
: >"$out"
t=$(now)
xdotool key Return
echo "open, Return to bars:            $(ms "$t" "$(paint_after 1)") ms"
hwm_open=$(status_mib VmHWM)
rss_open=$(status_mib VmRSS)

xdotool mousemove $((vx + 893)) $((vy + 637))
sleep 0.3
: >"$out"
t=$(now)
xdotool click 1
echo "chart scroll step, click to paint: $(ms "$t" "$(paint_after 1)") ms"

xdotool mousemove $((vx + 125)) $((vy + 300))
sleep 0.2
: >"$out"
t=$(now)
xdotool click 5
echo "tree wheel step, turn to paint:    $(ms "$t" "$(paint_after 1)") ms"

menu_entry $project_menu 4
focus_window "^Save"
press_key ctrl+a
type_text "$saved"
t=$(now)
xdotool key Return
echo "save as, Return to file in place:  $(ms "$t" "$(file_after "$saved")") ms"

menu_to $project_menu 5
: >"$out"
t=$(now)
xdotool key Return
echo "close, Return to the empty chart:  $(ms "$t" "$(paint_after 0 0)") ms"
hwm_end=$(status_mib VmHWM)

menu_to $((WX + 25)) $((WY + 12)) 1
t=$(now)
xdotool key Return
end_after
echo "exit app, Return to the end:       $(ms "$t" "$ended") ms (with the question answered)"
echo "memory: resident once open $rss_open MiB, peak once open $hwm_open MiB, peak over the session $hwm_end MiB"
"$opener" "$saved" | grep -q "^$size tasks" || fail "the saved file does not hold $size tasks"
echo "saved file: $size tasks, $(du -m "$saved" | cut -f1) MB"
