#!/usr/bin/env bash
# --check and --reschedule of the real program, without a display: a plan whose second task starts before
# the first ends (an End to Begin link) is reported and exits 1; rescheduled, it checks clean; an unreadable
# plan and a wrong line exit 2 with one line on standard error.
# $1: the program; $2: the plan generator.
set -euo pipefail
program=$1
generator=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/ox-schedule-cli-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }

"$generator" 3 flat "$work/plan.xml" > /dev/null
# Task 2 of the generated plan lies in 2017; moved into 2015 it starts before Task 1 ends (2016-01-02).
sed 's/v="2017"/v="2015"/' "$work/plan.xml" > "$work/broken.xml"

run --check "$work/plan.xml" > "$work/clean.out" || fail "a generated plan does not check clean"
[ ! -s "$work/clean.out" ] || fail "a clean plan printed: $(cat "$work/clean.out")"

set +e
run --check "$work/broken.xml" > "$work/broken.out"
status=$?
set -e
[ $status -eq 1 ] || fail "--check of a broken plan ended with $status"
want='Broken constraint: "Task 1" → "Task 2" (End to Begin): "Task 2" begins 2015-08-21, not after "Task 1" ends 2016-01-02'
[ "$(cat "$work/broken.out")" = "$want" ] || fail "--check printed: $(cat "$work/broken.out")"

cp "$work/broken.xml" "$work/before.xml"
run --reschedule "$work/broken.xml" --save "$work/fixed.xml" > "$work/resched.out"
grep -q '1 task moved' "$work/resched.out" || fail "--reschedule printed: $(cat "$work/resched.out")"
cmp -s "$work/broken.xml" "$work/before.xml" || fail "--reschedule changed its input"
run --check "$work/fixed.xml" || fail "the rescheduled plan does not check clean"
grep -q 'v="2016"' "$work/fixed.xml" || fail "the rescheduled plan lacks the moved dates"

for line in "--check $work/missing.xml" "--reschedule $work/plan.xml" "--check $work/plan.xml --save x" \
    "--reschedule $work/plan.xml --save $work/no-folder/out.xml"; do
    set +e
    # shellcheck disable=SC2086
    run $line > /dev/null 2> "$work/err"
    status=$?
    set -e
    [ $status -eq 2 ] || fail "'$line' ended with $status"
    [ -s "$work/err" ] || fail "'$line' said nothing"
done
echo "scheduling command line: every check passed"
