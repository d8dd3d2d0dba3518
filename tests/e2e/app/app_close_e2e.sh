#!/usr/bin/env bash
# The planner's other way out: the main window is closed as a window manager closes it (WM_DELETE_WINDOW)
# while an unsaved task exists. The question about the unsaved changes comes first: Cancel (Escape) keeps
# the program and its plan; the second time, Discard ("d") lets the event loop return, the window is
# destroyed and the program ends with status 0 without a crash report.
# Usage: app_close_e2e.sh PROGRAM ARTIFACTS_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib.sh"
source "$here/app_lib.sh"

app_start "$1" "$2"

menu_entry $((WX + 50 + 100)) $((WY + 50 + 12)) 2   # "Task" menu, "Add Task"
screenshot_until "$artifacts/01-with-task.png" expect_pixel $((WX + 600)) $((WY + 113)) 255,0,0
python3 "$here/close_window.py" "$APP_MAIN" || fail "could not ask the window to close"
focus_window "Unsaved Changes"
press_key Escape
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "Cancel ended the program"
screenshot_until "$artifacts/02-kept.png" expect_pixel $((WX + 600)) $((WY + 113)) 255,0,0
python3 "$here/close_window.py" "$APP_MAIN" || fail "could not ask the window to close again"
focus_window "Unsaved Changes"
press_key d
app_expect_exit 0
if grep -Eiq 'sanitizer|segmentation|abort|terminate' "$artifacts/program.out"; then
    fail "the program reported a fault on its way out"
fi
echo "e2e.app.close: every check passed; screenshots in $artifacts"
