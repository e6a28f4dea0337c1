// The record pages' notes and correction tools on a business's whole books
// (100,000 expense rows), with the Expenses page built as in the main
// window:
//  - the notes search from the first row for a text no note holds, so the
//    walk examines every row (each row's summary check included) and ends on
//    the last one after its message; reference: QString::contains over the
//    same notes held in memory;
//  - the grouping listing (ListExpBtn): the "All" selection in listing
//    order, the walk, the help window shown (it closes itself) and the
//    page's own selection again; reference: the two selections alone;
//  - Modify Records changing one category that about a tenth of the rows
//    hold; each run puts the old value back first, untimed; reference: the
//    same walk over every row changing nothing.
//
//   bench_notes_tools [--smoke]

#include <QApplication>
#include <QHash>
#include <QTimer>
#include <chrono>

#include "common/AppError.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/fixer/ModifyRecords.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"
#include "shell/windows/TMsgForm.h"
#include "support/BenchMain.h"
#include "support/BenchServices.h"
#include "support/LedgerPages.h"
#include "support/OpenedBooks.h"
#include "support/PeakMemory.h"
#include "support/PrintLine.h"
#include "support/Timing.h"

namespace {

// Closes every help window as soon as it shows, counting them.
class CloseHelpWhenShown : public QObject {
public:
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* form = qobject_cast<TMsgForm*>(watched)) {
                ++shown;
                QTimer::singleShot(0, form, &QWidget::close);
            }
        return QObject::eventFilter(watched, event);
    }
};

// How many held rows have `cat` as their category.
int RowsHolding(Dataset& rows, const QString& cat)
{
    const int field = rows.fieldIndex("Cat");
    int count = 0;
    for (int row = 0; row < rows.heldRowCount(); ++row)
        count += rows.heldText(row, field) == cat ? 1 : 0;
    return count;
}

// The category held by the number of rows nearest to `wanted`.
QString CategoryNear(Dataset& rows, int wanted, int& held)
{
    QHash<QString, int> counts;
    const int cat = rows.fieldIndex("Cat");
    for (int row = 0; row < rows.heldRowCount(); ++row)
        ++counts[rows.heldText(row, cat)];
    QString best;
    held = -1;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (!it.key().isEmpty() && (held < 0 || std::abs(it.value() - wanted) < std::abs(held - wanted))) {
            best = it.key();
            held = it.value();
        }
    return best;
}

void measure(const BenchArguments& arguments)
{
    const int runs = arguments.runs(7);
    BenchServices services;
    AppState state(FixedPaths::From(services.paths));
    const BooksSize size = arguments.books();
    OpenedBooks::Generate(state, services, size);
    // The help window paints itself with the colour scheme.
    OpenedBooks::UseSchemeColours(state.settings);

    LedgerPages ledgers(state, services);
    ExpensesPage* expenses = ledgers.expenses;
    expenses->AllExpensesBtnClick();
    Dataset& expend = state.Expend;
    if (expend.RecordCount() != size.expenses)
        throw AppError("The page does not hold the whole books.");

    // Notes search without a hit: one message per run, on the last row.
    state.LastSearchText = "no note holds this";
    const Timing search = Timing::measure(runs, [&] { expenses->ExpNoteSrchBtn->click(); });
    if (expend.RecNo() != size.expenses || services.quiet().shown() != runs * 2)
        throw AppError("The search did not end on the last row after its message.");
    QStringList notes;
    const int notesField = expend.fieldIndex("Notes");
    for (int row = 0; row < expend.heldRowCount(); ++row)
        notes << expend.heldText(row, notesField);
    int found = 0;
    const Timing bare = Timing::measure(runs, [&] {
        found = 0;
        for (const QString& note : notes)
            found += note.contains(state.LastSearchText) ? 1 : 0;
    });
    if (found != 0)
        throw AppError("The reference found the text.");
    PrintLine(
        stdout,
        Timing::line(
            QString("notes search without a hit, %1 expense rows (target: under 300 ms)").arg(size.expenses),
            search.medianMs, bare.medianMs));

    // The listing, both selections included.
    CloseHelpWhenShown closer;
    qApp->installEventFilter(&closer);
    const Timing listing = Timing::measure(runs, [&] { expenses->ListExpBtn->click(); });
    qApp->removeEventFilter(&closer);
    if (closer.shown != listing.runs || !state.HelpText.startsWith("Expense Grouping :"))
        throw AppError("The listing was not shown once per run.");
    const Timing selections = Timing::measure(runs, [&] {
        expenses->ExpendSelChange();
        expenses->ExpendSelChange();
    });
    PrintLine(stdout, Timing::line("Expenses listing, both selections included (target: under 1,000 ms)",
                                   listing.medianMs, selections.medianMs));

    // Modify Records on about a tenth of the rows.
    int held = 0;
    const QString category = CategoryNear(expend, size.expenses / 10, held);
    // Short enough for the column (Cat holds 12 characters, and a longer
    // text would be cut, so putting the old value back would find nothing).
    const QString changed = "Tidied";
    if (RowsHolding(expend, changed) != 0)
        throw AppError("A category is already named as the changed one.");
    state.ModifyTable = "Expend";
    state.ModifyField = "Cat";
    const int messagesBefore = services.quiet().shown();
    const Timing modify = Timing::measure(
        runs,
        [&] {
            state.settings.FindStr = category;
            state.settings.ReplaceStr = changed;
            ModifyRecords(state, services.dlg()).Run();
        },
        [&] {
            state.settings.FindStr = changed;
            state.settings.ReplaceStr = category;
            ModifyRecords(state, services.dlg()).Run();
            if (RowsHolding(expend, category) != held)
                throw AppError("The category was not put back before the run.");
        });
    if (RowsHolding(expend, changed) != held)
        throw AppError("Modify Records did not change every row of the category.");
    state.settings.FindStr = "no category is this";
    const Timing none = Timing::measure(runs, [&] { ModifyRecords(state, services.dlg()).Run(); });
    if (services.quiet().shown() != messagesBefore + 3 * modify.runs)
        throw AppError("Modify Records did not report once per run.");
    PrintLine(stdout, Timing::line(QString("Modify Records, %1 of %2 rows changed (target: under 2,000 ms)")
                                       .arg(held)
                                       .arg(size.expenses),
                                   modify.medianMs, none.medianMs));
    PrintLine(stdout, QString("peak memory %1 MB").arg(PeakResidentMegabytes(), 0, 'f', 0));
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QApplication>(argc, argv, "bench_notes_tools", measure);
}
