#include "shell/reportrun/ReportRun.h"

#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/os/ProgramFiles.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

QString ReportRun::TemplatePath(const Report& report, const QString& fileName) const
{
    return ProgramFiles(services_.paths)
        .find(fileName.isEmpty() ? report.name() + QStringLiteral(".fr3") : fileName);
}

void ReportRun::Run(Report& report, const std::function<void()>& loaded, const QString& fileName) const
{
    if (!services_.reportViewer)
        throw AppError(QStringLiteral("No report preview is available."));
    // [Date] and [Now] of the templates read the program's clock, as every other date does.
    report.setClock(services_.clock.get());
    report.setProgramFiles(ProgramFiles(services_.paths));
    try {
        report.LoadFromFile(TemplatePath(report, fileName));
        if (loaded)
            loaded();
        report.ShowReport(*services_.reportViewer, loaded);
    } catch (const ReportError& e) {
        // The engine's own text, as the preview would show it; nothing was printed.
        services_.dlg().MessageDlg(e.message(), MsgType::Error, mbOK);
    }
}
