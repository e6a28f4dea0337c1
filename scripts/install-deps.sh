#!/usr/bin/env bash
# Installs the Debian packages that building, running, testing and packaging need.
# Runs as root, or through sudo when it is there.
#   scripts/install-deps.sh [--with-clang]
# --with-clang adds clang, for the second build that scripts/test.sh makes
# when asked (CI asks).
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config ccache
          qt6-base-dev qt6-charts-dev libqt6opengl6-dev
          libsqlite3-dev libjpeg-dev zlib1g-dev libcurl4-openssl-dev libsodium-dev
          libgtest-dev fonts-dejavu-core fonts-liberation2 xvfb xauth poppler-utils
          desktop-file-utils appstream dpkg-dev file)
[ "${1:-}" = --with-clang ] && packages+=(clang)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# A run stopped half way through an install leaves dpkg asking to be finished
# before anything else is installed (CI's package round trip included).
[ -z "$(dpkg --audit 2>/dev/null)" ] || $sudo dpkg --configure -a
[ ${#missing[@]} -eq 0 ] && exit 0
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
