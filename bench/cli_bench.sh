#!/usr/bin/env bash
# quillo-cli against find on a generated tree, ratios from one hyperfine run
# per pair (the reference is measured in the same run):
#   extension scan, 12 default entries   vs find -iname ... -o ...   target <= 1.0
#   temporary-files category (TMPDIR)    vs find -printf '%s %A@\n'  target <= 1.1
#   clean of BENCH_CLEAN_FILES files     vs find -type f -delete     target <= 2.0
# and the peak memory of the extension scan per 100 000 results.
#
# Usage: bench/cli_bench.sh [BUILD_DIR]   (an optimised build; bench/run.sh makes one)
# Environment: BENCH_FILES (500000), BENCH_CLEAN_FILES (100000), BENCH_RUNS (5),
# BENCH_ROOT (where the trees go; $TMPDIR or /tmp by default, a tmpfs mount
# point keeps the disk out of the figures). The script says which file system
# it used.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-bench}
CLI=$PWD/$BUILD_DIR/bin/quillo-cli
MAKE_TREE=$PWD/$BUILD_DIR/bench/make_tree
FILES=${BENCH_FILES:-500000}
CLEAN_FILES=${BENCH_CLEAN_FILES:-100000}
RUNS=${BENCH_RUNS:-5}
for tool in "$CLI" "$MAKE_TREE"; do
  [ -x "$tool" ] || { echo "missing $tool: build $BUILD_DIR first" >&2; exit 1; }
done

# Not /dev/shm: the cleaners never walk below /dev.
ROOT_BASE=${BENCH_ROOT:-${TMPDIR:-/tmp}}
WORK=$(mktemp -d "$ROOT_BASE/quillo-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
TREE=$WORK/tree
CLEAN=$WORK/clean
EMPTY=$WORK/empty
RESULTS=$WORK/results
mkdir -p "$EMPTY" "$RESULTS" "$WORK/program"
# A program folder of its own: the built-in options (the twelve checked
# entries), and the machine's options file stays untouched.
export QUILLO_PROGRAM_FOLDER=$WORK/program
# The trees are fresh: without this the temporary-files scan would keep them
# all as recent and measure nothing.
mkdir -p "$WORK/program/Config"
printf '[Quillo]\r\nTempMinAgeHours=0\r\n' >"$WORK/program/Config/Config.ini"

echo "Trees in $WORK ($(stat -f -c %T "$WORK")); $FILES files to scan, $CLEAN_FILES to clean"
"$MAKE_TREE" "$TREE" "$FILES" 5

# The same endings for find: case-insensitive like the cleaner, with "?" and
# "*" taken literally as the cleaner takes them.
ENTRIES=('.@@@' '.---' '.$db' '.$$$' '.?$?' '.??$' '.??~' '.?~?' '.^' '.___' '.temp' '.tmp')
# The tree's names are all lower case, so -name finds the same files too.
find_expression() {
  local test=$1 expression="" entry pattern
  for entry in "${ENTRIES[@]}"; do
    pattern="*${entry}"
    pattern=${pattern//\?/\\?}
    [ -n "$expression" ] && expression+=" -o"
    expression+=" $test '$pattern'"
  done
  echo "find $TREE ! -type d \\($expression \\)"
}
FIND_EXT=$(find_expression -iname)
FIND_EXT_CASE=$(find_expression -name)

count_cli() { "$CLI" "$@" --json | python3 -c 'import json,sys; print(json.load(sys.stdin)["total"]["files"])'; }
found_by_find=$(sh -c "$FIND_EXT" | wc -l)
found_by_find_case=$(sh -c "$FIND_EXT_CASE" | wc -l)
found_by_cli=$(count_cli scan --ext --dir "$TREE")
echo "Extension matches: quillo-cli $found_by_cli, find -iname $found_by_find, find -name $found_by_find_case"
[ "$found_by_cli" -eq "$found_by_find" ] && [ "$found_by_cli" -eq "$found_by_find_case" ] ||
  { echo "they disagree" >&2; exit 1; }

hf() { hyperfine --style basic --runs "$RUNS" "$@"; }

hf --warmup 1 --export-json "$RESULTS/ext.json" \
  -n "quillo-cli scan --ext" "$CLI scan --ext --dir $TREE" \
  -n "find -name" "$FIND_EXT_CASE" \
  -n "find -iname" "$FIND_EXT"
hf --warmup 1 --export-json "$RESULTS/ext_list.json" \
  -n "quillo-cli scan --ext --list" "$CLI scan --ext --dir $TREE --list" \
  -n "find -iname" "$FIND_EXT"
hf --warmup 1 --export-json "$RESULTS/category.json" \
  -n "quillo-cli scan --categories 0" "TMPDIR=$TREE $CLI scan --categories 0" \
  -n "find -printf" "find $TREE -printf '%s %A@\\n'"
hf --export-json "$RESULTS/clean.json" \
  --prepare "rm -rf $CLEAN && $MAKE_TREE $CLEAN $CLEAN_FILES 1" \
  -n "quillo-cli clean" "$CLI clean --yes --ext --dir $CLEAN --ext-entry .tmp" \
  -n "find -delete" "find $CLEAN -type f -delete"
rm -rf "$CLEAN"

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
PEAK=$(peak_kb "$CLI" scan --ext --dir "$TREE")
BASE=$(peak_kb "$CLI" scan --ext --dir "$EMPTY")

python3 - "$RESULTS" "$PEAK" "$BASE" "$found_by_cli" <<'PY'
import json, os, sys
results, peak, base, found = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
# (name, results file, index of the reference in it, target ratio)
rows = [("extension scan vs find -name", "ext.json", 1, 1.0),
        ("extension scan vs find -iname (same matching)", "ext.json", 2, 1.0),
        ("extension scan, every path printed, vs find -iname", "ext_list.json", 1, None),
        ("temporary-files category vs find -printf", "category.json", 1, 1.1),
        ("clean vs find -delete", "clean.json", 1, 2.0)]
print()
print("| benchmark | quillo-cli (s) | reference (s) | ratio | target |")
print("|---|---|---|---|---|")
for name, file, reference, target in rows:
    data = json.load(open(os.path.join(results, file)))["results"]
    ours, ref = data[0], data[reference]
    ratio = ours["mean"] / ref["mean"]
    verdict = "-" if target is None else f"<= {target:.1f} {'met' if ratio <= target else 'MISSED'}"
    print(f"| {name} | {ours['mean']:.3f} ± {ours['stddev']:.3f} | {ref['mean']:.3f} ± {ref['stddev']:.3f} "
          f"| {ratio:.2f} | {verdict} |")
per100k = (peak - base) * 100000 / max(found, 1)
print()
print(f"Extension scan peak memory: {peak / 1024:.1f} MiB for {found} results "
      f"(empty scan {base / 1024:.1f} MiB): {per100k / 1024:.1f} MiB per 100 000 results")
PY
