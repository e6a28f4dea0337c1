// The loan schedule window over long loans: a 30-year daily schedule (10,950
// rows) and a schedule cut at its bound of 40,000 rows, each run by its
// Calculate button and shown in the window; then the printed schedule of
// the daily loan prepared and written to PDF. Prints the median of several
// runs of each step. --smoke runs a one-year daily loan once. The loans are
// what is measured, so there is no --scale.
//
//   bench_loan_schedule [--smoke]

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "calculators/FrequencyBox.h"
#include "calculators/TBorrowDetailForm.h"
#include "common/AppError.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/AppState.h"
#include "support/BenchArguments.h"
#include "support/BenchMain.h"
#include "support/BenchServices.h"
#include "support/PrintLine.h"
#include "support/QuietDialogs.h"
#include "support/ReportBench.h"
#include "support/ReportTiming.h"
#include "support/Timing.h"

namespace {

constexpr int kDaily = 0;

struct ScheduleCase {
    const char* name;
    const char* principal;
    const char* rate;
    const char* term;
    const char* alternate;
    int rows;
    double targetMs;
};

int ScheduleRows(const TBorrowDetailForm& window)
{
    return window.Borrowings->document()->blockCount() - 4;
}

void measure(const BenchArguments& arguments)
{
    const int runs = arguments.runs(5);

    ReportBench bench({"RptBorrowDetail.fr3"}, ReportBench::Database::None);
    BenchServices& services = bench.services;
    RecordingReportViewer& viewer = bench.viewer;
    AppState& state = bench.state;
    ProgramSettings& s = state.settings;
    s.Grad1Str = "clBlue", s.Grad2Str = "clLime", s.Grad3Str = "$00BBFFFF", s.Grad4Str = "$00FF9191",
    s.StartColStr = "clYellow";

    TBorrowDetailForm window(state, services);
    window.show();
    window.FormActivate();
    const ScheduleCase daily = arguments.smoke
                                   ? ScheduleCase{"daily, 1 year", "20000", "7", "1", "", 365, 500}
                                   : ScheduleCase{"daily, 30 years", "400000", "6.5", "30", "", 10950, 500};
    const ScheduleCase bounded = {"cut at the bound", "1000000", "1", "1", "27.4", 40000, 1500};
    PrintLine(stdout, "loan_schedule:");
    for (const ScheduleCase& c : arguments.smoke ? std::vector{daily} : std::vector{daily, bounded}) {
        window.EdPrinc->setText(c.principal);
        window.EdRate->setText(c.rate);
        window.EdTime->setText(c.term);
        window.AltRepayment->setText(c.alternate);
        window.StartDate->setText("01/01/2026");
        window.Period->select(kDaily);
        const Timing timing = Timing::measure(runs, [&] {
            window.CalcBtn->click();
            window.Borrowings->viewport()->repaint();
        });
        if (ScheduleRows(window) != c.rows)
            throw AppError(QString("%1: %2 rows, not %3.").arg(c.name).arg(ScheduleRows(window)).arg(c.rows));
        PrintLine(stdout, QString("  schedule %1: %2 rows, built and shown median %3 ms (target: under %4 ms)")
                              .arg(c.name)
                              .arg(c.rows)
                              .arg(timing.medianMs, 0, 'f', 1)
                              .arg(c.targetMs, 0, 'f', 0));
    }

    // The daily loan's schedule printed: the summary, then every row over the pages.
    window.EdPrinc->setText(daily.principal);
    window.EdRate->setText(daily.rate);
    window.EdTime->setText(daily.term);
    window.AltRepayment->clear();
    window.CalcBtn->click();
    const ReportTiming printed = ReportTiming::measure("RptBorrowDetail", runs, viewer,
                                                       [&] { window.PrintBtnClick(); },
                                                       services.filePath("RptBorrowDetail.pdf"));
    if (printed.pages < 2)
        throw AppError("The schedule printed no more than a page.");
    PrintLine(stdout, printed.line(QString("RptBorrowDetail with %1 lines").arg(daily.rows), 5000));
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::runFixedSize<QApplication>(argc, argv, "bench_loan_schedule", measure);
}
