#!/usr/bin/env bash
# Configures and builds into build/ (Release; without debug information, which
# would make the build a third slower).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)"
