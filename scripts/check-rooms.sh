#!/usr/bin/env bash
# Lists which rooms of src/ include which (a room is a folder of src/ two
# levels deep, such as records/clients or platform/data, or one level where a
# folder has no rooms of its own, such as mainform), and fails when
#  - a record page's header is included in src/ from outside src/mainform and
#    the page's own room: pages act on each other, and reports read them,
#    through the links and views the main window wires (tests and benchmarks
#    build pages as the main window does, so they may include them);
#  - a page's leaving code is written outside the page kit's PageExit: in
#    src/records and src/mainform, where the pages and the window that
#    composes them live, only records/pagekit/PageExit.* watches the focus
#    moving (QApplication::focusChanged, focusOutEvent, QEvent::FocusOut) or a
#    page being hidden (hideEvent, QEvent::Hide), so what a page keeps when it
#    is left is decided in one place, which each page gives its data set and
#    the controls it watches;
#  - a source file of src/, tests/ or bench/ is over 900 lines;
#  - a library that must build without widgets (widget_free below) links Qt
#    Widgets or includes a header of it. This reads the build, not the CMake
#    text: a library that links Qt6::Widgets, directly or through any library
#    it links (Qt Charts and Qt PrintSupport link it too), gets Qt Widgets'
#    compile flags (-DQT_WIDGETS_LIB and its include folder), so the
#    compile commands of the library's sources in the build's
#    compile_commands.json show it; and ninja's record of the headers each
#    object really included (ninja -t deps) shows any header of Qt Widgets,
#    Qt Charts or Qt PrintSupport reached through any chain of includes. The
#    build folder must have been built (CTest runs this after the build).
# CTest runs it as check_rooms.   scripts/check-rooms.sh [--quiet] [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
quiet=false
if [ "${1:-}" = --quiet ]; then
  quiet=true
  shift
fi
build=${1:-build}

limit=900
# The libraries that draw nothing, so that what builds on them needs no widgets.
widget_free="common platform_store platform_data platform_os shell_state"
pages="records/clients/ClientsPage.h records/diary/DiaryPage.h records/ledgers/LedgerPage.h
       records/ledgers/ExpensesPage.h records/ledgers/IncomePage.h records/office/OfficePage.h"
failures=0

# Every include between two rooms, as "from-room to-room file header".
includes=$(grep -rHoE '^#include "[^"]+"' --include='*.h' --include='*.cpp' src |
  awk -F: '
    function room(path,   parts, n) {
      n = split(path, parts, "/")
      if (n <= 2) return parts[1]            # a file directly in its area
      return parts[1] "/" parts[2]
    }
    {
      file = $1; header = $2
      sub(/^#include "/, "", header); sub(/"$/, "", header)
      if (header !~ /\//) next                # a system or Qt header
      from = room(substr(file, 5)); to = room(header)
      if (from != to) print from, to, file, header
    }')

if ! $quiet; then
  echo "Includes between rooms (count, from, to):"
  awk '{ print $1, $2 }' <<<"$includes" | sort | uniq -c | sort -k2,2 -k3,3
  echo
fi

while read -r from to file header; do
  [ -n "$header" ] || continue
  case " $pages " in *[[:space:]]"$header"[[:space:]]*) ;; *) continue ;; esac
  [ "$from" = mainform ] && continue
  echo "FAIL: $file includes the page header $header (room $from, not mainform or $to)"
  failures=$((failures + 1))
done <<<"$includes"

leaving='\bfocusChanged\b|\bfocusOutEvent\b|\bhideEvent\b|QEvent::(FocusOut|Hide)\b'
while IFS= read -r hit; do
  [ -n "$hit" ] || continue
  echo "FAIL: $hit watches the focus or the page's hiding outside records/pagekit/PageExit"
  failures=$((failures + 1))
done < <(grep -rnE --include='*.h' --include='*.cpp' "$leaving" src/records src/mainform |
  grep -v '^src/records/pagekit/PageExit\.')

while read -r lines file; do
  [ "$file" != total ] || continue
  if [ "$lines" -gt "$limit" ]; then
    echo "FAIL: $file has $lines lines (more than $limit)"
    failures=$((failures + 1))
  fi
done < <(find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 wc -l)

db=$build/compile_commands.json
if [ ! -f "$db" ] || [ ! -f "$build/build.ninja" ]; then
  echo "FAIL: $build has no compile_commands.json or build.ninja: build first (scripts/build.sh)"
  failures=$((failures + 1))
else
  for lib in $widget_free; do
    commands=$(grep '"command":' "$db" | grep -F -- "CMakeFiles/$lib.dir/" || true)
    if [ -z "$commands" ]; then
      echo "FAIL: the build compiles no source of $lib: is the library renamed? (widget_free in $0)"
      failures=$((failures + 1))
      continue
    fi
    flagged=$(grep -E -- '-DQT_WIDGETS_LIB|/QtWidgets( |$)' <<<"$commands" | grep -oE -- '-c [^ "]+' | cut -c4- || true)
    if [ -n "$flagged" ]; then
      echo "FAIL: $lib links Qt Widgets: $(wc -l <<<"$flagged") of its sources compile with its flags, such as $(head -1 <<<"$flagged")"
      failures=$((failures + 1))
    fi
    objects=$(grep -oE -- "-o [^ ]*CMakeFiles/$lib\.dir/[^ ]+\.o" <<<"$commands" | cut -c4-)
    while read -r object header; do
      [ -n "$header" ] || continue
      echo "FAIL: $lib includes a widget header: $object includes $header"
      failures=$((failures + 1))
    done < <(ninja -C "$build" -t deps $objects |
      awk '/^[^ ]/ { object = $1; sub(/:$/, "", object); seen = 0 }
           /\/(QtWidgets|QtCharts|QtPrintSupport)\// && !seen { print object, $1; seen = 1 }')
  done
fi

if [ "$failures" -gt 0 ]; then
  echo "check-rooms: $failures failure(s)"
  exit 1
fi
echo "check-rooms: every page header stays in its room and the main window; pages leave through PageExit only;" \
  "no source file over $limit lines; no widgets in $widget_free"
