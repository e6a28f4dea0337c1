// The several-client billing document (one invoice per client row, each page
// with the owner's letterhead and logo) over 1,000 generated client rows (20
// with --smoke), run as its picker item runs it (the paper message answered
// at once, every row walked with the query's own cursor, the client fields
// read again for every object), then written to PDF. Prints the median of
// several runs of each step. --scale N: N times the rows.
//
//   bench_billing_documents [--smoke] [--scale N]

#include <QApplication>
#include <QLineEdit>

#include "common/AppError.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "reports/BillingDocuments.h"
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

constexpr int kSeveralClientInvoices = 1;

void FillLetterhead(OfficePage& office)
{
    office.Co->setText("Harbour Books Pty Ltd");
    office.ABN->setText("51 824 753 556");
    office.CoDet->setText("Bookkeeping, payroll and tax returns");
    office.Addr1->setText("PO Box 12");
    office.Addr2->setText("4 Quay Street");
    office.Addr3->setText("Manly");
    office.Addr4->setText("Sydney");
    office.Addr5->setText("NSW");
    office.Addr6->setText("2095");
    office.WPhone->setText("02 9977 1234");
    office.MPhone->setText("0412 345 678");
    office.Email->setText("office@harbourbooks.example");
}

void measure(const BenchArguments& arguments)
{
    const int rows = arguments.rows(1000, 20);
    const int runs = arguments.runs(5);

    ReportBench bench({"RptInvMult.fr3"});
    BenchServices& services = bench.services;
    RecordingReportViewer& viewer = bench.viewer;
    AppState& state = bench.state;
    SeededRandom random(20150101);
    ClientRows(state.FDCon, random).write(rows);
    state.Names.Refresh();
    if (state.Names.RecordCount() != rows)
        throw AppError(
            QString("The page holds %1 rows, not %2.").arg(state.Names.RecordCount()).arg(rows));
    state.settings.R1Str = "Payable upon receipt of invoice.";
    state.settings.TaxLabel = "GST";
    state.settings.PrintAllowStr = "Yes";

    OfficePage office(state.settings, services.dlg());
    FillLetterhead(office);
    ReportDatasets datasets(state);
    BillingDocuments documents(state, services, datasets, office);

    PrintLine(stdout, QString("billing_documents: %1 client rows").arg(rows));
    const ReportTiming timing = ReportTiming::measure(
        "RptInvMult", runs, viewer,
        [&] {
            state.Names.First();
            documents.FinanceRptPickerChange(kSeveralClientInvoices);
        },
        services.filePath("RptInvMult.pdf"));
    if (timing.pages != rows)
        throw AppError(QString("RptInvMult printed %1 pages, not %2.").arg(timing.pages).arg(rows));
    PrintLine(stdout, timing.line("RptInvMult", 5000));
    // Every dialog of a run is the paper message; anything else is a warning the run should not give.
    services.expectDialogs(runs);
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QApplication>(argc, argv, "bench_billing_documents", measure);
}
