#!/usr/bin/env bash
# Builds and runs every test headless. HOME, the XDG folders and the runtime
# folder point into a fresh temporary folder, so no test touches a real
# user's files.
#   scripts/test.sh [--with-clang] [ctest options...]
# --with-clang (CI passes it) also builds the programs, libraries and test
# programs with clang into build-clang, so the code keeps to the language
# rather than to one compiler's reading of it. Its tests are the same as the
# gcc build's, so they are built, not run a second time.
set -euo pipefail
cd "$(dirname "$0")/.."
with_clang=false
if [ "${1:-}" = --with-clang ]; then
  with_clang=true
  shift
fi
scripts/build.sh

# Before HOME moves into the sandbox, so both builds use the compiler cache.
if $with_clang; then
  command -v clang++ >/dev/null || { echo "test.sh: --with-clang, but clang++ is not installed" >&2; exit 1; }
  BUILD_DIR=build-clang CXX=clang++ CMAKE_ARGS="-DQUILLORA_BENCH=OFF" scripts/build.sh
fi

sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/runtime" && chmod 700 "$sandbox/runtime"
export HOME="$sandbox" XDG_DATA_HOME="$sandbox/.local/share" XDG_CONFIG_HOME="$sandbox/.config" \
       XDG_CACHE_HOME="$sandbox/.cache" XDG_RUNTIME_DIR="$sandbox/runtime" QT_QPA_PLATFORM=offscreen
# CTest runs a test program's suite in one process and names the suites that
# failed; the failing tests themselves are named again here, at the end.
status=0
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300 "$@" || status=$?
if [ "$status" != 0 ] && [ -f build/Testing/Temporary/LastTest.log ]; then
  echo "Failing tests (a crashed suite names only its last test started, above):"
  grep -aoE '^\[  FAILED  \] [^ ,]+\.[^ ,]+' build/Testing/Temporary/LastTest.log | sort -u | sed 's/^\[  FAILED  \] /  /' || true
fi
exit "$status"
