#!/usr/bin/env bash
# Installs what Brindlewick needs on a Debian machine and builds it.
# Sourced by run.sh and test.sh; BUILD_DIR names the build folder and
# BUILD_TARGETS what to build (all when empty).
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6sql6-sqlite libgl-dev
  libkainjow-mustache-dev libxlsxwriter-dev
  xvfb xauth poppler-utils unzip fonts-dejavu-core
  python3 libfinance-qif-perl
)

missing_packages() {
  local p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

install_missing() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing the missing packages: $missing"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

build() {
  local src launcher=() targets=()
  src="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  BUILD_DIR="${BUILD_DIR:-$src/build}"
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
  echo "Configuring the build in $BUILD_DIR"
  cmake -S "$src" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" >/dev/null
  echo "Building ${BUILD_TARGETS:-everything}"
  cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${targets[@]}"
}

install_missing
build
