/*
 * Finds or makes the diary row for a day in up to three tries. It looks among the rows held, then
 * counts matching rows in the whole table with a separate query on the same connection and selects
 * all rows again, and only then appends a row.
 */
#include "records/diary/DiaryDayRow.h"

#include "platform/data/Dataset.h"
#include "records/selection/DiarySelection.h"

bool DiaryDayRow::onDate(Dataset& diary, const QDate& date)
{
    diary.Locate(QStringLiteral("Date"), date);
    // The result of Locate is not used; the row's own date decides, and an empty dataset counts as
    // no match.
    return !diary.IsEmpty() && diary.FieldByName(QStringLiteral("Date")).AsDate() == date;
}

bool DiaryDayRow::inTable(Dataset& diary, const QDate& date)
{
    Dataset probe(diary.connection());
    probe.setSQL(QStringLiteral("SELECT COUNT(*) AS N FROM \"Diary\" WHERE \"Date\" = :d"));
    probe.setParam(QStringLiteral("d"), date);
    probe.open();
    // The count runs against the table itself, so it also sees rows that the current selection has
    // left out.
    return probe.FieldByName(QStringLiteral("N")).AsInteger() > 0;
}

void DiaryDayRow::Show(Dataset& diary, const QDate& date)
{
    if (onDate(diary, date))
        return;
    if (inTable(diary, date)) {
        ApplySelection(diary, DiarySelection::all());
        if (onDate(diary, date))
            return;
    }
    diary.Append();
    diary.FieldByName(QStringLiteral("Date")).setAsDate(date);
    diary.Post();
}
