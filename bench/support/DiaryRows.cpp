/*
 * Writes one Diary row per day from the books' first day, choosing for each day between a long
 * note and a short run of jottings, with an occasional tag.
 */
#include "support/DiaryRows.h"

#include "common/RecordSchema.h"
#include "support/BookDates.h"
#include "support/SeededRandom.h"

DiaryRows::DiaryRows(Connection& connection, SeededRandom& random)
    : random_(random), texts_(random), row_(connection, DiaryTable())
{
}

void DiaryRows::write(int days)
{
    for (int i = 0; i < days; ++i) {
        const QDate date = BookDates::firstDay().addDays(i);
        // Qt numbers Saturday 6 and Sunday 7. Weekends always get one jotting and skip the
        // long-note draw.
        const bool weekend = date.dayOfWeek() >= 6;
        QString note;
        if (!weekend && random_.percent(6))
            note = longNote();
        else
            note = texts_.note(weekend ? 1 : random_.between(2, 6));
        row_.set("Date", date);
        row_.set("Day", note);
        if (random_.percent(3))
            row_.set("Tag", QString("y"));
        row_.insert();
    }
}

// Minutes of a meeting, or a long to-do list: 2 to 8 KB.
QString DiaryRows::longNote()
{
    const int length = random_.between(2000, 8000);
    QString note = QString("Meeting at %1 with %2 %3 of %4.\n\n")
                       .arg(texts_.dayTime(), texts_.title(), texts_.surname(), texts_.company());
    // Blocks are added whole, so a note can overrun length by its last block; the trim then drops
    // the trailing blank lines.
    while (note.size() < length) {
        if (random_.percent(50)) {
            note += "To do:\n";
            for (int item = random_.between(3, 8); item > 0; --item)
                note += "- " + texts_.jotting() + "\n";
            note += "\n";
        } else {
            note += texts_.note(random_.between(4, 10)) + "\n\n";
        }
    }
    return note.trimmed();
}
