# lib.sh: bash functions for real-window tests: a private Xvfb display, xdotool input, screenshots and
# pixel checks. Source it, call start_xvfb and drive the program. Sourcing it makes a temporary folder of the
# run's own (E2E_TMP; TMPDIR and the programs' runtime folder point into it) and arranges e2e_end at exit,
# which ends the programs given to e2e_end_at_exit, stops Xvfb and removes that folder.
#
#   start_xvfb [WxHxD]              starts Xvfb on a display it picks free itself; exports DISPLAY
#   stop_xvfb                       kills that Xvfb (runs by itself at exit)
#   e2e_end_at_exit PID             kills PID at exit if it still runs
#   wait_for_window NAME [SECONDS]  prints the id of the first visible window whose title matches NAME
#   focus_window NAME               gives NAME's window the keyboard focus and moves the pointer into it
#   wait_for_line FILE REGEX [SECONDS]  waits until a line of FILE matches REGEX
#   click_at X Y                    moves the pointer to (X, Y) on the screen and clicks button 1
#   type_text TEXT                  types TEXT into the window that has the focus
#   press_key KEY...                presses xdotool key names (Return, Down, ctrl+a, ...)
#   screenshot PATH                 writes the whole screen to PATH (PNG)
#   screenshot_until PATH CHECK [ARG...]  takes screenshots to PATH until CHECK PATH ARG... passes, for
#                                   at most E2E_WAIT_SECONDS (default 10); then CHECK's failure is the test's
#   pixel_at PATH X Y               prints the pixel of a screenshot as R,G,B
#   expect_pixel PATH X Y R,G,B [TOLERANCE]  fails unless each component is within TOLERANCE (default 0)
#   wait_for_pixel X Y R,G,B [TOLERANCE] [SECONDS]  waits until the screen shows that colour at (X, Y)
#   fail MESSAGE                    prints MESSAGE (and the end of the file E2E_PROGRAM_OUT names, when
#                                   set: the output of the program under test) and exits with status 1
# Every wait has a time limit; nothing here skips: a missing tool fails the test. A screenshot that a test
# checks is taken with screenshot_until, never after a fixed pause.

E2E_XVFB_PID=""
E2E_END_PIDS=()
E2E_WAIT_SECONDS=${E2E_WAIT_SECONDS:-10}
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/ox-e2e-$$-XXXXXX") || {
    echo "E2E FAILURE: cannot make a temporary folder" >&2
    exit 1
}
export TMPDIR=$E2E_TMP
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "E2E FAILURE: $*" >&2
    if [ -n "${E2E_PROGRAM_OUT:-}" ] && [ -s "$E2E_PROGRAM_OUT" ]; then
        echo "--- the end of $E2E_PROGRAM_OUT:" >&2
        tail -n 100 "$E2E_PROGRAM_OUT" >&2
    fi
    exit 1
}

e2e_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || fail "required tool '$tool' is not installed"
    done
}

stop_xvfb() {
    if [ -n "$E2E_XVFB_PID" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
        E2E_XVFB_PID=""
    fi
}

e2e_end_at_exit() {
    E2E_END_PIDS+=("$1")
}

e2e_end() {
    local pid
    for pid in "${E2E_END_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    stop_xvfb
    rm -rf "$E2E_TMP"
}
trap e2e_end EXIT

start_xvfb() {
    local screen=${1:-1280x1024x24}
    e2e_require Xvfb xdotool import convert
    local fdfile=$E2E_TMP/displayfd
    # Xvfb picks a free display itself and writes its number to fd 3 once it accepts clients. Without
    # -noreset it resets whenever its last client leaves (a program run ending, each xdotool call) and
    # drops the connections made meanwhile: the next program would fail to reach its display.
    Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    local waited=0
    while [ ! -s "$fdfile" ]; do
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || fail "Xvfb did not start"
        [ $waited -ge 100 ] && fail "Xvfb did not report a display within 10 s"
        sleep 0.1
        waited=$((waited + 1))
    done
    export DISPLAY=":$(tr -dc '0-9' <"$fdfile")"
    # The program must use the X display, not a platform from the test environment.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    # Sanitizer builds: the X keyboard map library hands strndup a buffer that is not NUL-terminated
    # (legal: strndup stops at the length), which AddressSanitizer's strict string check reports inside
    # that library at connection time. Programs on a real display run without that one check.
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
    fi
}

wait_for_window() {
    local name=$1 seconds=${2:-20} id
    local tries=$((seconds * 10))
    while [ $tries -gt 0 ]; do
        id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
        tries=$((tries - 1))
    done
    fail "no visible window named '$name' within $seconds s"
}

focus_window() {
    local id
    id=$(wait_for_window "$1") || exit 1
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    sleep 0.2
}

wait_for_line() {
    local file=$1 regex=$2 seconds=${3:-20}
    local tries=$((seconds * 10))
    while [ $tries -gt 0 ]; do
        if [ -f "$file" ] && grep -Eq -- "$regex" "$file"; then
            return 0
        fi
        sleep 0.1
        tries=$((tries - 1))
    done
    echo "--- $file:" >&2
    [ -f "$file" ] && cat "$file" >&2
    fail "no line matching '$regex' in $file within $seconds s"
}

click_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click 1
    sleep 0.3
}

type_text() {
    xdotool type --delay 30 -- "$1"
    sleep 0.3
}

press_key() {
    xdotool key --delay 50 "$@"
    sleep 0.3
}

screenshot() {
    mkdir -p "$(dirname "$1")"
    import -window root "$1" || fail "screenshot to $1 failed"
}

pixel_at() {
    local hex
    hex=$(convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1)
    [ -n "$hex" ] || fail "cannot read pixel $2,$3 of $1"
    printf '%d,%d,%d\n' "0x${hex:1:2}" "0x${hex:3:2}" "0x${hex:5:2}"
}

# pixel_matches GOT WANT TOLERANCE: true when each component of GOT (R,G,B) is within TOLERANCE of WANT.
pixel_matches() {
    local IFS=,
    local gr gg gb wr wg wb
    read -r gr gg gb <<<"$1"
    read -r wr wg wb <<<"$2"
    local pair g w
    for pair in "$gr:$wr" "$gg:$wg" "$gb:$wb"; do
        g=${pair%%:*}
        w=${pair##*:}
        [ $((g > w ? g - w : w - g)) -le "$3" ] || return 1
    done
}

expect_pixel() {
    local path=$1 x=$2 y=$3 want=$4 tolerance=${5:-0} got
    got=$(pixel_at "$path" "$x" "$y") || exit 1
    pixel_matches "$got" "$want" "$tolerance" || fail "pixel $x,$y of $path is $got, expected $want"
}

screenshot_until() {
    local path=$1 check=$2
    shift 2
    local deadline=$((SECONDS + E2E_WAIT_SECONDS))
    while :; do
        if import -window root "$path" 2>/dev/null && ("$check" "$path" "$@") 2>/dev/null; then
            return 0
        fi
        if [ $SECONDS -ge $deadline ]; then
            screenshot "$path"
            "$check" "$path" "$@"
            fail "$check $* passed only once the wait of $E2E_WAIT_SECONDS s was over"
        fi
        sleep 0.2
    done
}

wait_for_pixel() {
    local E2E_WAIT_SECONDS=${5:-20}
    screenshot_until "$E2E_TMP/wait.png" expect_pixel "$1" "$2" "$3" "${4:-0}"
}
