#!/usr/bin/env bash
# Editing the plan with the mouse in the real program under Xvfb: opens a plan of three tasks (named on the
# command line), drags a bar 5 days later at the day scale, drags a link from one bar's end to another
# bar, saves with Ctrl+S and checks the file; takes both back with Ctrl+Z and checks the file again; a
# double click on a bar opens "Task Properties" for its task. Screenshots of every step stay in
# ARTIFACTS_DIR.
# Usage: app_edit_e2e.sh PROGRAM ARTIFACTS_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib.sh"
source "$here/app_lib.sh"

plan="$E2E_TMP/plan.xml"
cp "$here/fixtures/edit-plan.xml" "$plan"
app_start "$1" "$2" "$plan"

# The view fills the container at (50, 50) of the window; the ruler's left edge L is at x 250 of the view,
# the tree's rows start one pixel below its top edge at y 50 and are 24 pixels high. The plan starts on
# 1 January 2024, so day d of January lies at L + 50 (d - 1); a bar spans its row less 5 pixels at its
# top and bottom.
vx=$((WX + 50))
vy=$((WY + 50))
ruler_left=$((vx + 250))
row_top() { echo $((vy + 50 + 1 + 24 * $1)); }
row_mid() { echo $(($(row_top "$1") + 12)); }
bar_bottom() { echo $(($(row_top "$1") + 18)); } # the bar's last row of pixels
day_x() { echo $((ruler_left + 50 * ($1 - 1))); }

# Presses button 1 at (x0, y0), moves there from it in steps the program sees one by one, releases.
drag() {
    local x0=$1 y0=$2 x1=$3 y1=$4 step
    xdotool mousemove "$x0" "$y0"
    sleep 0.2
    xdotool mousedown 1
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $((x0 + (x1 - x0) * step / 10)) $((y0 + (y1 - y0) * step / 10))
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
}

# Waits until the saved plan holds what check_edited_plan.py is told (the save runs in the background),
# then fails with its report if it never does.
check_plan() {
    local tries=50 report
    until report=$(python3 "$here/check_edited_plan.py" "$plan" "$@"); do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || fail "the saved plan differs: $report"
        sleep 0.1
    done
}

# Design 2 to 4 January (row 0), Build 5 to 7 January (row 1), Test 9 to 10 January (row 2).
opened() {
    expect_pixel "$1" $(($(day_x 2) + 50)) "$(row_mid 0)" 255,0,0 &&
        expect_pixel "$1" $(($(day_x 5) + 50)) "$(row_mid 1)" 255,0,0 &&
        expect_pixel "$1" $(($(day_x 9) + 25)) "$(row_mid 2)" 255,0,0
}
screenshot_until "$artifacts/01-opened.png" opened

# --- Build's body dragged 250 pixels right: 5 days later, 10 to 12 January.
drag $(($(day_x 5) + 50)) "$(row_mid 1)" $(($(day_x 5) + 50 + 250)) "$(row_mid 1)"
moved() {
    expect_pixel "$1" $(($(day_x 5) + 50)) "$(row_mid 1)" 255,255,255 &&
        expect_pixel "$1" $(($(day_x 10) + 50)) "$(row_mid 1)" 255,0,0
}
screenshot_until "$artifacts/02-moved.png" moved

# --- A link from Design's end (its right edge, x of 4 January) down onto Test's left half.
drag $(($(day_x 4) - 1)) "$(row_mid 0)" $(($(day_x 9) + 10)) "$(row_mid 2)"
# The line runs from Design's bottom right corner to Test's bottom left corner, over Build's row (where
# Build's bar no longer lies).
line_x=$((($(day_x 4) + $(day_x 9)) / 2))
line_y=$((($(bar_bottom 0) + $(bar_bottom 2)) / 2))
linked() {
    expect_dark "$1" "$line_x" "$line_y" &&
        expect_pixel "$1" "$line_x" $((line_y - 8)) 255,255,255
}
screenshot_until "$artifacts/03-linked.png" linked

press_key ctrl+s
check_plan Design=2024-01-02..2024-01-04\>Test Build=2024-01-10..2024-01-12 Test=2024-01-09..2024-01-10

# --- Ctrl+Z takes the link back, then the move.
press_key ctrl+z
unlinked() {
    expect_pixel "$1" "$line_x" "$line_y" 255,255,255 &&
        expect_pixel "$1" $(($(day_x 10) + 50)) "$(row_mid 1)" 255,0,0
}
screenshot_until "$artifacts/04-link-undone.png" unlinked
press_key ctrl+z
screenshot_until "$artifacts/05-move-undone.png" opened
press_key ctrl+s
check_plan Design=2024-01-02..2024-01-04 Build=2024-01-05..2024-01-07 Test=2024-01-09..2024-01-10

# --- A double click on Build's bar opens its "Task Properties"; CANCEL closes it.
xdotool mousemove $(($(day_x 5) + 50)) "$(row_mid 1)"
sleep 0.2
xdotool click --repeat 2 --delay 60 1
app_wait_dialog 550x600
# Its name edit (175 .. 350, 25 .. 50 of the dialog) shows Build: dark text on white.
name_shown() {
    local x pixel r g b
    for x in $(seq $((DX + 180)) $((DX + 230))); do
        pixel=$(pixel_at "$1" "$x" $((DY + 37))) || return 1
        IFS=, read -r r g b <<<"$pixel"
        [ "$r" -le 100 ] && [ "$g" -le 100 ] && [ "$b" -le 100 ] && return 0
    done
    echo "no text in the task's name edit of $1" >&2
    return 1
}
screenshot_until "$artifacts/06-task-properties.png" name_shown
click_at $((DX + 162)) $((DY + 537)) # CANCEL
app_wait_dialog_gone

# --- "EXIT APP" ends the program with status 0.
menu_entry $((WX + 25)) $((WY + 12)) 1
app_expect_exit 0
echo "e2e.app.edit: every check passed; screenshots in $artifacts"
