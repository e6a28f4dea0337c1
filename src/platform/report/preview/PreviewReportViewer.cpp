/*
 * Gives preparation its progress window and shows each prepared report in a preview that lives
 * only for its modal exec call. Edit is offered only when a source is given; the callback holds
 * this viewer and the source by pointer.
 */
#include "platform/report/preview/PreviewReportViewer.h"

#include "platform/report/designer/TemplateEditing.h"
#include "platform/report/preview/PreparationWindow.h"
#include "platform/report/preview/ReportPreview.h"

std::unique_ptr<PreparationProgress> PreviewReportViewer::preparing()
{
    return std::make_unique<PreparationWindow>(parent_);
}

void PreviewReportViewer::showReport(PreparedReport report, const ReportSource* source)
{
    ReportPreview preview(report, dialogs_, shell_, parent_);
    if (source)
        preview.setEditor([this, source](QWidget* parent) {
            return TemplateEditing(dialogs_, shell_, clipboard_).edit(*source, parent);
        });
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}
