#!/usr/bin/env bash
# The planner as a desktop program protects the user's work, in a real window under Xvfb driven with
# xdotool: shortcuts add tasks (Insert), take them back and make them again (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z)
# as the chart shows; the title names the file and marks unsaved changes with "*"; Ctrl+S saves; Ctrl+Q
# with unsaved changes asks first (Escape keeps the program, "d" discards and ends it); a plan named on the
# command line opens at start; a run killed while editing leaves its autosaved changes, which the next
# start restores; Delete (in the tree) and Ctrl+Insert act on the selected row. Screenshots of every step stay in ARTIFACTS_DIR.
# Usage: app_desktop_e2e.sh PROGRAM ARTIFACTS_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib.sh"
source "$here/app_lib.sh"
program=$1

app_start "$program" "$2"
e2e_require flock
plan="$artifacts/house.xml"

# The view fills the container at (50, 50) of the window; tree rows are 24 pixels high from one pixel
# below the tree's top edge; a new task's bar (1 January to 25 May 2016) covers x 550 of the view on the
# ruler as it starts.
place() {
    vx=$((WX + 50))
    vy=$((WY + 50))
}
place
row_mid() { echo $((vy + 50 + 1 + 24 * $1 + 12)); }
bar_x=$((vx + 550))

title_is() {
    local tries=50 title=""
    while [ $tries -gt 0 ]; do
        title=$(xdotool getwindowname "$APP_MAIN" 2>/dev/null)
        [ "$title" = "$1" ] && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    fail "the title is '$title', expected '$1'"
}
# A click on the marble beside the container makes the main window the active one, for its shortcuts.
activate() {
    click_at $((WX + 975)) $((WY + 780))
}
rows() { # rows N: bars in rows 0 .. N-1 (red leaves), none in row N
    local shot=$1 n=$2 row
    for ((row = 0; row < n; ++row)); do
        expect_pixel "$shot" "$bar_x" "$(row_mid $row)" 255,0,0 || return 1
    done
    expect_pixel "$shot" "$bar_x" "$(row_mid "$n")" 255,255,255
}

title_is "Untitled — OxProject"
activate
press_key Insert
screenshot_until "$artifacts/01-insert.png" rows 1
title_is "Untitled* — OxProject"
press_key Insert
screenshot_until "$artifacts/02-insert.png" rows 2
press_key ctrl+z
screenshot_until "$artifacts/03-undo.png" rows 1
press_key ctrl+y
screenshot_until "$artifacts/04-redo.png" rows 2
press_key ctrl+z ctrl+z
screenshot_until "$artifacts/05-undo-twice.png" rows 0
title_is "Untitled — OxProject" # back at the start: nothing unsaved
press_key ctrl+shift+z
screenshot_until "$artifacts/06-redo.png" rows 1
title_is "Untitled* — OxProject"

# Alt+T opens the "Task" menu, which shows the entries' keys; Escape closes it. Alt+Return with a row
# selected opens "Task Properties", whose CANCEL Escape presses.
press_key alt+t
sleep 0.5
screenshot "$artifacts/06-task-menu.png"
press_key Escape
click_at $((vx + 90)) "$(row_mid 0)"
press_key alt+Return
app_wait_dialog 550x600
press_key Escape
app_wait_dialog_gone
activate

# Ctrl+Shift+P: "Proj. Properties" with the dates the ruler starts with, so that the plan's file keeps
# them; Return in an edit means OK.
press_key ctrl+shift+p
app_wait_dialog 550x300
set_edit $((DX + 225)) $((DY + 87)) 2016
set_edit $((DX + 225)) $((DY + 112)) 1
set_edit $((DX + 225)) $((DY + 137)) 1
set_edit $((DX + 450)) $((DY + 87)) 2017
set_edit $((DX + 450)) $((DY + 112)) 5
set_edit $((DX + 450)) $((DY + 137)) 25
press_key Return
app_wait_dialog_gone
screenshot_until "$artifacts/07-project-dates.png" rows 1

# Ctrl+S without a file is SAVE AS: the title then names the file, without "*".
activate
press_key ctrl+s
focus_window "^Save"
press_key ctrl+a
type_text "$plan"
press_key Return
wait_for_file "$plan"
title_is "house.xml — OxProject"
activate
press_key Insert
title_is "house.xml* — OxProject"

# Ctrl+Q with unsaved changes: the question first; Escape (Cancel) keeps the program and the plan.
press_key ctrl+q
focus_window "^Unsaved Changes"
screenshot "$artifacts/07-question.png"
press_key Escape
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "Cancel ended the program"
screenshot_until "$artifacts/08-kept.png" rows 2
# Again, and "d" (Discard): the program ends with status 0, and the file keeps what was saved.
activate
press_key ctrl+q
focus_window "^Unsaved Changes"
press_key d
app_expect_exit 0
[ "$(grep -c 'm_strName.*v="NewTask"' "$plan")" = 1 ] || fail "the saved plan should hold one task"

# --- A plan named on the command line opens at start, clean.
app_launch "$program" "$plan"
place
title_is "house.xml — OxProject"
screenshot_until "$artifacts/09-argument.png" rows 1

# --- Killed while editing: the recovery file written meanwhile (every second here) is offered at the
# next start, and restored as unsaved changes of the same file.
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_launch "$program" --autosave 1 "$plan"
place
activate
press_key Insert Insert
screenshot_until "$artifacts/10-editing.png" rows 3
recovery="$artifacts/home/.local/state/OxProject/recovery"
# The recovery file holds both new tasks once a write after the second Insert has ended (each is written
# whole and renamed into place).
recovered_tasks() { cat "$recovery"/*.xml 2>/dev/null | grep -c 'm_strName.*v="NewTask"'; }
tries=100
until [ "$(recovered_tasks)" = 3 ]; do
    tries=$((tries - 1))
    [ $tries -gt 0 ] || fail "no recovery file with three tasks in $recovery within 10 s"
    sleep 0.1
done
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null
# A write still running in its own process holds the run's lock until it ends; the next start offers
# only what no program holds.
tries=100
until flock -n "$(ls "$recovery"/*.lock)" true; do
    tries=$((tries - 1))
    [ $tries -gt 0 ] || fail "the recovery file's lock is still held 10 s after the program was killed"
    sleep 0.1
done
app_run "$program"
focus_window "^Restore Unsaved Changes"
screenshot "$artifacts/11-restore-question.png"
press_key Return # "Restore"
app_find_main_window 1000x800
place
screenshot_until "$artifacts/12-restored.png" rows 3
title_is "house.xml* — OxProject"
# Delete with the focus in the tree deletes the selected row's task; Ctrl+Insert adds a subtask under it.
click_at $((vx + 90)) "$(row_mid 2)"
press_key Delete
screenshot_until "$artifacts/13-deleted.png" rows 2
press_key ctrl+z
screenshot_until "$artifacts/14-undeleted.png" rows 3
click_at $((vx + 90)) "$(row_mid 0)"
press_key ctrl+Insert
with_subtask() { # row 0 now has a child (blue), the child a leaf (red)
    expect_pixel "$1" "$bar_x" "$(row_mid 0)" 0,0,255 && expect_pixel "$1" "$bar_x" "$(row_mid 1)" 255,0,0
}
screenshot_until "$artifacts/15-subtask.png" with_subtask
press_key ctrl+z
screenshot_until "$artifacts/16-no-subtask.png" rows 3
# A clean end removes the recovery file: saved first, then ended without a question.
activate
press_key ctrl+s
title_is "house.xml — OxProject"
press_key ctrl+q
app_expect_exit 0
ls "$recovery"/*.xml >/dev/null 2>&1 && fail "the recovery file is still there after a clean end"
[ "$(grep -c 'm_strName.*v="NewTask"' "$plan")" = 3 ] || fail "the saved plan should hold three tasks"
if grep -Eiq 'sanitizer|segmentation|abort|terminate' "$artifacts/program.out"; then
    fail "the program reported a fault"
fi
echo "e2e.app.desktop: every check passed; screenshots in $artifacts"
