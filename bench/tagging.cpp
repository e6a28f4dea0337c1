// The tag tools and the dual-field filter of the Expenses page on a business's
// whole books (100,000 expense rows), each run as its button runs it on a page
// showing every row (the grid bound, the summary check of every row left):
//   - tag all: every row written with "y" in one walk and one transaction;
//   - clear tags: every row written empty (each run starts from all tagged);
//   - swap: every row shown, every mark reversed, the tagged rows selected
//     anew and summed;
//   - the dual filter's own work, without its two modal stages: all rows
//     shown, the two-term query on Year and Cat run with its bound patterns,
//     the rows found tagged and summed.
// Reference: the engine writing the same Tag to every row in one UPDATE.
//
//   bench_tagging [--smoke]

#include <QApplication>
#include <QComboBox>

#include "common/AppError.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/selection/SelectionPlan.h"
#include "records/tagging/DualFilter.h"
#include "shell/AppState.h"
#include "shell/books/RecordCounters.h"
#include "support/BenchMain.h"
#include "support/BenchServices.h"
#include "support/LedgerPages.h"
#include "support/OpenedBooks.h"
#include "support/PeakMemory.h"
#include "support/PrintLine.h"
#include "support/Timing.h"

namespace {

int StoredWithTag(Connection& connection, const char* tag)
{
    Statement count(connection, "SELECT count(*) FROM Expense WHERE Tag IS ?");
    count.bind(1, tag ? QVariant(tag) : QVariant());
    return count.step() ? count.columnText(0).toInt() : -1;
}

void measure(const BenchArguments& arguments)
{
    const int runs = arguments.runs(7);
    BenchServices services;
    AppState state(FixedPaths::From(services.paths));
    const BooksSize size = arguments.books();
    OpenedBooks::Generate(state, services, size);
    RecordCounters counters(state);

    LedgerPages ledgers(state, services);
    ExpensesPage* expenses = ledgers.expenses;
    expenses->ExpendCombo->setCurrentIndex(4);
    expenses->AllExpensesBtnClick();
    Dataset& expend = state.Expend;
    const int rows = expend.RecordCount();
    if (rows != size.expenses)
        throw AppError("The page does not hold the whole books.");

    const Timing tagAll = Timing::measure(runs, [&] { expenses->TagExpendBtn->click(); });
    if (StoredWithTag(state.FDCon, "y") != rows || expend.RecordCount() != rows)
        throw AppError("Tag all did not tag every row.");
    const Timing clear = Timing::measure(
        runs, [&] { expenses->ClrExpendTagsBtn->click(); }, [&] { expenses->TagExpendBtnClick(); });
    if (StoredWithTag(state.FDCon, nullptr) != rows)
        throw AppError("Clear tags left a mark.");
    const Timing swap = Timing::measure(runs, [&] { expenses->SwapExpBtn->click(); });

    const Timing filter = Timing::measure(
        runs,
        [&] {
            expenses->AllExpensesBtnClick();
            ApplySelection(expend, DualFilter::Plan(RecordPage::Expenses, "Year", "2019", "Cat", "Car"));
            expenses->TagExpendBtnClick();
            expenses->TotExpBtn->click();
        },
        [&] { expenses->ClrExpendTagsBtnClick(); });
    const int found = expend.RecordCount();
    if (found == 0 || found == rows)
        throw AppError(QString("The dual filter found %1 rows.").arg(found));

    const Timing bare = Timing::measure(runs, [&] {
        Transaction::run(state.FDCon, [&] { state.FDCon.execute("UPDATE Expense SET Tag = 'y'"); });
    });
    const auto line = [&](const QString& what, const Timing& t, const char* target) {
        PrintLine(stdout,
                  Timing::line(QString("%1 (%2 rows, target: under %3)").arg(what).arg(rows).arg(target),
                               t.medianMs, bare.medianMs));
    };
    line("tag all", tagAll, "1000 ms");
    line("clear tags", clear, "1000 ms");
    line("swap", swap, "1000 ms");
    line(QString("dual filter Year 2019 and Cat Car, %1 found").arg(found), filter, "1500 ms");
    PrintLine(stdout, QString("peak memory %1 MB").arg(PeakResidentMegabytes(), 0, 'f', 0));
    services.expectDialogs(0);
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QApplication>(argc, argv, "bench_tagging", measure);
}
