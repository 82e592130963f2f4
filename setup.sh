#!/usr/bin/env bash
# Installs what Brindlewick needs on a Debian machine and builds it.
# Sourced by run.sh and test.sh; BUILD_DIR names the build folder and
# BUILD_TARGETS what to build (all when empty).
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6sql6-sqlite libsqlite3-dev libgl-dev
  libkainjow-mustache-dev libxlsxwriter-dev libxcb1-dev
  xvfb xauth poppler-utils unzip fonts-dejavu-core
  python3 libfinance-qif-perl
)
# Installed where the distribution has them: the build goes faster with them
# (a compiler cache, a faster linker) and works without.
OPTIONAL_PACKAGES=(ccache lld)

missing_packages() {
  local p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

missing_optional_packages() {
  local p
  for p in "${OPTIONAL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' && continue
    apt-cache show "$p" >/dev/null 2>&1 && echo "$p"
  done
  return 0
}

install_missing() {
  local missing sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  missing=$(missing_packages)
  if [ -n "$missing" ]; then
    echo "Installing the missing packages: $missing"
    $sudo apt-get update -qq
  fi
  # After the update, so that a fresh machine's package lists know them.
  missing="$missing $(missing_optional_packages)"
  [ -z "${missing// /}" ] && return 0
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

build() {
  local src launcher=() targets=()
  src="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  BUILD_DIR="${BUILD_DIR:-$src/build}"
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Files compiled with a precompiled header are cached only with these.
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  fi
  for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
  echo "Configuring the build in $BUILD_DIR"
  # A Release build is optimised but carries no debug information, which
  # would more than double what the build costs; the libraries' files are
  # compiled a batch at a time (UNITY_BUILD=OFF compiles each on its own).
  cmake -S "$src" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
    -DCMAKE_UNITY_BUILD="${UNITY_BUILD:-ON}" "${launcher[@]}" >/dev/null
  echo "Building ${BUILD_TARGETS:-everything}"
  cmake --build "$BUILD_DIR" --parallel "${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
}

install_missing
build
