#!/usr/bin/env bash
# Installs what is missing, builds, and starts Brindlewick on the farm folder
# ($BRINDLEWICK_HOME, else ~/.local/share/Brindlewick).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# Only the three programs: the tests are built by test.sh.
BUILD_TARGETS="brindlewick wicktray brindlewick-screensaver"
source "$here/setup.sh"
exec "$BUILD_DIR/brindlewick" "$@"
