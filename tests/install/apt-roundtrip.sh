#!/usr/bin/env bash
# Installs the Debian package that scripts/package.sh built with apt, checks
# that its menu entry validates, that Quillora starts from it and that a
# template the user saves is kept in their own folder (the start and owner
# steps of check-installed.sh, as an ordinary user), then removes the package
# and checks that nothing of it is left and that the user's data folder is as
# the run left it. Needs root and apt, and changes the system: CI runs it.
#   tests/install/apt-roundtrip.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
say() { echo "apt-roundtrip: $*"; }
[ "$(id -u)" -eq 0 ] || { say "skipped: not root, so no package is installed here"; exit 0; }
command -v apt-get >/dev/null || { say "skipped: apt-get is not installed"; exit 0; }
debs=("$build"/package/quillora_*.deb)
[ -f "${debs[0]}" ] || { say "skipped: no package was built (see scripts/package.sh)"; exit 0; }
if dpkg-query -W -f='${Status}' quillora 2>/dev/null | grep -q "install ok installed"; then
  say "quillora is already installed on this system; not touching it"
  exit 1
fi

home=$(mktemp -d)
chmod 755 "$home"
# A failed check still takes the package away again.
trap 'rm -rf "$home"; DEBIAN_FRONTEND=noninteractive apt-get purge -y quillora >/dev/null 2>&1 || true' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${debs[0]}" >/dev/null
entry=/usr/share/applications/example.corvane.Quillora.desktop
[ -f "$entry" ] || { say "no menu entry $entry"; exit 1; }
desktop-file-validate "$entry"
CHECK_HOME="$home/user" tests/install/check-installed.sh start "$build" "$PWD" "" /usr
CHECK_HOME="$home/owner" tests/install/check-installed.sh owner "$build" "$PWD" "" /usr
data="$home/user/.local/share/Quillora/Data"
before=$(cd "$data" && find . -type f -exec sha256sum {} + | sort)

DEBIAN_FRONTEND=noninteractive apt-get purge -y quillora >/dev/null
if dpkg-query -W -f='${Status}' quillora 2>/dev/null | grep -q "installed"; then
  say "quillora is still installed after its removal"
  exit 1
fi
for left in /usr/lib/quillora /usr/bin/quillora /usr/bin/novolift "$entry"; do
  [ ! -e "$left" ] && [ ! -L "$left" ] || { say "$left is left after the removal"; exit 1; }
done
[ "$(cd "$data" && find . -type f -exec sha256sum {} + | sort)" = "$before" ] ||
  { say "the removal changed the user's data folder"; exit 1; }
say "installed, started, removed; the user's data folder is as the run left it"
