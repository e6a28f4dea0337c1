// The expense report and the grouped expense report of the Expenses page over
// 10,000 generated expense rows (100 with --smoke; either times the scale),
// then the expense report over every expense row of the generated books
// (100,000 times the scale: the report of thousands of pages whose pages live
// in the page cache). Each runs as the button runs it (the notes question
// answered No, the page re-selected for the grouped one, every row walked
// with the query's own cursor), then is written to PDF. Prints the median of
// several runs of each step, when the progress window appeared after the
// click, the preview over the pages (opened, the last page, a find through
// every page, its PDF button) and the process's peak memory, before the
// reports and after them; for the books' report also its own peak over the
// memory resident before it.
//
//   bench_money_report [--smoke] [--scale N]

#include <QApplication>

#include "common/AppError.h"
#include "platform/data/Transaction.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "reports/MoneyReports.h"
#include "reports/ReportDatasets.h"
#include "shell/AppState.h"
#include "support/BenchArguments.h"
#include "support/BenchMain.h"
#include "support/BenchServices.h"
#include "support/BooksGenerator.h"
#include "support/ExpenseRows.h"
#include "support/PeakMemory.h"
#include "support/PreviewTiming.h"
#include "support/PrintLine.h"
#include "support/QuietDialogs.h"
#include "support/ReportBench.h"
#include "support/ReportTiming.h"
#include "support/SeededRandom.h"

namespace {

using Click = void (MoneyReports::*)();

// An Expenses page showing every row of its own database, and the money
// reports' buttons over it.
class ExpenseLedger {
public:
    ExpenseLedger(int rows, std::uint32_t seed)
        : bench({"RptExp.fr3", "RptExpGrp.fr3"}), expenses(writeRows(rows, seed), bench.services),
          income(bench.state, bench.services), datasets(bench.state),
          reports(bench.state, bench.services, datasets, expenses, income)
    {
        expenses.ExpendSel->setCurrentIndex(0);
        expenses.ExpendCombo->setCurrentIndex(4);
        expenses.ExpendSelChange();
        if (bench.state.Expend.RecordCount() != rows)
            throw AppError(QString("The page holds %1 rows, not %2.")
                               .arg(bench.state.Expend.RecordCount())
                               .arg(rows));
    }

    // Runs the report `runs` times from its button, writes it to PDF and
    // goes through it in the preview, printing the figures.
    void measure(const char* name, Click click, int runs)
    {
        PreviewBenchViewer& viewer = bench.viewer;
        viewer.progressShownMs.clear();
        const ReportTiming timing = ReportTiming::measure(
            name, runs, viewer,
            [&] {
                viewer.clicked();
                (reports.*click)();
            },
            bench.services.filePath(QString("%1.pdf").arg(name)));
        PrintLine(stdout, timing.line(name, 2000));
        PrintLine(stdout, viewer.progressLine(runs));
        PrintLine(stdout,
                  PreviewTiming::measure(viewer.last(), runs, bench.services.filePath("Preview.pdf")).line());
        viewer.clear();
        questions += runs;
    }

    ReportBench bench;
    ExpensesPage expenses;
    IncomePage income;
    ReportDatasets datasets;
    MoneyReports reports;
    int questions = 0; // every run asks the notes question

private:
    AppState& writeRows(int rows, std::uint32_t seed)
    {
        SeededRandom random(seed);
        Transaction::run(bench.state.FDCon, [&] { ExpenseRows(bench.state.FDCon, random).write(rows); });
        return bench.state;
    }
};

void PrintPeak(const char* when)
{
    PrintLine(stdout, QString("  peak memory %1 MB %2").arg(PeakResidentMegabytes(), 0, 'f', 0).arg(when));
}

void measure(const BenchArguments& arguments)
{
    const int runs = arguments.runs(5);
    {
        const int rows = arguments.rows(10000, 100);
        ExpenseLedger ledger(rows, BooksGenerator::kSeed);
        PrintLine(stdout, QString("money_report: %1 expense rows").arg(rows));
        PrintPeak("before the reports");
        ledger.measure("RptExp", &MoneyReports::ExpensesBtnClick, runs);
        ledger.measure("RptExpGrp", &MoneyReports::ExpGrpBtnClick, runs);
        PrintPeak("after them");
        // Anything but the notes question is a warning the run should not give.
        ledger.bench.services.expectDialogs(ledger.questions);
    }
    // The books' own expense rows: the seed and count BooksGenerator writes.
    const int rows = arguments.books().expenses;
    ExpenseLedger ledger(rows, BooksGenerator::ExpenseSeed);
    PrintLine(stdout, QString("money_report: the books' %1 expense rows").arg(rows));
    PrintPeak("before the report");
    // The report's own peak, apart from the rows the page holds.
    const bool restarted = RestartPeakResident();
    const double resident = ResidentMegabytes();
    ledger.measure("RptExp", &MoneyReports::ExpensesBtnClick, arguments.scale >= 5 ? 1 : arguments.runs(3));
    if (restarted)
        PrintLine(stdout, QString("  peak memory %1 MB while the report ran, from %2 MB resident before it "
                                  "(%3 MB for the report)")
                              .arg(PeakResidentMegabytes(), 0, 'f', 0)
                              .arg(resident, 0, 'f', 0)
                              .arg(PeakResidentMegabytes() - resident, 0, 'f', 0));
    else
        PrintPeak("after it");
    ledger.bench.services.expectDialogs(ledger.questions);
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QApplication>(argc, argv, "bench_money_report", measure);
}
