// The maintenance commands on a business's whole books (100,000 expense and
// 100,000 income rows, times the scale), each run as its hidden button runs
// it, with the Expenses and Income pages built and linked (the grids bound,
// the summary check of every row left):
//   - the duplicate Ref checks of both ledgers: the query reopened over the
//     whole table in Ref order and every neighbouring pair compared; the
//     books hold no repeated Ref, so no box is shown. Reference: the engine
//     reading the same SELECT with every column into memory;
//   - blanking zero amounts: a quarter of the expense rows hold a 0 in
//     Phone (put there untimed before each run), so a quarter are written;
//   - the category rename: every "Repairs" row holds "R&M" before each run
//     (put back untimed), so every one of them is written as "RM";
//     reference for both: the engine writing the same change in one UPDATE;
//   - the backup's database copy of the books through the online backup,
//     written beside its target and renamed. Reference: the file's bytes
//     copied (what the backup must not do to an open database).
//
//   bench_maintenance [--smoke] [--scale N]

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>

#include "common/AppError.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"
#include "records/ledgers/ExpenseFixes.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/pagekit/RefScan.h"
#include "shell/AppState.h"
#include "shell/books/DatabaseCopy.h"
#include "shell/books/RecordCounters.h"
#include "support/BareQuery.h"
#include "support/BenchMain.h"
#include "support/BenchServices.h"
#include "support/LedgerPages.h"
#include "support/OpenedBooks.h"
#include "support/PeakMemory.h"
#include "support/PrintLine.h"
#include "support/Timing.h"

namespace {

int StoredCount(Connection& connection, const QString& where)
{
    Statement count(connection, "SELECT count(*) FROM Expense WHERE " + where);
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
    IncomePage* income = ledgers.income;
    expenses->ExpendCombo->setCurrentIndex(4); // the five-field sort, as at start
    const auto showAllExpenses = [expenses] { expenses->AllExpensesBtnClick(); };
    showAllExpenses();
    income->IncomeCombo->setCurrentIndex(4);
    income->AllIncomeBtnClick();
    Connection& db = state.FDCon;
    Dataset& expend = state.Expend;
    if (expend.RecordCount() != size.expenses || state.Income.RecordCount() != size.incomes)
        throw AppError("The pages do not hold the whole books.");

    // The scans leave the query in Ref order; each run starts from the page as the user left it.
    const Timing b3 = Timing::measure(
        runs, [&] { RefScan::ReopenAndCheck(expend, "Expense", services.dlg(), "Duplicate"); },
        showAllExpenses);
    if (expend.RecordCount() != size.expenses || expend.indexFieldNames() != "Ref")
        throw AppError("The expense Ref check did not hold every row in Ref order.");
    const Timing b5 = Timing::measure(
        runs, [&] { RefScan::ReopenAndCheck(state.Income, "Income", services.dlg(), "Duplicate"); });
    services.expectDialogs(0, "The Ref checks");
    const auto bareScan = [&](const char* table) {
        return Timing::measure(runs, [&] {
            ReadAllRowsBare(db.handle(), QString("SELECT * FROM %1\r\nORDER by Ref").arg(table));
        });
    };
    const Timing expenseScanBare = bareScan("Expense");
    const Timing incomeScanBare = bareScan("Income");

    const QString zeroPhones = "Phone IS NULL AND Ref % 4 = 0";
    const int zeros = StoredCount(db, zeroPhones);
    const Timing blank = Timing::measure(
        runs, [&] { ExpenseFixes::BlankZeroAmounts(expend); },
        [&] {
            db.execute("UPDATE Expense SET Phone = 0 WHERE " + zeroPhones);
            showAllExpenses();
        });
    if (StoredCount(db, "Phone = 0") != 0)
        throw AppError("A zero amount was left.");
    const Timing blankBare = Timing::measure(
        runs,
        [&] { Transaction::run(db, [&] { db.execute("UPDATE Expense SET Phone = NULL WHERE Phone = 0"); }); },
        [&] { db.execute("UPDATE Expense SET Phone = 0 WHERE " + zeroPhones); });

    const QString repairs = "Cat IN ('Repairs', 'RM')";
    const int renamed = StoredCount(db, repairs);
    const auto putBackRepairs = [&] {
        db.execute("UPDATE Expense SET Cat = 'R&M' WHERE " + repairs);
        showAllExpenses();
    };
    const Timing rename = Timing::measure(
        runs, [&] { ExpenseFixes::RenameRepairsCategory(expend); }, putBackRepairs);
    if (StoredCount(db, "Cat = 'RM'") != renamed || renamed == 0)
        throw AppError("The rename missed a row.");
    const Timing renameBare = Timing::measure(
        runs,
        [&] { Transaction::run(db, [&] { db.execute("UPDATE Expense SET Cat = 'RM' WHERE Cat = 'R&M'"); }); },
        [&] { db.execute("UPDATE Expense SET Cat = 'R&M' WHERE " + repairs); });
    services.expectDialogs(0, "The corrections");

    const QString copy = services.filePath("Software BackUp/Quillora/Quillora.db");
    const Timing backup = Timing::measure(runs, [&] { DatabaseCopy::Write(db, copy); });
    const QString bytes = services.filePath("bytes.db");
    const Timing bytesCopy = Timing::measure(
        runs, [&] { QFile::copy(db.path(), bytes); }, [&] { QFile::remove(bytes); });
    if (QFileInfo(copy).size() != QFileInfo(db.path()).size())
        throw AppError("The database copy is not the size of the books.");

    const auto line = [](const QString& what, const Timing& t, const Timing& reference, const char* target) {
        PrintLine(stdout, Timing::line(QString("%1 (target: under %2)").arg(what, target), t.medianMs,
                                       reference.medianMs));
    };
    line(QString("B3 expense Ref check (%1 rows)").arg(size.expenses), b3, expenseScanBare, "1000 ms");
    line(QString("B5 income Ref check (%1 rows)").arg(size.incomes), b5, incomeScanBare, "1000 ms");
    line(QString("ClrZero over %1 expense rows, %2 written").arg(size.expenses).arg(zeros), blank, blankBare,
         "5000 ms");
    line(QString("Button5 over %1 expense rows, %2 renamed").arg(size.expenses).arg(renamed), rename,
         renameBare, "5000 ms");
    line(QString("database copy (%1 MB)").arg(QFileInfo(copy).size() / 1e6, 0, 'f', 1), backup, bytesCopy,
         "1000 ms");
    PrintLine(stdout, QString("peak memory %1 MB").arg(PeakResidentMegabytes(), 0, 'f', 0));
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QApplication>(argc, argv, "bench_maintenance", measure);
}
