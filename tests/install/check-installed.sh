#!/usr/bin/env bash
# Checks the installed form, one step per call (the CTest cases of this folder):
#   check-installed.sh install|layout|entries|start|owner|remove  <build dir> <source dir> <DESTDIR> <prefix>
# install: `cmake --install` of the build into DESTDIR under the prefix. As
#          root, the steps run the program as an ordinary user, who may not
#          reach into the build (a checkout under /root): the install then
#          goes into a temporary folder open to others, and DESTDIR becomes a
#          link to it.
# layout:  the program folder, the launchers and the icons.
# entries: the desktop entries and the AppStream metadata validate.
# start:   the installed Quillora, started from its desktop entry's command line
#          and working folder on a fresh HOME, offscreen, shows its window,
#          makes the books, finds a report template, Novolift and the Letters
#          folder (the probe in InstalledProbe.cpp drives it), and closes.
# owner:   the program folder closed to its user: a template saved from the
#          designer goes into the user's own folder, without a question, and
#          the next run of the report and a restarted program load it; once
#          that copy is deleted the shipped template is back.
# remove:  removes what install made.
# Exit code 77 means skipped (a tool the step needs is not installed, or an
# ordinary user cannot reach the installed program).
set -euo pipefail
step=$1 build=$2 source=$3 dest=$4 prefix=$5
given=$dest
# The folder the install really went into (the link's target).
if [ -n "$dest" ] && [ -L "$dest" ]; then dest=$(readlink -f "$dest"); fi
root="$dest$prefix"
program="$root/lib/quillora"
fail() { echo "check-installed: $*" >&2; exit 1; }
skip() { echo "check-installed: skipped: $*"; exit 77; }

# The value of a key of a desktop entry's main group.
entry_value() { sed -n "s/^$2=//p" "$1" | head -1; }

png_size() { # width x height from the PNG header
  local bytes
  read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(( (bytes[2] << 8) + bytes[3] ))x$(( (bytes[6] << 8) + bytes[7] ))"
}

# Runs the installed Quillora as its user would, on the HOME given, with the
# probe loaded and the probe's settings (NAME=value ...) given after the HOME;
# prints what the probe said and fails unless all its checks passed. As root
# it runs as nobody, for whom the program folder is read-only.
run_probe() {
  local home=$1 entry exec_line folder log run_as=()
  shift
  entry="$root/share/applications/example.corvane.Quillora.desktop"
  exec_line=$(entry_value "$entry" Exec)
  folder="$dest$(entry_value "$entry" Path)"
  mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
  # Where the user can read it, whatever the folders above the build.
  cp "$build/tests/install/libinstalled_probe.so" "$home/probe.so"
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$home"
    run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  chmod 755 "$home"
  log="$home/probe.log"
  (cd "$folder" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/.local/share" \
      XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" \
      QT_QPA_PLATFORM=offscreen timeout 60 "${run_as[@]}" \
      env LD_PRELOAD="$home/probe.so" "$@" "$dest$exec_line") >"$log" 2>&1 || { cat "$log"; fail "Quillora did not end normally"; }
  cat "$log"
  grep -q '^probe: all checks passed$' "$log" || fail "the probe's checks did not pass"
}

# A fresh HOME for a run, gone at the end unless CHECK_HOME names one to keep
# (the package test looks at it again after the package is removed).
fresh_home() {
  if [ -n "${CHECK_HOME:-}" ]; then
    home=$CHECK_HOME
    mkdir -p "$home"
  else
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
  fi
}

# As root the program runs as nobody: skipped, saying why, when nobody cannot
# reach the installed program.
check_reachable() {
  [ "$(id -u)" -eq 0 ] || return 0
  setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$root/lib/quillora/Quillora" ||
    skip "an ordinary user cannot reach $root/lib/quillora (a folder above it is closed to others)"
}

case $step in
install)
  rm -rf "$dest" "$given"
  if [ "$(id -u)" -eq 0 ]; then
    target=$(mktemp -d "${TMPDIR:-/tmp}/quillora-installed.XXXXXX")
    chmod 755 "$target"
    ln -s "$target" "$given"
  else
    target=$given
  fi
  DESTDIR="$target" cmake --install "$build" --prefix "$prefix" >/dev/null
  ;;

remove)
  rm -rf "$dest" "$given"
  ;;

layout)
  for p in Quillora Novolift; do
    [ -x "$program/$p" ] || fail "$program/$p is not an executable"
    launcher="$root/bin/${p,,}"
    [ "$(readlink -f "$launcher")" = "$(readlink -f "$program/$p")" ] || fail "$launcher does not start $p"
  done
  for t in "$source"/src/reports/templates/*; do
    cmp -s "$t" "$program/$(basename "$t")" || fail "$(basename "$t") is not in the program folder"
  done
  [ -f "$program/Logo.Jpg" ] && [ -f "$program/Letters/ReadMe.Txt" ] || fail "Logo.Jpg or Letters/ is missing"
  icons="$root/share/icons/hicolor"
  for id in example.corvane.Quillora example.corvane.Novolift; do
    [ -f "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon $id"
    for size in 16 22 24 32 48 64 128 256; do
      png="$icons/${size}x${size}/apps/$id.png"
      [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is not ${size}x${size}"
    done
  done
  ;;

entries)
  command -v desktop-file-validate >/dev/null || skip "desktop-file-validate (desktop-file-utils) is not installed"
  command -v appstreamcli >/dev/null || skip "appstreamcli (appstream) is not installed"
  for id in example.corvane.Quillora example.corvane.Novolift; do
    entry="$root/share/applications/$id.desktop"
    desktop-file-validate "$entry"
    [ "$(entry_value "$entry" Path)" = "$prefix/lib/quillora" ] || fail "$entry: its working folder is not the program folder"
  done
  grep -q '^Categories=Office;Finance;$' "$root/share/applications/example.corvane.Quillora.desktop" ||
    fail "Quillora's entry is not under Office and Finance"
  appstreamcli validate --no-net "$root/share/metainfo/example.corvane.Quillora.metainfo.xml"
  ;;

start)
  check_reachable
  fresh_home
  before=$(find "$program" -printf '%p %s %T@\n' | sort)
  run_probe "$home"
  data="$home/.local/share/Quillora/Data"
  [ -s "$data/Quillora.db" ] || fail "no books in $data"
  [ -f "$data/Quillora.Ini" ] || fail "the close wrote no settings file in $data"
  [ "$(find "$program" -printf '%p %s %T@\n' | sort)" = "$before" ] || fail "the run changed the program folder"
  ;;

owner)
  check_reachable
  [ "$(id -u)" -eq 0 ] || [ ! -w "$program" ] ||
    skip "the program folder can be written by this user, so it is their one program folder"
  fresh_home
  before=$(find "$program" -printf '%p %s %T@\n' | sort)
  own="$home/.local/share/Quillora"
  # The logo of the shipped to-do template stands at the left edge.
  run_probe "$home" PROBE_LOGO_LEFT=0 PROBE_MOVE_LOGO_TO=20
  grep -q '<Picture name="Picture1" left="20"' "$own/RptToDo.fr3" || fail "the saved template is not in $own"
  run_probe "$home" PROBE_LOGO_LEFT=20
  rm "$own/RptToDo.fr3"
  run_probe "$home" PROBE_LOGO_LEFT=0
  [ "$(find "$program" -printf '%p %s %T@\n' | sort)" = "$before" ] || fail "the runs changed the program folder"
  ;;

*)
  fail "unknown step $step"
  ;;
esac
