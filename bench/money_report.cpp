// The expense report and the grouped expense report of the Expenses page over
// 10,000 generated expense rows (100 with --smoke; either times the scale),
// each run as the button runs it (the notes question answered No, the page
// re-selected for the grouped one, every row walked with the query's own
// cursor), then written to PDF. Prints the median of several runs of each
// step, when the progress window appeared after the click, the preview over
// the pages (opened, the last page, a find through every page, its PDF
// button) and the process's peak memory.
//
//   bench_money_report [--smoke] [--scale N]

#include <QApplication>

#include "common/AppError.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "reports/MoneyReports.h"
#include "reports/ReportDatasets.h"
#include "shell/AppState.h"
#include "support/BenchArguments.h"
#include "support/BenchMain.h"
#include "support/BenchServices.h"
#include "support/ExpenseRows.h"
#include "support/PeakMemory.h"
#include "support/PreviewTiming.h"
#include "support/PrintLine.h"
#include "support/QuietDialogs.h"
#include "support/ReportBench.h"
#include "support/ReportTiming.h"
#include "support/SeededRandom.h"

namespace {

void measure(const BenchArguments& arguments)
{
    const int rows = arguments.rows(10000, 100);
    const int runs = arguments.runs(5);

    ReportBench bench({"RptExp.fr3", "RptExpGrp.fr3"});
    BenchServices& services = bench.services;
    PreviewBenchViewer& viewer = bench.viewer;
    AppState& state = bench.state;
    SeededRandom random(20150101);
    ExpenseRows(state.FDCon, random).write(rows);

    ExpensesPage expenses(state, services);
    IncomePage income(state, services);
    ReportDatasets datasets(state);
    MoneyReports reports(state, services, datasets, expenses, income);
    expenses.ExpendSel->setCurrentIndex(0);
    expenses.ExpendCombo->setCurrentIndex(4);
    expenses.ExpendSelChange();
    if (state.Expend.RecordCount() != rows)
        throw AppError(QString("The page holds %1 rows, not %2.").arg(state.Expend.RecordCount()).arg(rows));

    PrintLine(stdout, QString("money_report: %1 expense rows, peak memory %2 MB before the reports")
                          .arg(rows)
                          .arg(PeakResidentMegabytes(), 0, 'f', 0));
    struct Case {
        const char* name;
        void (MoneyReports::*click)();
    };
    for (const Case& c : {Case{"RptExp", &MoneyReports::ExpensesBtnClick},
                          Case{"RptExpGrp", &MoneyReports::ExpGrpBtnClick}}) {
        viewer.progressShownMs.clear();
        const ReportTiming timing = ReportTiming::measure(
            c.name, runs, viewer,
            [&] {
                viewer.clicked();
                (reports.*c.click)();
            },
            services.filePath(QString("%1.pdf").arg(c.name)));
        PrintLine(stdout, timing.line(c.name, 2000));
        PrintLine(stdout, viewer.progressLine(runs));
        PrintLine(stdout,
                  PreviewTiming::measure(viewer.last(), runs, services.filePath("Preview.pdf")).line());
    }
    PrintLine(stdout, QString("  peak memory %1 MB").arg(PeakResidentMegabytes(), 0, 'f', 0));
    // Every question of a run is the notes question; anything else is a warning the run should not give.
    services.expectDialogs(2 * runs);
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QApplication>(argc, argv, "bench_money_report", measure);
}
