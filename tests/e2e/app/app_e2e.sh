#!/usr/bin/env bash
# The planner in a real window, used as a person would: starts OxProjectApp under Xvfb, builds a small
# plan through the menus and dialogs with xdotool, checks the chart's pixels against the ruler and the
# tree after each step, saves, empties, reopens, checks the saved file's element tree, and ends the program
# with "EXIT APP" (status 0). Screenshots of every step stay in ARTIFACTS_DIR.
# Usage: app_e2e.sh PROGRAM ARTIFACTS_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib.sh"
source "$here/app_lib.sh"

app_start "$1" "$2"
plan="$artifacts/plan.xml"

# --- Geometry, in screen pixels, from the window's placement and the layout the program gives its parts:
# the view fills the container at (50, 50) of the window; inside the view the "Project" menu is at
# (0..75, 0..25), "Task" at (75..125, 0..25), the ruler at (250..900, 0..50) with its scale selector at
# its left (0..125, 0..25), the tree at (0..250, 50..625), the chart right of it, the scroll bar below.
vx=$((WX + 50))
vy=$((WY + 50))
project_menu="$((vx + 37)) $((vy + 12))"
task_menu="$((vx + 100)) $((vy + 12))"
scale_selector="$((vx + 310)) $((vy + 12))"
ruler_left=$((vx + 250))           # L of the ruler: x of the first visible day
scroll_right="$((vx + 893)) $((vy + 637))"
scroll_left="$((vx + 256)) $((vy + 637))"
# Tree rows are 24 pixels high and start one pixel below the tree's top edge (its border).
row_top() { echo $((vy + 50 + 1 + 24 * $1)); }
row_mid() { echo $(($(row_top "$1") + 12)); }
day_x() { echo $((ruler_left + 50 * ($1 - 1))); } # day N of the first month shown, at the day scale

started() {
    expect_pixel "$1" $((vx + 550)) $((vy + 350)) 255,255,255 && # the chart area
        expect_pixel "$1" $((vx + 125)) $((vy + 350)) 255,255,255 && # the empty tree
        expect_dark "$1" "$(day_x 2)" $((vy + 40)) &&             # the ruler's tick of 2 January
        expect_pixel "$1" $(($(day_x 2) + 25)) $((vy + 40)) 200,200,200 &&
        expect_light "$1" $((WX + 975)) $((WY + 780)) # marble around the container
}
screenshot_until "$artifacts/01-start.png" started

# --- A task and a subtask from the "Task" menu ("Add Task" is entry 2, "Add SubTask" entry 3).
menu_entry $task_menu 2
screenshot_until "$artifacts/02-task.png" expect_pixel $((vx + 550)) "$(row_mid 0)" 255,0,0 # a leaf: red
click_at $((vx + 60)) "$(row_mid 0)"
menu_entry $task_menu 3
with_subtask() {
    expect_pixel "$1" $((vx + 550)) "$(row_mid 0)" 0,0,255 && # now with a child: blue
        expect_pixel "$1" $((vx + 550)) "$(row_mid 1)" 255,0,0
}
screenshot_until "$artifacts/03-subtask.png" with_subtask

# --- Project dates in "Proj. Properties" (entry 6): 1 January 2024 to 31 March 2024.
menu_entry $project_menu 6
app_wait_dialog 550x300
set_edit $((DX + 260)) $((DY + 37)) "Plan"
set_edit $((DX + 225)) $((DY + 87)) 2024
set_edit $((DX + 225)) $((DY + 112)) 1
set_edit $((DX + 225)) $((DY + 137)) 1
set_edit $((DX + 450)) $((DY + 87)) 2024
set_edit $((DX + 450)) $((DY + 112)) 3
set_edit $((DX + 450)) $((DY + 137)) 31
screenshot "$artifacts/04-project-properties.png"
click_at $((DX + 62)) $((DY + 200))   # OK
app_wait_dialog_gone
# The ruler now starts in 2024: both tasks (still in 2016) shrink to the ruler's left edge, and the ruler
# still shows its days.
bars_at_the_left_edge() {
    expect_pixel "$1" $((vx + 550)) "$(row_mid 0)" 255,255,255 &&
        expect_pixel "$1" $((vx + 550)) "$(row_mid 1)" 255,255,255 &&
        expect_dark "$1" "$(day_x 8)" $((vy + 40)) &&
        expect_pixel "$1" $(($(day_x 8) + 25)) $((vy + 40)) 200,200,200
}
screenshot_until "$artifacts/05-project-dates.png" bars_at_the_left_edge

# --- The subtask in "Task Properties" (entry 1): Build, 8 to 11 January 2024.
click_at $((vx + 90)) "$(row_mid 1)"
menu_entry $task_menu 1
app_wait_dialog 550x600
set_edit $((DX + 260)) $((DY + 37)) "Build"
set_task_dates 2024 1 8 2024 1 11
screenshot "$artifacts/06-task-properties-build.png"
click_at $((DX + 62)) $((DY + 537))   # OK
app_wait_dialog_gone
# Accepting shows the new dates at once, without any further input.
soft_check "Build's bar right after its dialog was accepted" \
    screenshot_until "$artifacts/07-build-dates.png" expect_pixel $(($(day_x 8) + 75)) "$(row_mid 1)" 255,0,0
click_at $((vx + 600)) $((vy + 500))   # into an empty part of the chart
screenshot_until "$artifacts/07b-build-dates.png" expect_pixel $(($(day_x 8) + 75)) "$(row_mid 1)" 255,0,0

# --- The task: Design, 2 to 6 January 2024, with a constraint to Build chosen through "SEL Target".
click_at $((vx + 60)) "$(row_mid 0)"
menu_entry $task_menu 1
app_wait_dialog 550x600
task_dialog=($DX $DY)
set_edit $((DX + 260)) $((DY + 37)) "Design"
set_task_dates 2024 1 2 2024 1 6
click_at $((DX + 62)) $((DY + 250))    # ADD
click_at $((DX + 100)) $((DY + 310))   # the new constraint's row in the list
click_at $((DX + 387)) $((DY + 250))   # SEL Target
app_wait_dialog 350x600
screenshot "$artifacts/08-task-selector.png"
click_at $((DX + 100)) $((DY + 51 + 24 + 12))  # tree row 1: Build
click_at $((DX + 62)) $((DY + 537))            # OK
app_wait_dialog_gone 350x600
screenshot "$artifacts/09-task-properties-design.png"
click_at $((task_dialog[0] + 62)) $((task_dialog[1] + 537))  # OK
app_wait_dialog_gone
soft_check "the plan right after the task dialog was accepted" \
    screenshot_until "$artifacts/10-plan.png" expect_plan_at_day_scale 0
click_at $((vx + 600)) $((vy + 500))
screenshot_until "$artifacts/10b-plan.png" expect_plan_at_day_scale 0

# --- Each scale of the ruler. The selector lists YEARS, MONTHS, DAYS; DAYS is chosen.
selector_step Up
# January 2024 is the first 150 pixel cell: day d lies d/31 of the way in.
at_month_scale() {
    expect_pixel "$1" $((ruler_left + 150 * 4 / 31)) "$(row_mid 0)" 0,0,255 &&
        expect_pixel "$1" $((ruler_left + 150 * 19 / 62)) "$(row_mid 1)" 255,0,0 &&
        expect_pixel "$1" $((ruler_left + 100)) "$(row_mid 0)" 255,255,255
}
screenshot_until "$artifacts/11-months.png" at_month_scale
selector_step Up
# Every date of January lies at the year's left edge: both bars have no width; the ruler's ticks stand one
# year (150 pixels) apart.
at_year_scale() {
    expect_pixel "$1" $((ruler_left + 10)) "$(row_mid 0)" 255,255,255 &&
        expect_pixel "$1" $((ruler_left + 10)) "$(row_mid 1)" 255,255,255 &&
        expect_dark "$1" $((ruler_left + 150)) $((vy + 40)) &&
        expect_pixel "$1" $((ruler_left + 50)) $((vy + 40)) 200,200,200
}
screenshot_until "$artifacts/12-years.png" at_year_scale
selector_step Down Down
screenshot_until "$artifacts/13-days-again.png" expect_plan_at_day_scale 0

# --- The scroll bar: one step right starts the ruler a day later, and everything moves 50 pixels left.
click_at $scroll_right
screenshot_until "$artifacts/14-scrolled.png" expect_plan_at_day_scale 1
click_at $scroll_left
screenshot_until "$artifacts/15-scrolled-back.png" expect_plan_at_day_scale 0

# --- "SAVE AS Project" (entry 4) to a file, and its element tree.
menu_entry $project_menu 4
focus_window "^Save"
press_key ctrl+a
type_text "$plan"
press_key Return
wait_for_file "$plan"
check_saved_plan "$plan"

# --- "NEW Project" (entry 1) empties the chart; "OPEN Project" (entry 2) brings the plan back.
menu_entry $project_menu 1
# The bars are gone; the ruler stays.
emptied() {
    expect_pixel "$1" $(($(day_x 2) + 100)) "$(row_mid 0)" 255,255,255 &&
        expect_pixel "$1" $(($(day_x 8) + 75)) "$(row_mid 1)" 255,255,255 &&
        expect_dark "$1" "$(day_x 8)" $((vy + 40)) &&
        expect_pixel "$1" $(($(day_x 8) + 25)) $((vy + 40)) 200,200,200
}
screenshot_until "$artifacts/16-new.png" emptied
menu_entry $project_menu 2
focus_window "^Open"
press_key ctrl+a
type_text "$plan"
press_key Return
app_wait_dialog_gone
screenshot_until "$artifacts/17-opened.png" expect_plan_at_day_scale 0

# --- "EXIT APP" in the "File" menu ends the program with status 0, though the plan is unsaved work.
menu_entry $((WX + 25)) $((WY + 12)) 1
app_expect_exit 0
soft_checks_passed
echo "e2e.app: every check passed; screenshots in $artifacts"
