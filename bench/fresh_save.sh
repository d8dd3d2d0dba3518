#!/usr/bin/env bash
# fresh_save.sh: saves generated plans in a fresh process per repetition: each run opens the plan file as the
# planner does and saves it over an existing file as SAVE does (bench/persistence/OxPlanSave), and prints per
# plan the min/median/max over the runs of the save's time, the peak memory (VmHWM) once open and after the
# save, with the plan file's size. Before each save, bench/persistence/OxDiskSave writes the same bytes over
# the same file the same way with no text to make: its time ("disk alone") is what the disk and the system
# take of a save in those minutes, below which no save of that much text can go. The saved file must equal
# the generated one byte for byte (the generator writes the plan's element tree), else the script fails.
# Usage: bench/fresh_save.sh [BUILD_DIR] [SIZE...]   (default: build, 10000 100000 1000000)
# Environment: RUNS (default 5); CORES, a taskset core list such as 0,1 to pin every run (default: unpinned);
# SHAPES (default "tree flat").
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 1000000)
runs=${RUNS:-5}
read -r -a shapes <<<"${SHAPES:-tree flat}"
gen=$build/bench/model/OxPlanGen
save=$build/bench/persistence/OxPlanSave
disk=$build/bench/persistence/OxDiskSave
for tool in "$gen" "$save" "$disk"; do
    [ -x "$tool" ] || {
        echo "missing $tool: build the benchmarks first (cmake --build $build)" >&2
        exit 2
    }
done
pin=()
[ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")
work=$(mktemp -d "${TMPDIR:-/tmp}/ox-fresh-save-XXXXXX")
trap 'rm -rf "$work"' EXIT

# min/median/max of the numbers on standard input, one a line.
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
# The value after key in a line "key value key value ...".
field() { awk -v key="$2" '{ for (i = 1; i < NF; i++) if ($i == key) print $(i + 1) }' <<<"$1"; }

echo "fresh process per run, $runs runs${CORES:+, pinned to cores $CORES}; each cell min / median / max"
printf '%-8s %-5s %8s | %-26s | %-26s | %-22s | %-22s\n' tasks shape "file MB" "save (ms)" \
    "disk alone (ms)" "peak once open (MiB)" "peak after save (MiB)"
for size in "${sizes[@]}"; do
    for shape in "${shapes[@]}"; do
        plan=$work/plan-$size-$shape.xml
        target=$work/saved-$size-$shape.xml
        "$gen" "$size" "$shape" "$plan" >/dev/null
        cp "$plan" "$target"
        : >"$work/saves" && : >"$work/disk" && : >"$work/open_hwm" && : >"$work/hwm"
        for _ in $(seq "$runs"); do
            line=$("${pin[@]}" "$disk" "$plan" "$target" 2>"$work/stderr") || {
                cat "$work/stderr" >&2
                exit 1
            }
            field "$line" disk_ms >>"$work/disk"
            line=$("${pin[@]}" "$save" "$plan" "$target" 2>"$work/stderr") || {
                cat "$work/stderr" >&2
                exit 1
            }
            field "$line" save_ms >>"$work/saves"
            field "$line" open_hwm_MiB >>"$work/open_hwm"
            field "$line" hwm_MiB >>"$work/hwm"
        done
        cmp -s "$plan" "$target" || {
            echo "the saved plan-$size ($shape) differs from the generated one" >&2
            exit 1
        }
        printf '%-8s %-5s %8s | %-26s | %-26s | %-22s | %-22s\n' "$size" "$shape" "$(du -m "$plan" | cut -f1)" \
            "$(stats <"$work/saves")" "$(stats <"$work/disk")" "$(stats <"$work/open_hwm")" "$(stats <"$work/hwm")"
        rm -f "$plan" "$target"
    done
done
