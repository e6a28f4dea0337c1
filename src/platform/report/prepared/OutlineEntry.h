#pragma once

#include <QString>

// One line of a prepared report's outline: a group header as it printed and
// the page it printed on, so the preview can jump there.
struct OutlineEntry {
    int level = 0; // 0 for the outermost group, 1 for the group inside it, ...
    QString text;  // the group's condition as it read for this group
    int page = 1;  // 1-based
};
