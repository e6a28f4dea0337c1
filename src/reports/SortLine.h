#pragma once

#include <QString>

#include "records/pagekit/PageViews.h"

class ReportComponent;

// The second heading line of a list report: how the page's rows were chosen
// and ordered. A grid title clicked since the last selection wins; otherwise
// the selector, its filter and the sort list say it.
class SortLine {
public:
    static QString Text(const QString& sortField, const QString& selector, const QString& filter,
                        const QString& sortList);
    // The same from the texts the page's header shows.
    static QString Text(const QString& sortField, const HeaderTexts& header);

    // The title prints first and holds the sort line; only once it has
    // printed is a title-click sort spent. Objects inside the title raise the
    // after-print hook too, before the whole title is out, so they do not
    // count: the field is cleared after a band only.
    static void SpendAfterBand(const ReportComponent& component, QString& sortField);
};
