#include "platform/report/preview/PreviewReportViewer.h"

#include "platform/report/preview/PreparationWindow.h"
#include "platform/report/preview/ReportPreview.h"

std::unique_ptr<PreparationProgress> PreviewReportViewer::preparing()
{
    return std::make_unique<PreparationWindow>(parent_);
}

void PreviewReportViewer::showReport(PreparedReport report, const ReportSource*)
{
    ReportPreview preview(report, dialogs_, shell_, parent_);
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}
