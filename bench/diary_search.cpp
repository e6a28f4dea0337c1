// A diary text search over ten years of notes (3,650 days): the search from
// the first day (DiarySearch::SearchFromStart) for a text that only the last
// day holds, so the walk examines every note line by line and ends on that
// day. The note memo is bound to the query as on the Diary page, so it loads
// every note the walk passes; the one-second hold of a hit is taken out
// through the search's pause seam. Reference: QString::indexOf over the
// same note texts held in memory.
//
//   bench_diary_search [--smoke]

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "common/AppError.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/ui/db/DBMemo.h"
#include "records/diary/DiarySearch.h"
#include "shell/AppState.h"
#include "support/BenchMain.h"
#include "support/BooksGenerator.h"
#include "support/PeakMemory.h"
#include "support/PrintLine.h"
#include "support/QuietDialogs.h"
#include "support/Timing.h"

namespace {

const QString Sought = "Quokka sighting";

// The search prompt answered with the text sought, as a user would; any
// other dialog still goes to stderr.
class SearchAnswer : public QuietDialogs {
public:
    QString InputBox(const QString&, const QString&, const QString&) override { return Sought; }
};

void measure(const BenchArguments& arguments)
{
    const BooksSize size = arguments.books();
    const int runs = arguments.runs(9);

    QTemporaryDir folder;
    if (!folder.isValid())
        throw AppError("No temporary folder: " + folder.errorString());
    const QString path = folder.filePath("Quillora.db");
    BooksGenerator(size).write(path);

    Connection connection;
    connection.open(path);
    connection.execute("UPDATE Diary SET Day = Day || char(13, 10) || '" + Sought +
                       "' WHERE Date = (SELECT MAX(Date) FROM Diary)");
    Dataset diary(connection);
    diary.setName("Diary");
    diary.setKeyFields("Date");
    diary.setSQL(AppState::DiarySQL);
    diary.open();
    DBMemo memo;
    memo.setDataset(&diary);
    memo.setFieldName("Day");
    const int days = diary.heldRowCount();

    SearchAnswer dialogs;
    QString lastSearchText;
    int hits = 0;
    const DiaryView view{[&](const NoteHit&) { ++hits; }, [] {},
                         [&](const QDate& date) { diary.Locate("Date", date); }, [] {}};
    int searchPending = 0;
    DiarySearch search(diary, dialogs, lastSearchText, searchPending, view);
    const Timing walk = Timing::measure(
        runs, [&] { search.SearchFromStart(); }, [&] { hits = 0; });
    if (hits != 1 || diary.RecNo() != days || dialogs.shown() != 0)
        throw AppError(QString("The search found %1 hits, ended on day %2 of %3 and showed %4 messages.")
                           .arg(hits)
                           .arg(diary.RecNo())
                           .arg(days)
                           .arg(dialogs.shown()));

    QStringList notes;
    const int day = diary.fieldIndex("Day");
    for (int row = 0; row < days; ++row)
        notes << diary.heldText(row, day);
    int found = 0;
    const Timing bare = Timing::measure(runs, [&] {
        found = 0;
        for (const QString& note : notes)
            if (note.indexOf(Sought) >= 0)
                ++found;
    });
    if (found != 1)
        throw AppError(QString("The reference found %1 notes.").arg(found));

    PrintLine(stdout, Timing::line(QString("diary search from the first day (%1 days)").arg(days),
                                   walk.medianMs, bare.medianMs));
    PrintLine(stdout, QString("peak memory %1 MB").arg(PeakResidentMegabytes(), 0, 'f', 0));
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QApplication>(argc, argv, "bench_diary_search", measure);
}
