// The Home Address listing with its notes and the two-column home labels over
// the generated books' 20,000 clients (200 with --smoke), each run as its
// picker item runs it (the notes question answered No), then written to PDF.
// Prints the median of several runs of each step.
//
//   bench_client_reports [--smoke]

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <cstdio>

#include "common/AppError.h"
#include "platform/report/PdfExporter.h"
#include "platform/report/RecordingReportViewer.h"
#include "records/clients/ClientsPage.h"
#include "reports/BusinessCards.h"
#include "reports/ClientReports.h"
#include "reports/ReportDatasets.h"
#include "shell/AppState.h"
#include "shell/DatabaseOpener.h"
#include "shell/OfficePage.h"
#include "support/BenchArguments.h"
#include "support/BenchServices.h"
#include "support/BooksSize.h"
#include "support/ClientRows.h"
#include "support/PrintLine.h"
#include "support/QuietDialogs.h"
#include "support/SeededRandom.h"
#include "support/Timing.h"

int main(int argc, char** argv)
{
    try {
        const BenchArguments arguments = BenchArguments::parseSmokeOnly(argc, argv, "bench_client_reports");
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const int rows = arguments.smoke ? 200 : BooksSize().clients;
        const int runs = arguments.runs(3);

        BenchServices services;
        RecordingReportViewer viewer;
        services.reportViewer = &viewer;
        for (const char* name : {"RptHaddr.fr3", "RptHLabels.fr3"})
            if (!QFile::copy(QCoreApplication::applicationDirPath() + '/' + name,
                             services.paths.programFolder + name))
                throw AppError(QString("The template %1 is not beside the program.").arg(name));

        AppState state(FixedPaths::From(services.paths));
        QImage logo(300, 150, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        if (!logo.save(state.paths.LogoFileName, "JPG"))
            throw AppError("Cannot write the logo.");
        if (!DatabaseOpener(state, services.dlg()).OpenDatabase())
            throw AppError("Cannot open the database.");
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
            const Timing prepared = Timing::measure(
                runs, [&] { reports.HomeRptComboChange(c.item); }, [&] { viewer.clear(); });
            if (viewer.count() != 1 || viewer.last().isEmpty())
                throw AppError(QString("%1 printed nothing.").arg(c.name));
            const QString pdf = services.filePath(QString("%1.pdf").arg(c.name));
            const Timing written =
                Timing::measure(runs, [&] { PdfExporter().exportReport(viewer.last(), pdf); });
            PrintLine(stdout,
                      QString("  %1: %2 pages, prepare median %3 ms, PDF median %4 ms (%5 KB), total %6 ms "
                              "(target: under 10000 ms)")
                          .arg(c.name)
                          .arg(viewer.last().pageCount())
                          .arg(prepared.medianMs, 0, 'f', 0)
                          .arg(written.medianMs, 0, 'f', 0)
                          .arg(QFileInfo(pdf).size() / 1024)
                          .arg(prepared.medianMs + written.medianMs, 0, 'f', 0));
        }
        // A message for each run of both, and the notes question for each listing run.
        const QuietDialogs& quiet = services.quiet();
        if (quiet.shown() != 3 * runs)
            throw AppError(QString("%1 dialogs were shown.").arg(quiet.shown()));
        return 0;
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
}
