/*
 * Opens the template file the run loaded in a modal designer and, once the designer has saved,
 * prepares the report again from the saved file. Errors are shown as messages and give no report.
 */
#include "platform/report/designer/TemplateEditing.h"

#include "common/Dialogs.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportSource.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/preview/PreparationWindow.h"

std::optional<PreparedReport> TemplateEditing::edit(const ReportSource& source, QWidget* parent)
{
    // An empty path means the report came from no template, so there is nothing to open.
    const QString path = source.report().templatePath();
    if (path.isEmpty()) {
        dialogs_.ShowMessage(QStringLiteral("This report was not loaded from a template file."));
        return std::nullopt;
    }
    std::unique_ptr<DesignDocument> document;
    try {
        // A file the loader refuses raises ReportError; its message is shown and no designer
        // opens.
        document = DesignDocument::open(path, source.report().programFiles());
    } catch (const ReportError& e) {
        dialogs_.MessageDlg(e.message(), MsgType::Error, mbOK);
        return std::nullopt;
    }
    // The designer takes the document, and exec() blocks until the user closes it.
    ReportDesigner designer(std::move(document), &source, dialogs_, shell_, clipboard_, parent);
    designer.setWindowState(Qt::WindowMaximized);
    designer.exec();
    // Empty when the designer closed without saving.
    const QString saved = designer.savedPath();
    try {
        if (!saved.isEmpty()) {
            PreparationWindow progress(parent);
            // A ReportCancelled raised while preparing lands in the second catch and gives no
            // report.
            return source.prepareFile(saved, &progress);
        }
        // The designer's preview put its design in; the run's own comes back.
        if (designer.previewed())
            source.load(path);
    } catch (const ReportError& e) {
        dialogs_.MessageDlg(e.message(), MsgType::Error, mbOK);
    } catch (const ReportCancelled&) {
        // Stopped by the owner: the preview keeps the pages it shows.
    }
    return std::nullopt;
}
