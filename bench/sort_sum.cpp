// A grid title click and the "Sum" button on a business's whole books
// (100,000 expense rows, every one balanced):
//   - the title click sorts the query held in memory by one column
//     (setIndexFieldNames), timed from the start order; the reference is
//     the engine sorting the same rows (ORDER BY the column, bare
//     sqlite3_prepare/step reading every column);
//   - "Sum" walks every row into the column totals (ExpenseTotals::Recompute);
//     the reference is the engine summing the same columns in one SELECT.
//
//   bench_sort_sum [--smoke]

#include <QCoreApplication>
#include <cstdio>

#include "common/AppError.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "records/ledgers/ExpenseTotals.h"
#include "support/BareQuery.h"
#include "support/BenchMain.h"
#include "support/BooksSize.h"
#include "support/ExpenseBooks.h"
#include "support/PeakMemory.h"
#include "support/PrintLine.h"
#include "support/Timing.h"

namespace {

void measure(const BenchArguments& arguments)
{
    const int runs = arguments.runs(9);
    ExpenseBooks books(arguments.books());
    Connection& connection = books.connection();
    Dataset& expend = books.expend();
    const int rows = expend.heldRowCount();

    for (const char* column : {"Supplier", "Bank", "Date"}) {
        // The data set keeps the order it left for a click back to it, so a
        // plain flip between two orders would time a swap of two lists: the
        // reset passes through a third order first, and every timed click
        // sorts the rows from the start order.
        const Timing sort = Timing::measure(
            runs, [&] { expend.setIndexFieldNames(column); },
            [&] {
                expend.setIndexFieldNames("");
                expend.setIndexFieldNames("Ref");
                expend.setIndexFieldNames("");
            });
        const Timing bare = Timing::measure(runs, [&] {
            ReadAllRowsBare(connection.handle(),
                            QString("select * from expense ORDER BY \"%1\" COLLATE NOCASE ASC").arg(column));
        });
        PrintLine(stdout, Timing::line(QString("title-click sort by %1 (%2 rows)").arg(column).arg(rows),
                                       sort.medianMs, bare.medianMs));
    }
    expend.setIndexFieldNames("");

    ExpenseTotals totals;
    const Timing sum = Timing::measure(runs, [&] { ExpenseTotals::Recompute(expend, totals); });
    if (int(totals.Count) != rows)
        throw AppError(QString("Sum counted %1 rows of %2.").arg(totals.Count).arg(rows));
    const Timing bare = Timing::measure(runs, [&] {
        ReadAllRowsBare(connection.handle(),
                        "select count(*), total(Tax), total(Bank), total(Office), total(Other), total(Phone),"
                        " total(F1), total(F2), total(F3), total(F4), total(F5), total(F6), total(F7)"
                        " from expense");
    });
    PrintLine(stdout, Timing::line(QString("Sum (%1 rows)").arg(rows), sum.medianMs, bare.medianMs));
    PrintLine(stdout, QString("peak memory %1 MB").arg(PeakResidentMegabytes(), 0, 'f', 0));
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QCoreApplication>(argc, argv, "bench_sort_sum", measure);
}
