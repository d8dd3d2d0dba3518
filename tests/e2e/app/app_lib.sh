# app_lib.sh: bash functions for the planner's real-window test, on top of ../lib.sh. They find the
# program's windows by its process id (app_pid) and their size, drive its menus and dialogs, and check the
# chart and the saved plan. Each wait has a time limit and fails the test when it runs out.
#
#   app_start PROGRAM ARTIFACTS [ARG...]  empties ARTIFACTS, starts Xvfb and PROGRAM with ARGs (output in
#                                   ARTIFACTS/program.out; sets app_pid, ended at exit) and waits for
#                                   its main window; sets artifacts, WX and WY
#   app_launch PROGRAM [ARG...]     starts PROGRAM again the same way, in the same home (for a second run)
#   app_run PROGRAM [ARG...]        starts it so without waiting for its main window (sets app_pid)
#   app_find_main_window WxH        waits for the main window and its white chart; sets WX, WY (its
#                                   top-left on screen)
#   app_wait_dialog WxH             waits for a second window of that size showing the dialogs' grey
#                                   background; sets DX, DY
#   app_wait_dialog_gone [WxH]      waits until no window but the main one (or none of that size) shows
#   menu_entry X Y N                clicks the menu button at (X, Y) and chooses its N-th entry
#   set_edit X Y TEXT               clicks the edit at (X, Y) and replaces its text by TEXT
#   set_task_dates Y M D Y M D      types start and end into the open task properties dialog (DX, DY)
#   selector_step KEY...            opens the ruler's scale selector and moves in its list with KEYs
#   expect_light PATH X Y           fails unless the pixel is a pale, nearly neutral grey
#   expect_plan_at_day_scale PATH S checks the two tasks' bars and their constraint line at the day
#                                   scale with the ruler scrolled S days from 1 January 2024
#   wait_for_file PATH              waits until PATH exists and is not empty
#   check_saved_plan PATH           checks the element tree of the saved plan (check_saved_plan.py)
#   app_expect_exit STATUS          waits for the program to end and checks its exit status
#   soft_check WHAT CHECK...        runs CHECK; a failure is recorded under WHAT and the run goes on
#   soft_checks_passed              fails listing the recorded failures, if any

app_start() {
    local program=$1
    artifacts=$2
    shift 2
    rm -rf "$artifacts"
    mkdir -p "$artifacts/home"
    E2E_PROGRAM_OUT=$artifacts/program.out
    e2e_require python3
    start_xvfb 1280x1024x24
    app_launch "$program" "$@"
}

app_launch() {
    app_run "$@"
    app_find_main_window 1000x800
}

app_run() {
    local program=$1
    shift
    # A home of its own, so that the file dialogs remember nothing from elsewhere, and the settings and
    # recovery files stay in it.
    HOME="$artifacts/home" XDG_CONFIG_HOME="$artifacts/home/.config" XDG_STATE_HOME="$artifacts/home/.local/state" \
        "$program" "$@" >>"$artifacts/program.out" 2>&1 &
    app_pid=$!
    e2e_end_at_exit "$app_pid"
}

app_windows() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null
}

app_window_size() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
    echo "${WIDTH:-0}x${HEIGHT:-0} ${X:-0} ${Y:-0}"
}

app_find_main_window() {
    local size=$1 tries=200 w geometry
    while [ $tries -gt 0 ]; do
        for w in $(app_windows); do
            geometry=$(app_window_size "$w")
            if [ "${geometry%% *}" = "$size" ]; then
                APP_MAIN=$w
                read -r _ WX WY <<<"$geometry"
                # The chart area of the view, white once the window has painted.
                wait_for_pixel $((WX + 600)) $((WY + 400)) 255,255,255
                return 0
            fi
        done
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended at start"
        sleep 0.1
        tries=$((tries - 1))
    done
    fail "no main window of $size within 20 s"
}

app_wait_dialog() {
    local size=$1 tries=100 w geometry
    while [ $tries -gt 0 ]; do
        for w in $(app_windows); do
            [ "$w" = "$APP_MAIN" ] && continue
            geometry=$(app_window_size "$w")
            if [ "${geometry%% *}" = "$size" ]; then
                read -r _ DX DY <<<"$geometry"
                xdotool mousemove $((DX + 5)) $((DY + 5))
                wait_for_pixel $((DX + 3)) $((DY + 3)) 200,200,200
                return 0
            fi
        done
        sleep 0.1
        tries=$((tries - 1))
    done
    fail "no dialog of $size within 10 s"
}

app_wait_dialog_gone() {
    local size=${1:-} tries=100 w geometry open
    while [ $tries -gt 0 ]; do
        open=0
        for w in $(app_windows); do
            [ "$w" = "$APP_MAIN" ] && continue
            geometry=$(app_window_size "$w")
            if [ -z "$size" ] || [ "${geometry%% *}" = "$size" ]; then
                open=1
            fi
        done
        if [ $open -eq 0 ]; then
            return 0
        fi
        sleep 0.1
        tries=$((tries - 1))
    done
    fail "a dialog ${size:+of $size }is still open after 10 s"
}

menu_entry() {
    local x=$1 y=$2 n=$3 keys=()
    click_at "$x" "$y"
    for _ in $(seq "$n"); do
        keys+=(Down)
    done
    press_key "${keys[@]}" Return
}

set_edit() {
    click_at "$1" "$2"
    press_key ctrl+a
    type_text "$3"
}

set_task_dates() {
    set_edit $((DX + 225)) $((DY + 87)) "$1"
    set_edit $((DX + 225)) $((DY + 112)) "$2"
    set_edit $((DX + 225)) $((DY + 137)) "$3"
    set_edit $((DX + 450)) $((DY + 87)) "$4"
    set_edit $((DX + 450)) $((DY + 112)) "$5"
    set_edit $((DX + 450)) $((DY + 137)) "$6"
}

selector_step() {
    click_at $scale_selector
    press_key "$@" Return
}

expect_light() {
    local got r g b
    got=$(pixel_at "$1" "$2" "$3") || exit 1
    IFS=, read -r r g b <<<"$got"
    [ "$r" -ge 150 ] && [ "$g" -ge 150 ] && [ "$b" -ge 150 ] && [ $((r > b ? r - b : b - r)) -le 12 ] ||
        fail "pixel $2,$3 of $1 is $got, expected a light grey-white"
}

expect_dark() {
    local got r g b
    got=$(pixel_at "$1" "$2" "$3") || exit 1
    IFS=, read -r r g b <<<"$got"
    [ "$r" -le 80 ] && [ "$g" -le 80 ] && [ "$b" -le 80 ] || fail "pixel $2,$3 of $1 is $got, expected black"
}

# x of 1 January 2024 + (day - 1) on the day scale with the ruler scrolled s days; dates at or before the
# first visible day lie at the ruler's left edge.
day_pos() {
    local day=$1 s=$2
    local cells=$((day - 1 - s))
    [ $cells -lt 0 ] && cells=0
    echo $((ruler_left + 50 * cells))
}

# Design (row 0, 2 to 6 January, with a subtask: blue), Build (row 1, 8 to 11 January, a leaf: red) and
# the end-to-begin line from Design's bottom-right to Build's bottom-left corner. Each bar spans its
# dates' x on the ruler and its row's cell less 5 pixels at top and bottom.
expect_plan_at_day_scale() {
    local shot=$1 s=$2
    local a_left a_right b_left b_right a_top b_top
    a_left=$(day_pos 2 "$s")
    a_right=$(day_pos 6 "$s")
    b_left=$(day_pos 8 "$s")
    b_right=$(day_pos 11 "$s")
    a_top=$(row_top 0)
    b_top=$(row_top 1)
    expect_pixel "$shot" $(((a_left + a_right) / 2)) $((a_top + 12)) 0,0,255
    expect_pixel "$shot" $(((a_left + a_right) / 2)) $((a_top + 4)) 255,255,255
    expect_pixel "$shot" $(((a_left + a_right) / 2)) $((a_top + 19)) 255,255,255
    expect_pixel "$shot" $((a_right + 4)) $((a_top + 12)) 255,255,255
    [ "$a_left" -gt "$ruler_left" ] && expect_pixel "$shot" $((a_left - 4)) $((a_top + 12)) 255,255,255
    expect_pixel "$shot" $(((b_left + b_right) / 2)) $((b_top + 12)) 255,0,0
    expect_pixel "$shot" $((b_left - 4)) $((b_top + 12)) 255,255,255
    expect_pixel "$shot" $((b_right + 4)) $((b_top + 12)) 255,255,255
    # The line, 3 pixels wide, halfway between (a_right, a_top + 19) and (b_left, b_top + 19).
    expect_dark "$shot" $(((a_right + b_left) / 2)) $(((a_top + b_top) / 2 + 19))
    expect_pixel "$shot" $(((a_right + b_left) / 2)) $(((a_top + b_top) / 2 + 19 - 6)) 255,255,255
    # The ruler draws the tick of Build's first day where the bar begins.
    expect_dark "$shot" "$b_left" $((vy + 40))
}

wait_for_file() {
    local tries=100
    while [ $tries -gt 0 ]; do
        [ -s "$1" ] && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    fail "no file $1 within 10 s"
}

check_saved_plan() {
    local report
    report=$(python3 "$here/check_saved_plan.py" "$1") || fail "the saved plan $1 differs: $report"
}

app_expect_exit() {
    local want=$1 tries=100 status
    while [ $tries -gt 0 ]; do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
        tries=$((tries - 1))
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end within 10 s"
    wait "$app_pid"
    status=$?
    [ "$status" -eq "$want" ] || fail "the program ended with status $status, expected $want"
}

E2E_SOFT_FAILURES=()

soft_check() {
    local what=$1
    shift
    if ! ("$@"); then
        E2E_SOFT_FAILURES+=("$what")
    fi
}

soft_checks_passed() {
    [ ${#E2E_SOFT_FAILURES[@]} -eq 0 ] && return 0
    local item message="checks that failed along the way:"
    for item in "${E2E_SOFT_FAILURES[@]}"; do
        message+=" [$item]"
    done
    fail "$message"
}
