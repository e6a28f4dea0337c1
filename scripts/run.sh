#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quillora on its default
# per-user data folder (~/.local/share/Quillora/Data/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/bin/Quillora
