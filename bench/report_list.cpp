// Loads and prepares a two-band list (a row and its notes) of 10,000 rows
// held in memory (200 with --smoke; either times the scale) and writes it to
// PDF. Prints the median of several runs of each step, when the progress
// window appeared after the click, the preview over the pages (opened, the
// last page, a find through every page, its PDF button) and the process's
// peak memory.
//
//   bench_report_list [--smoke] [--scale N]
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "common/AppError.h"
#include "platform/report/Report.h"
#include "platform/report/prepare/MemoryReportSource.h"
#include "support/BenchArguments.h"
#include "support/BenchMain.h"
#include "support/PeakMemory.h"
#include "support/PreviewBenchViewer.h"
#include "support/PreviewTiming.h"
#include "support/PrintLine.h"
#include "support/ReportTiming.h"
#include "support/SeededRandom.h"

namespace {

// The template is written to a file and loaded on every run. Each row prints through MasterData1,
// and its notes go in a stretching child band, so a row with a long note takes more height. Every
// field names the data set ExpDataset2, which is why the dataset is added under that same name
// below.
const char* const kTemplate = R"(<Report name="RptExp">
<Page paper="A4" orientation="landscape">
  <ReportTitle name="ReportTitle1" height="20">
    <Memo name="Head" left="90" top="2" width="100" height="10" size="16" bold="true" align="center">Expense  Report</Memo>
    <Memo name="Info" left="200" top="2" width="77" height="6" align="right"/>
  </ReportTitle>
  <PageHeader name="PageHeader1" height="7">
    <Memo name="H1" left="0" top="0" width="25" height="7" bold="true" frame="bottom">Date</Memo>
    <Memo name="H2" left="25" top="0" width="15" height="7" bold="true" frame="bottom">Ref</Memo>
    <Memo name="H3" left="40" top="0" width="70" height="7" bold="true" frame="bottom">Supplier</Memo>
    <Memo name="H4" left="110" top="0" width="30" height="7" bold="true" frame="bottom" align="right">Bank</Memo>
  </PageHeader>
  <MasterData name="MasterData1" dataset="ExpDataset2" height="6">
    <Gradient name="RptGrad2" left="0" top="0" width="277" height="6" startColor="#87CEEB" endColor="white" fillBand="true"/>
    <Memo name="Date" left="0" top="0" width="25" height="6" dateFormat="dd/mm/yyyy">[ExpDataset2."Date"]</Memo>
    <Memo name="Ref" left="25" top="0" width="15" height="6">[ExpDataset2."Ref"]</Memo>
    <Memo name="Supplier" left="40" top="0" width="70" height="6">[ExpDataset2."Supplier"]</Memo>
    <Memo name="Bank" left="110" top="0" width="30" height="6" align="right" numberFormat="###,###.##">[ExpDataset2."Bank"]</Memo>
    <Child name="Child1" height="5" stretch="true">
      <Memo name="Notes" left="25" top="0" width="200" height="5" stretch="true" size="8">[ExpDataset2."Notes"]</Memo>
    </Child>
  </MasterData>
  <ReportSummary name="ReportSummary1" height="8">
    <Memo name="Count" left="0" top="1" width="60" height="6">[COUNT(MasterData1)] Records</Memo>
    <Memo name="Total" left="110" top="1" width="30" height="6" align="right" numberFormat="###,###.##">[SUM(&lt;ExpDataset2."Bank"&gt;)]</Memo>
  </ReportSummary>
  <PageFooter name="PageFooter1" height="8">
    <Memo name="PageNo" left="0" top="1" width="60" height="6">Page [Page] of [TotalPages]</Memo>
    <Memo name="Printed" left="177" top="1" width="100" height="6" align="right">Printed  [Now]</Memo>
  </PageFooter>
</Page>
</Report>
)";

// Each row takes one supplier at random.
const char* const kSuppliers[] = {"Harbour Electrical Pty Ltd", "Northside Fuel",
                                  "City Office Supplies",       "Bayview Rentals",
                                  "Parkes & Sons Accountants",  "Metro Telecom"};
// Notes are joined from these pieces. Some pieces end in CRLF, so a row's Notes memo can run over
// several lines.
const char* const kNotes[] = {"Paid by card at the counter.", "Quarterly account, see the March statement.",
                              "Replacement part ordered; the invoice follows the delivery.",
                              "Rang about the overdue amount and agreed to pay by Friday."};

void measure(const BenchArguments& arguments)
{
    const int rows = arguments.rows(10000, 200);
    const int runs = arguments.runs(5);

    // QTemporaryDir removes its folder when measure returns, so the template and both PDFs last
    // only for this run.
    QTemporaryDir dir;
    const QString templatePath = dir.filePath("RptExp.fr3");
    QFile file(templatePath);
    // The checks short-circuit, so nothing is opened in a folder that could not be made. A
    // negative result from write means the write failed.
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(kTemplate) < 0)
        throw AppError("Cannot write the template to " + templatePath);
    // Closing flushes the file before LoadFromFile reads it.
    file.close();

    // A fixed seed gives the same rows each time the bench runs, so figures from separate runs can
    // be compared.
    SeededRandom random(42);
    MemoryReportSource source({"Date", "Ref", "Supplier", "Bank", "Notes"});
    for (int i = 0; i < rows; ++i) {
        QString notes;
        // About 40% of rows get between 1 and 3 note pieces, and the rest get empty notes. Each
        // piece is followed by CRLF in about 30% of cases and by a space otherwise.
        for (int n = random.percent(40) ? random.between(1, 3) : 0; n > 0; --n)
            notes += QString::fromUtf8(random.pick(kNotes)) + (random.percent(30) ? "\r\n" : " ");
        // The date moves one day for every three rows: rows 0 to 2 fall on 1 Jan 2015 and row 3 on
        // 2 Jan. Ref is i + 1. Dividing between(100, 500000) by 100 gives Bank values from 1.00 to
        // 5000.00 with cents. trimmed drops the space or CRLF after the last piece.
        source.addRow({QDate(2015, 1, 1).addDays(i / 3), i + 1, QString::fromUtf8(random.pick(kSuppliers)),
                       random.between(100, 500000) / 100.0, notes.trimmed()});
    }

    // This peak is read before the viewer or any report exists, so it covers the rows alone. The
    // peak printed at the end adds the reports and the preview.
    const double rowsMemory = PeakResidentMegabytes();
    PreviewBenchViewer viewer;
    const ReportTiming timing = ReportTiming::measure(
        "RptExp", runs, viewer,
        [&] {
            // The click moment is marked first, so the progress window's delay is counted from
            // here.
            viewer.clicked();
            // The report is built and its template loaded inside the timed step, so every run pays
            // for loading and preparing, not only for drawing.
            Report report("RptExp");
            report.AddDataset("ExpDataset2", &source);
            if (!report.LoadFromFile(templatePath))
                throw AppError("Cannot load " + templatePath);
            // The viewer keeps the shown report, and viewer.last() hands it to the preview timing
            // afterwards.
            report.ShowReport(viewer);
        },
        dir.filePath("RptExp.pdf"));
    PrintLine(stdout, QString("report_list: %1 rows, peak memory %2 MB before the report")
                          .arg(rows)
                          .arg(rowsMemory, 0, 'f', 0));
    PrintLine(stdout, timing.line("RptExp", 2000));
    PrintLine(stdout, viewer.progressLine(runs));
    // The preview is measured over the last run's pages, and its PDF button writes into the
    // temporary folder.
    PrintLine(stdout, PreviewTiming::measure(viewer.last(), runs, dir.filePath("Preview.pdf")).line());
    PrintLine(stdout, QString("  peak memory %1 MB").arg(PeakResidentMegabytes(), 0, 'f', 0));
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QApplication>(argc, argv, "bench_report_list", measure);
}
