// The Expenses page's selections on a business's whole books (100,000
// expense rows, times the scale): a "contains" filter on Supplier, a number filter on Bank
// (the "Summary" item) and "All", each with the five-field sort list, each
// run as the page runs it (RecordSelection builds the plan, ApplySelection
// runs it on the query, every row fetched and sorted by its index fields).
// The reference is the same SELECT with the same values run through bare
// sqlite3_prepare/step, reading every column of every row into memory; a
// second line gives what the engine alone takes (every column read, nothing
// kept), the floor under any fetch of those rows.
//
//   bench_selection [--smoke] [--scale N]

#include <QCoreApplication>
#include <cstdio>

#include "common/AppError.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "records/selection/RecordSelection.h"
#include "support/BareQuery.h"
#include "support/BenchMain.h"
#include "support/BooksSize.h"
#include "support/ExpenseBooks.h"
#include "support/PeakMemory.h"
#include "support/PrintLine.h"
#include "support/Timing.h"

namespace {

const QString FiveFieldSort = "Date;Bus;Expense;Supplier;Invoice";

struct Case {
    const char* name;
    SelectionInput input;
    bool all;
};

void measure(const BenchArguments& arguments)
{
    const int runs = arguments.runs(9);
    const BooksSize size = arguments.books();
    ExpenseBooks books(size);
    PrintLine(stdout, QString("books: %1 expense rows").arg(size.expenses));
    Connection& connection = books.connection();
    Dataset& expend = books.expend();

    const RecordSelection selection(RecordPage::Expenses);
    const Case cases[] = {
        {"selection Supplier contains", {"Supplier", FiveFieldSort, "Office", "", FiveFieldSort}, false},
        {"selection Bank number", {"Summary", FiveFieldSort, "2200", "", FiveFieldSort}, false},
        {"selection All, five-field sort", {"All", FiveFieldSort, "", "", FiveFieldSort}, true},
    };
    for (const Case& c : cases) {
        const SelectionPlan plan = c.all ? selection.all(c.input) : selection.plan(c.input);
        int rows = 0;
        const Timing page = Timing::measure(runs, [&] {
            ApplySelection(expend, plan);
            rows = expend.heldRowCount();
        });
        int bareRows = 0;
        const Timing bare = Timing::measure(
            runs, [&] { bareRows = ReadAllRowsBare(connection.handle(), plan.sql, plan.params); });
        if (rows != bareRows || rows == 0)
            throw AppError(QString("%1: the page holds %2 rows, the bare query %3.")
                               .arg(c.name)
                               .arg(rows)
                               .arg(bareRows));
        const Timing engine =
            Timing::measure(runs, [&] { StepAllRowsBare(connection.handle(), plan.sql, plan.params); });
        PrintLine(stdout,
                  Timing::line(QString("%1 (%2 rows)").arg(c.name).arg(rows), page.medianMs, bare.medianMs));
        PrintLine(stdout, QString("  floor, the engine alone, every column read and nothing kept: median %1 ms; "
                                  "the page is %2 x the floor")
                              .arg(engine.medianMs, 0, 'f', 1)
                              .arg(page.medianMs / engine.medianMs, 0, 'f', 2));
    }
    PrintLine(stdout, QString("peak memory %1 MB").arg(PeakResidentMegabytes(), 0, 'f', 0));
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QCoreApplication>(argc, argv, "bench_selection", measure);
}
