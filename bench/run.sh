#!/usr/bin/env bash
# Builds the benchmark when needed, makes the farms of the scales asked for
# once, of both spreads (scaleN the benchmark's own, otherN of other
# proportions; kept in $BENCH_FARMS, /tmp/brindlewick-bench unless set),
# says how long each took to make and its size on disk, prints the figures
# on an empty farm and on each, then all farms' figures in one table, and
# last the screen saver's figures (which need no farm).
# Usage: bench/run.sh [--scales 1,5,25] [runs per farm]   (scales 1 and 5 unless given)
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$src/build}"
farms="${BENCH_FARMS:-${TMPDIR:-/tmp}/brindlewick-bench}"
scales="1,5"
if [ "${1:-}" = "--scales" ]; then
  scales="${2:?--scales needs a list such as 1,5,25}"
  shift 2
fi
runs="${1:-5}"
IFS=, read -r -a scaleList <<<"$scales"
for scale in "${scaleList[@]}"; do
  [[ "$scale" =~ ^[1-9][0-9]*$ ]] || { echo "bench/run.sh: not a scale: $scale" >&2; exit 2; }
done
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "bench/run.sh: not a number of runs: $runs" >&2; exit 2; }

[ -f "$build/build.ninja" ] \
  || cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build" --target farm-generator farm-bench saver-bench >/dev/null

# Makes the farm of that scale and spread once, in a side folder first so
# that a failed generation leaves nothing half-filled; the seconds it took
# are kept beside it.
make_farm() {
  local name="$1" scale="$2" spread="$3" started
  [ -d "$farms/$name" ] && return 0
  started=$(date +%s)
  "$build/farm-generator" "$farms/$name.partial" "$scale" "$spread"
  mv "$farms/$name.partial" "$farms/$name"
  echo $(($(date +%s) - started)) >"$farms/$name.seconds"
}

mkdir -p "$farms"
rm -rf "$farms/empty" "$farms"/*.partial
"$build/farm-generator" "$farms/empty" 0 >/dev/null
farmList=(empty)
for spread in default other; do
  for scale in "${scaleList[@]}"; do
    name="$([ "$spread" = default ] && echo scale || echo other)$scale"
    make_farm "$name" "$scale" "$spread"
    farmList+=("$name")
  done
done

echo
echo "| Farm | made in (s) | on disk |"
echo "|---|---:|---:|"
for farm in "${farmList[@]:1}"; do
  made="$(cat "$farms/$farm.seconds" 2>/dev/null || echo "not recorded")"
  echo "| $farm | $made | $(du -sh "$farms/$farm" | cut -f1) |"
done

# The benchmark's program starts touch neither the desktop nor the login.
export XDG_CONFIG_HOME="$farms/config" QT_QPA_PLATFORM=offscreen
tables="$(mktemp -d)"
trap 'rm -rf "$tables"' EXIT
for farm in "${farmList[@]}"; do
  "$build/farm-bench" "$farms/$farm" "$runs" | tee "$tables/$farm.md"
done
echo
echo "All farms, $runs runs each: medians in ms"
echo
(cd "$tables" && awk -f "$src/bench/table.awk" "${farmList[@]/%/.md}")
"$build/saver-bench" "$runs"
