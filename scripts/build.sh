#!/usr/bin/env bash
# Configures and builds into build/ (Release; without debug information, which
# would make the build a third slower). Uses ccache when it is installed.
# BUILD_JOBS limits the parallel jobs (default: one per core); targets given
# as arguments build only those (default: everything). BUILD_DIR names another
# build folder and CMAKE_ARGS adds configure options (the compiler is the one
# CXX names when the folder is first configured).
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths inside the checkout count relative, so other checkouts share the cache.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
fi
dir=${BUILD_DIR:-build}
read -r -a extra <<<"${CMAKE_ARGS:-}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "${extra[@]}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" --parallel "${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
