#!/usr/bin/env bash
# Builds and runs every test headless. HOME, the XDG folders and the runtime
# folder point into a fresh temporary folder, so no test touches a real
# user's files.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh

# Where clang is installed, the programs, libraries and test programs are also
# built with it into build-clang, so the code keeps to the language rather
# than to one compiler's reading of it. Its tests are the same as above, so
# they are built, not run a second time. This runs before HOME moves into
# the sandbox, so both builds use the compiler cache.
if command -v clang++ >/dev/null; then
  BUILD_DIR=build-clang CXX=clang++ CMAKE_ARGS="-DQUILLORA_BENCH=OFF" scripts/build.sh
fi

sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/runtime" && chmod 700 "$sandbox/runtime"
export HOME="$sandbox" XDG_DATA_HOME="$sandbox/.local/share" XDG_CONFIG_HOME="$sandbox/.config" \
       XDG_CACHE_HOME="$sandbox/.cache" XDG_RUNTIME_DIR="$sandbox/runtime" QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"

