/*
 * Times a report in two phases. First the run callback prepares the report and hands it to the
 * recording viewer. Then its pages are exported to PDF, with the page count and file size read
 * afterwards.
 */
#include "support/ReportTiming.h"

#include <QFileInfo>

#include "common/AppError.h"
#include "platform/report/export/PdfExporter.h"
#include "platform/report/preview/RecordingReportViewer.h"

ReportTiming ReportTiming::measure(const QString& name, int runs, RecordingReportViewer& viewer,
                                   const std::function<void()>& run, const QString& pdfPath)
{
    ReportTiming timing;
    // Clearing the viewer before each run leaves exactly one report after the last run, which the
    // count check relies on.
    timing.prepared = Timing::measure(runs, run, [&] { viewer.clear(); });
    if (viewer.count() != 1 || viewer.last().isEmpty())
        throw AppError(QString("%1 printed nothing.").arg(name));
    // Every export writes over the same pdfPath, so only the last file remains.
    timing.written = Timing::measure(runs, [&] { PdfExporter().exportReport(viewer.last(), pdfPath); });
    timing.pages = viewer.last().pageCount();
    // Integer division truncates, so a 1.9 KB file reports as 1.
    timing.pdfKilobytes = QFileInfo(pdfPath).size() / 1024;
    return timing;
}

QString ReportTiming::line(const QString& name, double targetMs) const
{
    return QString("  %1: %2 pages, prepare median %3 ms, PDF median %4 ms (%5 KB), total %6 ms "
                   "(target: under %7 ms)")
        .arg(name)
        .arg(pages)
        .arg(prepared.medianMs, 0, 'f', 0)
        .arg(written.medianMs, 0, 'f', 0)
        .arg(pdfKilobytes)
        .arg(prepared.medianMs + written.medianMs, 0, 'f', 0)
        .arg(targetMs, 0, 'f', 0);
}
