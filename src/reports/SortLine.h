#pragma once

#include <QString>

// The second heading line of a list report: how the page's rows were chosen
// and ordered. A grid title clicked since the last selection wins; otherwise
// the selector, its filter and the sort list say it.
class SortLine {
public:
    static QString Text(const QString& sortField, const QString& selector, const QString& filter,
                        const QString& sortList);
};
