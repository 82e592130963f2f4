#!/usr/bin/env bash
# Builds the benchmark when needed, makes the scale-1 and scale-5 farms once
# (kept in $BENCH_FARMS, /tmp/brindlewick-bench unless set) and prints the
# figures on an empty farm and on both. Usage: bench/run.sh [runs per farm]
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$src/build}"
farms="${BENCH_FARMS:-${TMPDIR:-/tmp}/brindlewick-bench}"
runs="${1:-5}"

[ -f "$build/build.ninja" ] \
  || cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target farm-generator farm-bench >/dev/null

mkdir -p "$farms"
# The empty farm is made anew each time; the big ones are kept, made in a
# side folder first so that a failed generation leaves nothing half-filled.
rm -rf "$farms/empty" "$farms"/*.partial
"$build/farm-generator" "$farms/empty" 0 >/dev/null
for scale in 1 5; do
  if [ ! -d "$farms/scale$scale" ]; then
    "$build/farm-generator" "$farms/scale$scale.partial" "$scale"
    mv "$farms/scale$scale.partial" "$farms/scale$scale"
  fi
done

# The benchmark's program starts touch neither the desktop nor the login.
export XDG_CONFIG_HOME="$farms/config" QT_QPA_PLATFORM=offscreen
for farm in empty scale1 scale5; do
  "$build/farm-bench" "$farms/$farm" "$runs"
done
