#!/usr/bin/env bash
# The toolkit in a real window: starts OxGuiGallery under Xvfb, drives it with xdotool as a user would
# and checks the program's event log and the screen's pixels.
# Usage: toolkit_e2e.sh GALLERY_PROGRAM ARTIFACTS_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

program=$1
artifacts=$2
rm -rf "$artifacts"
mkdir -p "$artifacts"
log="$artifacts/events.log"
saved="$artifacts/saved-plan.xml"

E2E_PROGRAM_OUT=$artifacts/program.out
start_xvfb 1280x1024x24
"$program" "$log" >"$artifacts/program.out" 2>&1 &
program_pid=$!
e2e_end_at_exit $program_pid

gallery_shown() {
    expect_pixel "$1" 600 400 200,200,200 && # window background at its frame
        expect_pixel "$1" 300 240 230,230,250 && # the frame's back brush
        expect_pixel "$1" 275 45 255,255,200     # the label's back brush
}
wait_for_line "$log" '^ready$'
wait_for_window OxGuiGallery >/dev/null
screenshot_until "$artifacts/01-start.png" gallery_shown

# Menu, then its first action (the open popup shows the actions' back brush).
popup_colour=205,151,216
click_at 40 12
screenshot_until "$artifacts/02-menu-open.png" expect_pixel 120 38 $popup_colour 12
click_at 40 38
wait_for_line "$log" '^action:Act$'

# Typing into the edit.
click_at 130 52
type_text "hello"
wait_for_line "$log" '^text:hello$'

# Choosing the combo box's second entry with the open list.
click_at 85 92
screenshot_until "$artifacts/03-combo-open.png" expect_pixel 180 114 239,239,239 12
press_key Down Return
wait_for_line "$log" '^index:1$'

# The modal dialog: it shows over the window, and its OK ends Exec with a non-zero result.
click_at 60 135
wait_for_window "Gallery Dialog" >/dev/null
screenshot_until "$artifacts/04-dialog.png" expect_pixel 500 320 120,160,220
click_at 370 415
wait_for_line "$log" '^dialog:1$'
screenshot_until "$artifacts/05-dialog-closed.png" expect_pixel 500 320 200,200,200

# The save dialog accepts a typed path.
click_at 170 135
focus_window "Save Gallery"
screenshot "$artifacts/06-save-dialog.png"
press_key ctrl+a
type_text "$saved"
press_key Return
wait_for_line "$log" "^save:1:$saved\$"

# Quit through the menu: the program ends by itself with status 0.
click_at 40 12
wait_for_pixel 120 38 $popup_colour 12
click_at 40 62
wait_for_line "$log" '^action:Quit$'
for _ in $(seq 50); do
    kill -0 $program_pid 2>/dev/null || break
    sleep 0.1
done
kill -0 $program_pid 2>/dev/null && fail "the program did not end after Quit"
wait $program_pid
status=$?
[ $status -eq 0 ] || fail "the program ended with status $status"
echo "e2e.toolkit: every check passed; screenshots in $artifacts"
