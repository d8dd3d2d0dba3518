# real_lib.sh: bash functions for the benchmarks that time the real program under Xvfb, on top of
# tests/e2e/lib.sh. The program runs with OX_REPORT_PAINTS set and its standard error comes through a pipe
# that the script reads as the lines arrive, so that waiting for a report costs nothing, where polling a
# file would start processes beside the program on its cores.
#
#   bench_display                   starts Xvfb with one client that stays connected, as on a desktop, and
#                                   leaves QT_QPA_PLATFORM unset, as a user's environment does
#   bench_launch HOME PROGRAM [ARG...]  starts PROGRAM (pinned to CORES when set) in a home folder of its
#                                   own, its reports on fd 3; sets app_pid and launched (wall clock, ns)
#   bench_report PATTERN            reads reports until one matches the glob PATTERN; sets report to it
#   bench_chart_paint MIN [MAX]     waits for a chart paint with MIN to MAX bars; sets painted to its wall
#                                   clock (ns)
#   bench_input COMMAND...          hands an xdotool command (such as "key Return") to the one xdotool that
#                                   stays running, and sets sent to the wall clock (ns) just before it
#                                   goes: a timed step starts with the input itself, not with starting a
#                                   process to send it
#   bench_drain                     discards the reports already written
#   bench_find_main_window          after the window's first paint: sets APP_MAIN, WX and WY
#   bench_choose_open PATH          chooses "OPEN Project" in the "Project" menu, types PATH into the file
#                                   dialog and discards the reports so far; the caller presses Return
#   bench_pause SECONDS             waits without starting a process
#   bench_end_after                 waits for the program's end (its reports end), sets ended and returns
#                                   its exit status
#   status_mib KEY                  the program's VmHWM or VmRSS in MiB
#   stats                           min / median / max of the numbers on standard input, one a line

bench_display() {
    start_xvfb 1280x1024x24
    # One client stays connected all along, as on a desktop.
    e2e_require xprop
    xprop -root -spy >/dev/null 2>&1 &
    e2e_end_at_exit $!
    # The program asks the display first, then Qt takes X.
    unset QT_QPA_PLATFORM
    mkfifo "$E2E_TMP/idle"
    exec 4<>"$E2E_TMP/idle"
    # xdotool reads its commands from the pipe one line at a time and sends each as it arrives.
    mkfifo "$E2E_TMP/input"
    xdotool - <"$E2E_TMP/input" >/dev/null 2>&1 &
    e2e_end_at_exit $!
    exec 5>"$E2E_TMP/input"
}

bench_input() {
    sent=${EPOCHREALTIME/./}000
    echo "$*" >&5
}

bench_launch() {
    local home=$1 out=$E2E_TMP/reports
    shift
    local pin=()
    [ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")
    mkdir -p "$home"
    exec 3<&-
    rm -f "$out" && mkfifo "$out"
    launched=$(date +%s%N)
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_STATE_HOME="$home/.local/state" OX_REPORT_PAINTS=1 \
        "${pin[@]}" "$@" >/dev/null 2>"$out" &
    app_pid=$!
    e2e_end_at_exit "$app_pid"
    exec 3<"$out"
}

bench_report() {
    local line said=""
    while IFS= read -r -t "$E2E_WAIT_SECONDS" line <&3; do
        # shellcheck disable=SC2053
        if [[ $line == $1 ]]; then
            report=$line
            return 0
        fi
        said+="$line"$'\n'
    done
    fail "no report like '$1' before the program ended or $E2E_WAIT_SECONDS s passed: $said"
}

bench_chart_paint() {
    local min=$1 max=${2:-999999999} bars
    while bench_report "chart painted * bars at *"; do
        bars=${report#chart painted }
        bars=${bars%% *}
        if [ "$bars" -ge "$min" ] && [ "$bars" -le "$max" ]; then
            painted=${report##* }
            return 0
        fi
    done
}

bench_drain() {
    local line
    while read -r -t 0 <&3 && IFS= read -r line <&3; do
        :
    done
}

bench_find_main_window() {
    local tries=100 w geometry
    while [ $tries -gt 0 ]; do
        for w in $(app_windows); do
            geometry=$(app_window_size "$w")
            if [ "${geometry%% *}" = 1000x800 ]; then
                APP_MAIN=$w
                read -r _ WX WY <<<"$geometry"
                return 0
            fi
        done
        bench_pause 0.05
        tries=$((tries - 1))
    done
    fail "no main window of 1000x800 within 5 s of its first paint"
}

bench_choose_open() {
    menu_entry $((WX + 87)) $((WY + 62)) 2
    focus_window "^Open"
    press_key ctrl+a
    type_text "$1"
    bench_drain
}

bench_pause() {
    read -r -t "$1" <&4
}

bench_end_after() {
    local line status
    # read returns 1 at the end of the reports, when the program has closed its standard error, and more
    # than 128 when the wait runs out.
    while :; do
        IFS= read -r -t "$E2E_WAIT_SECONDS" line <&3
        status=$?
        [ $status -eq 0 ] || break
    done
    [ $status -gt 128 ] && fail "the program did not end within $E2E_WAIT_SECONDS s"
    ended=$(date +%s%N)
    wait "$app_pid"
}

status_mib() { awk -v key="$1:" '$1 == key { print int($2 / 1024) }' "/proc/$app_pid/status"; }

stats() { sort -g | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
