#!/usr/bin/env bash
# Builds the two programs and the Debian package of the installed form
# (build/package/quillora_<version>_<arch>.deb), its dependencies computed by
# dpkg-shlibdeps from the libraries the programs link. Without dpkg-deb (not
# a Debian system) it builds no package and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v dpkg-deb >/dev/null; then
  echo "package.sh: dpkg-deb is not installed, so no .deb is built here"
  exit 0
fi
scripts/build.sh Quillora Novolift
rm -f build/package/*.deb
cpack --config build/CPackConfig.cmake >/dev/null
ls build/package/*.deb
