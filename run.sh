#!/usr/bin/env bash
# Installs what is missing, builds, and starts Brindlewick on the farm folder
# ($BRINDLEWICK_HOME, else ~/.local/share/Brindlewick).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/setup.sh"
exec "$BUILD_DIR/brindlewick" "$@"
