#!/usr/bin/env bash
# real_session.sh: one session with a generated plan in the real program under Xvfb, driven with xdotool as
# a user would: "OPEN Project" (path typed, Return), a scroll step of the chart (the scroll bar's right
# arrow) and of the tree (a turn of the mouse wheel), "SAVE AS Project" to a new file, "CLOSE Project", and "EXIT APP"
# (discarding the closed plan).
# The program runs with OX_REPORT_PAINTS set, so that each chart paint reports its bars and the wall clock
# on its standard error, which the script reads through a pipe as the reports arrive; one X client stays
# connected and the environment names no Qt platform, as on a desktop.
# Prints the time of each step (from its last key or click to the paint that shows its result, to the saved
# file in place; for the exit, from the answer to the question about the unsaved change to the program's
# end), the peak memory (VmHWM) and the memory resident once open, and checks that the saved file has as
# many tasks as the plan.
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
source "$here/real_lib.sh"
bench_display
work=$E2E_TMP/bench
artifacts=$work
mkdir -p "$work"
plan=$work/plan.xml
saved=$work/saved.xml
"$gen" "$size" "$shape" "$plan" >/dev/null || fail "cannot generate $plan"

# Waits until path exists and is not empty (a save renames its finished file into place); sets done_at.
file_after() {
    local deadline=$((SECONDS + E2E_WAIT_SECONDS))
    until [ -s "$1" ]; do
        [ $SECONDS -ge $deadline ] && fail "no file $1 within $E2E_WAIT_SECONDS s"
        bench_pause 0.002
    done
    done_at=${EPOCHREALTIME/./}000
}
# Waits for the question about the unsaved change (the closed plan differs from its file) and answers
# "d" (Discard); sets answered to the wall clock of the answer.
answer_discard() {
    local deadline=$((SECONDS + E2E_WAIT_SECONDS)) w
    while [ $SECONDS -lt $deadline ]; do
        for w in $(app_windows); do
            if [ "$w" != "$APP_MAIN" ]; then
                bench_pause 0.3
                bench_input key d
                answered=$sent
                return 0
            fi
        done
        bench_pause 0.05
    done
    fail "no question within $E2E_WAIT_SECONDS s"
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

bench_launch "$work/home" "$program"
bench_report "window painted at *"
bench_find_main_window
vx=$((WX + 50))
vy=$((WY + 50))
project_menu="$((vx + 37)) $((vy + 12))"
echo "plan-$size $shape, $(du -m "$plan" | cut -f1) MB, real program under Xvfb${CORES:+, pinned to cores $CORES}"

bench_choose_open "$plan"
bench_input key Return
t=$sent
bench_chart_paint 1
echo "open, Return to bars:            $(ms "$t" "$painted") ms"
hwm_open=$(status_mib VmHWM)
rss_open=$(status_mib VmRSS)

xdotool mousemove $((vx + 893)) $((vy + 637))
bench_pause 0.3
bench_drain
bench_input click 1
t=$sent
bench_chart_paint 1
echo "chart scroll step, click to paint: $(ms "$t" "$painted") ms"

xdotool mousemove $((vx + 125)) $((vy + 300))
bench_pause 0.2
bench_drain
bench_input click 5
t=$sent
bench_chart_paint 1
echo "tree wheel step, turn to paint:    $(ms "$t" "$painted") ms"

menu_entry $project_menu 4
focus_window "^Save"
press_key ctrl+a
type_text "$saved"
bench_input key Return
t=$sent
file_after "$saved"
echo "save as, Return to file in place:  $(ms "$t" "$done_at") ms"

menu_to $project_menu 5
bench_drain
bench_input key Return
t=$sent
bench_chart_paint 0 0
echo "close, Return to the empty chart:  $(ms "$t" "$painted") ms"
hwm_end=$(status_mib VmHWM)

menu_to $((WX + 25)) $((WY + 12)) 1
xdotool key Return
answer_discard
bench_end_after
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "exit app, answer to the end:       $(ms "$answered" "$ended") ms"
echo "memory: resident once open $rss_open MiB, peak once open $hwm_open MiB, peak over the session $hwm_end MiB"
"$opener" "$saved" | grep -q "^$size tasks" || fail "the saved file does not hold $size tasks"
echo "saved file: $size tasks, $(du -m "$saved" | cut -f1) MB"
