#!/usr/bin/env bash
# fresh_open.sh: opens generated plans in a fresh process per repetition, offscreen, through the program's
# own "OPEN Project" command up to the first complete paint (bench/view/OxOpenToFirstPaint), and prints per
# plan the min/median/max over the runs of: open to first paint, process start to first paint, the peak
# memory (VmHWM) and the memory resident once painted, with the plan file's size.
# Usage: bench/fresh_open.sh [BUILD_DIR] [SIZE...]   (default: build, 10000 100000 300000 1000000)
# Environment: RUNS (default 5); CORES, a taskset core list such as 0,1 to pin every run (default: unpinned).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 300000 1000000)
runs=${RUNS:-5}
gen=$build/bench/model/OxPlanGen
open=$build/bench/view/OxOpenToFirstPaint
for tool in "$gen" "$open"; do
    [ -x "$tool" ] || {
        echo "missing $tool: build the benchmarks first (cmake --build $build)" >&2
        exit 2
    }
done
pin=()
[ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")
work=$(mktemp -d "${TMPDIR:-/tmp}/ox-fresh-open-XXXXXX")
trap 'rm -rf "$work"' EXIT

# min/median/max of the numbers on standard input, one a line.
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
# The value after key in a line "key value key value ...".
field() { awk -v key="$2" '{ for (i = 1; i < NF; i++) if ($i == key) print $(i + 1) }' <<<"$1"; }

echo "fresh process per run, $runs runs${CORES:+, pinned to cores $CORES}; each cell min / median / max"
printf '%-8s %-5s %8s | %-26s | %-26s | %-20s | %-20s\n' tasks shape "file MB" "open to first paint (ms)" \
    "start to first paint (ms)" "peak VmHWM (MiB)" "resident (MiB)"
for size in "${sizes[@]}"; do
    for shape in tree flat; do
        plan=$work/plan-$size-$shape.xml
        "$gen" "$size" "$shape" "$plan" >/dev/null
        : >"$work/opens" && : >"$work/totals" && : >"$work/hwm" && : >"$work/rss"
        for _ in $(seq "$runs"); do
            line=$("${pin[@]}" "$open" "$plan" 2>"$work/stderr") || {
                cat "$work/stderr" >&2
                exit 1
            }
            echo "$(field "$line" open_ms) $(field "$line" paint_ms)" | awk '{ print $1 + $2 }' >>"$work/opens"
            field "$line" total_ms >>"$work/totals"
            field "$line" hwm_MiB >>"$work/hwm"
            field "$line" rss_MiB >>"$work/rss"
        done
        printf '%-8s %-5s %8s | %-26s | %-26s | %-20s | %-20s\n' "$size" "$shape" \
            "$(du -m "$plan" | cut -f1)" "$(stats <"$work/opens")" "$(stats <"$work/totals")" \
            "$(stats <"$work/hwm")" "$(stats <"$work/rss")"
        rm -f "$plan"
    done
done
