#!/usr/bin/env bash
# Quillo's start against a bare toolkit window of the same size, on one
# private X server with a window manager, started alternately, BENCH_RUNS
# (15) times each: the time from the start to the window mapped and painted
# (start_probe reads a block of its pixels back every millisecond until it
# shows what the settled window shows there), and the CPU time the program
# used until then. Quillo runs in English from a private program folder with
# private user folders; each start is ended (SIGTERM) and reaped before the
# next one.
#
# Usage: bench/start_bench.sh [BUILD_DIR]   (an optimised build with the
# benchmarks: bench/run.sh makes one)
# Environment: BENCH_RUNS (15), BENCH_ROOT (where the work folder goes).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${ZUN_WM_SESSION:-}" ]; then
  ZUN_WM_TIMEOUT=${ZUN_WM_TIMEOUT:-900} exec tests/widgets_wm/run_with_window_manager.sh "$0" "$@"
fi
BUILD_DIR=${1:-build-bench}
case $BUILD_DIR in /*) ;; *) BUILD_DIR=$PWD/$BUILD_DIR ;; esac
QUILLO=$BUILD_DIR/bin/Quillo
BARE=$BUILD_DIR/bench/bare_window
PROBE=$BUILD_DIR/bench/start_probe
RUNS=${BENCH_RUNS:-15}
for tool in "$QUILLO" "$BARE" "$PROBE"; do
  [ -x "$tool" ] || { echo "missing $tool: build $BUILD_DIR with the benchmarks first" >&2; exit 1; }
done

WORK=$(mktemp -d "${BENCH_ROOT:-${TMPDIR:-/tmp}}/quillo-start-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
# A program folder of its own (the binary, its packs and pictures), in
# English, and private user folders: nothing of the machine's own settings.
PROG=$WORK/prog
mkdir -p "$PROG/Config" "$WORK/tmp" "$WORK/cache" "$WORK/home" "$WORK/data" "$WORK/config" "$WORK/run"
cp "$QUILLO" "$PROG/"
cp -r "$BUILD_DIR/bin/Langs" "$BUILD_DIR/bin/art" "$PROG/"
printf '[General]\r\nLanguageID=1033\r\n' >"$PROG/Config/Config.ini"
chmod 700 "$WORK/run"
export TMPDIR=$WORK/tmp XDG_CACHE_HOME=$WORK/cache HOME=$WORK/home XDG_DATA_HOME=$WORK/data
export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/run LANG=C.UTF-8 LC_ALL=C.UTF-8

# The block the probe watches: in the lower part of the window, clear of the
# question Quillo asks in its middle once it is up.
SIZE=(780 585 390 520)
declare -A COMMAND=([quillo]="$PROG/Quillo" [bare]="$BARE")
declare -A HASH
# A first start of each settles the caches and gives the block's painted look.
for side in quillo bare; do
  line=$("$PROBE" "${SIZE[@]}" -- ${COMMAND[$side]})
  HASH[$side]=${line##*hash=}
done
[ "${HASH[quillo]}" != "${HASH[bare]}" ] || { echo "both windows look the same at the probe's block" >&2; exit 1; }

: >"$WORK/samples"
for _ in $(seq "$RUNS"); do
  for side in quillo bare; do
    line=$("$PROBE" --expect "${HASH[$side]}" "${SIZE[@]}" -- ${COMMAND[$side]})
    echo "$side $line" >>"$WORK/samples"
  done
done
# Every Quillo start must have ended: a copy left running would make the
# next start hand over to it instead of showing a window.
if pgrep -f "^$PROG/Quillo" >/dev/null; then
  echo "a Quillo start is still running" >&2
  exit 1
fi

python3 - "$WORK/samples" "$RUNS" "$(cut -d, -f1 /proc/loadavg 2>/dev/null || uptime)" <<'PY'
import statistics, sys
samples = {"quillo": [], "bare": []}
for line in open(sys.argv[1]):
    side, *fields = line.split()
    values = dict(field.split("=") for field in fields)
    samples[side].append((float(values["paint_ms"]), float(values["cpu_ms"]), float(values["map_ms"])))
runs = int(sys.argv[2])
for side, values in samples.items():
    if len(values) != runs:
        sys.exit(f"{side}: {len(values)} samples, expected {runs}")
median = {side: [statistics.median(v[i] for v in values) for i in range(3)] for side, values in samples.items()}
(q_wall, q_cpu, q_map), (b_wall, b_cpu, b_map) = median["quillo"], median["bare"]
wall_ratio, cpu_ratio = q_wall / b_wall, q_cpu / b_cpu
print(f"Medians of {runs} alternating starts (load {sys.argv[3].split()[0]}): mapped at {q_map:.0f} / {b_map:.0f} ms")
print("| work | reference | ours (median s) | reference (median s) | wall ratio | CPU ratio | goal | met/MISSED |")
print("|---|---|---|---|---|---|---|---|")
print(f"| Quillo, start to its first painted main window | a bare toolkit window of the same size "
      f"| {q_wall / 1000:.3f} | {b_wall / 1000:.3f} | {wall_ratio:.2f} | {cpu_ratio:.2f} "
      f"| <= 1.15 | {'met' if wall_ratio <= 1.15 else 'MISSED'} |")
print(f"CPU until painted (median): Quillo {q_cpu:.0f} ms, bare window {b_cpu:.0f} ms")
PY
