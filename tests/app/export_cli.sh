#!/bin/sh
# The headless export run as a script runs it, on a machine without a display: each kind of file is written
# with status 0 and nothing on standard error; every failure gives its status, exactly one line on standard
# error naming the cause, and no output file (an existing one stays as it was).
# Usage: export_cli.sh OxProjectApp plan.xml
set -u
app=$1
plan=$2
out=$(mktemp -d "${TMPDIR:-/tmp}/ox-export-cli-XXXXXX") || exit 1
trap 'rm -rf "$out"' EXIT
# What the program keeps in the temporary folder (Qt's runtime folder) goes with the rest.
export TMPDIR=$out
faults=0
fail() {
    echo "FAIL: $*"
    faults=$((faults + 1))
}
# Runs the program without any display; the status goes to $status, standard error to $out/err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" "$@" >"$out/stdout" 2>"$out/err"
    status=$?
}

for kind in png svg pdf; do
    run --export "$plan" "$out/chart.$kind" --scale months
    [ "$status" -eq 0 ] || fail "$kind: status $status: $(cat "$out/err")"
    [ -s "$out/err" ] && fail "$kind: standard error not empty: $(cat "$out/err")"
done
[ "$(head -c 4 "$out/chart.png" | tail -c 3)" = "PNG" ] || fail "chart.png is no PNG"
grep -q "<svg" "$out/chart.svg" || fail "chart.svg has no <svg> element"
pdfinfo "$out/chart.pdf" | grep -q "^Pages: *[1-9]" || fail "chart.pdf has no pages"
run --export "$plan" "$out/range.pdf" --from 2016-03-01 --to 2016-03-10 --rows 2-5 --paper letter --portrait
[ "$status" -eq 0 ] || fail "range.pdf: status $status: $(cat "$out/err")"
pdfinfo "$out/range.pdf" | grep -q "612 x 792" || fail "range.pdf is not on Letter in portrait"
pdftotext -raw "$out/range.pdf" - | grep -q "^Task 2$" || fail "range.pdf does not start at row 2"
pdftotext -raw "$out/range.pdf" - | grep -q "^Task 6$" && fail "range.pdf goes past row 5"

printf 'no plan at all' >"$out/bad.xml"
printf 'the previous picture' >"$out/kept.png"
# status | what stderr names | arguments
while IFS='|' read -r want text args; do
    [ -n "$want" ] || continue
    eval "set -- $args"
    run "$@"
    name="$args"
    [ "$status" -eq "$want" ] || fail "$name: status $status, not $want"
    [ "$(wc -l <"$out/err")" -eq 1 ] || fail "$name: not one line on standard error: $(cat "$out/err")"
    grep -q -- "$text" "$out/err" || fail "$name: standard error does not say \"$text\": $(cat "$out/err")"
done <<CASES
1|not a plan file|--export "$out/bad.xml" "$out/a.png"
1|Could not open|--export "$out/none.xml" "$out/a.png"
1|no kind of file known|--export "$plan" "$out/a.txt"
1|cannot be written|--export "$plan" "$out/missing/a.png" --scale years
1|32767 pixels a side|--export "$plan" "$out/kept.png"
1|before it begins|--export "$plan" "$out/kept.png" --from 2016-02-01 --to 2016-01-01
2|unknown option --bogus|--export "$plan" "$out/a.png" --bogus
2|calendar date|--export "$plan" "$out/a.png" --from 2016-02-30
2|days, months or years|--export "$plan" "$out/a.png" --scale weeks
2|a plan file and an output file|--export "$plan"
CASES
[ -e "$out/a.png" ] || [ -e "$out/a.txt" ] || [ -e "$out/missing" ] && fail "a failed export left a file"
[ "$(cat "$out/kept.png")" = "the previous picture" ] || fail "a failed export changed the previous file"
[ "$faults" -eq 0 ] && echo "all export cases passed"
[ "$faults" -eq 0 ]
