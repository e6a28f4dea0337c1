// The Home Address listing with its notes and the two-column home labels over
// the generated books' 20,000 clients (200 with --smoke), each run as its
// picker item runs it (the notes question answered No), then written to PDF.
// Prints the median of several runs of each step. --scale N: N times the
// clients.
//
//   bench_client_reports [--smoke] [--scale N]

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>

#include "common/AppError.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "records/clients/ClientsPage.h"
#include "reports/BusinessCards.h"
#include "reports/ClientReports.h"
#include "reports/ReportDatasets.h"
#include "shell/AppState.h"
#include "records/office/OfficePage.h"
#include "support/BenchArguments.h"
#include "support/BenchMain.h"
#include "support/BenchServices.h"
#include "support/ClientRows.h"
#include "support/PrintLine.h"
#include "support/QuietDialogs.h"
#include "support/ReportBench.h"
#include "support/ReportTiming.h"
#include "support/SeededRandom.h"

namespace {

void measure(const BenchArguments& arguments)
{
    const int rows = arguments.books().clients;
    const int runs = arguments.runs(3);

    ReportBench bench({"RptHaddr.fr3", "RptHLabels.fr3"});
    BenchServices& services = bench.services;
    RecordingReportViewer& viewer = bench.viewer;
    AppState& state = bench.state;
    SeededRandom random(20150101);
    ClientRows(state.FDCon, random).write(rows);

    OfficePage office(state.settings, services.dlg());
    ClientsPage clients(state, services);
    ReportDatasets datasets(state);
    BusinessCards cards(state, services, office);
    ClientReports reports(state, services, datasets, clients, office, cards);
    clients.NamesSel->setCurrentIndex(0);
    clients.NamesCombo->setCurrentIndex(0);
    clients.NamesSelChange();
    if (state.Names.RecordCount() != rows)
        throw AppError(QString("The page holds %1 rows, not %2.").arg(state.Names.RecordCount()).arg(rows));

    PrintLine(stdout, QString("client_reports: %1 clients").arg(rows));
    struct Case {
        const char* name;
        int item;
    };
    for (const Case& c : {Case{"RptHaddr", 0}, Case{"RptHlabels", 3}}) {
        const ReportTiming timing =
            ReportTiming::measure(c.name, runs, viewer, [&] { reports.HomeRptComboChange(c.item); },
                                  services.filePath(QString("%1.pdf").arg(c.name)));
        PrintLine(stdout, timing.line(c.name, 10000));
    }
    // A message for each run of both, and the notes question for each listing run.
    services.expectDialogs(3 * runs);
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QApplication>(argc, argv, "bench_client_reports", measure);
}
