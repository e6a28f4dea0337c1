#include "platform/report/preview/PreviewReportViewer.h"

#include "platform/report/preview/ReportPreview.h"

void PreviewReportViewer::showReport(PreparedReport report, const ReportSource*)
{
    ReportPreview preview(report, dialogs_, shell_, parent_);
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}
