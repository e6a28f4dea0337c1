#!/usr/bin/env bash
# Installs what is missing, builds the two programs (not the tests), and starts Quillora on its default
# per-user data folder (~/.local/share/Quillora/Data/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh Quillora Novolift
exec build/bin/Quillora
