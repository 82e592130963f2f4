#!/usr/bin/env bash
# Builds the benchmark when needed, makes the farms of the scales asked for
# once (kept in $BENCH_FARMS, /tmp/brindlewick-bench unless set) and prints
# the figures on an empty farm and on each.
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

[ -f "$build/build.ninja" ] \
  || cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build" --target farm-generator farm-bench >/dev/null

mkdir -p "$farms"
# The empty farm is made anew each time; the big ones are kept, made in a
# side folder first so that a failed generation leaves nothing half-filled.
rm -rf "$farms/empty" "$farms"/*.partial
"$build/farm-generator" "$farms/empty" 0 >/dev/null
for scale in "${scaleList[@]}"; do
  if [ ! -d "$farms/scale$scale" ]; then
    "$build/farm-generator" "$farms/scale$scale.partial" "$scale"
    mv "$farms/scale$scale.partial" "$farms/scale$scale"
  fi
done

# The benchmark's program starts touch neither the desktop nor the login.
export XDG_CONFIG_HOME="$farms/config" QT_QPA_PLATFORM=offscreen
for farm in empty "${scaleList[@]/#/scale}"; do
  "$build/farm-bench" "$farms/$farm" "$runs"
done
