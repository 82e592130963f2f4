#!/usr/bin/env bash
# Installs what is missing, builds, checks that each file compiles on its
# own, and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/setup.sh"
# A batched build hides a file that compiles only after the others of its
# batch: each is checked alone too.
python3 "$here/compile_alone.py" "$BUILD_DIR" "${BUILD_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "${BUILD_JOBS:-$(nproc)}" "$@"
