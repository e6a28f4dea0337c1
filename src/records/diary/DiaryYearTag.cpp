#include "records/diary/DiaryYearTag.h"

#include "platform/data/ControlsDisabler.h"
#include "platform/data/Dataset.h"
#include "platform/data/RowWalk.h"
#include "platform/os/BusyCursor.h"
#include "records/pagekit/RowTag.h"

QDate DiaryYearTag::Run(Dataset& diary, const QDate& from)
{
    const BusyCursor busy;
    const ControlsDisabler still(diary);
    QDate first;
    // The rows are in date order, so the first one on or after the start day
    // opens the window; the walk posts all its rows in one transaction.
    RowWalk::Run(diary, [&](Dataset& row) {
        const QDate date = row.FieldByName(QStringLiteral("Date")).AsDate();
        if (!first.isValid() && date >= from)
            first = date;
        if (!first.isValid() || date < first || date >= first.addDays(kDays))
            return;
        RowTag::Mark(row);
    });
    return first;
}
