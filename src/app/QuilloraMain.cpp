#include <QIcon>
#include <QScreen>
#include <memory>

#include "common/Services.h"
#include "mainform/TMainForm.h"
#include "platform/report/paint/ReportHeap.h"
#include "platform/report/preview/PreviewReportViewer.h"
#include "platform/ui/Application.h"
#include "platform/ui/ProductionServices.h"

int main(int argc, char** argv)
{
    KeepFreedMemoryForPageWriting();
    Application app(argc, argv);
    QApplication::setApplicationName("Quillora");
    // The desktop matches the windows to the program's entry and theme icon
    // (installed with the program; none when it runs from the build).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.corvane.Quillora"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("example.corvane.Quillora")));
    const std::unique_ptr<Services> services = MakeProductionServices();

    // Creating the window runs its start-up; it may end the program already
    // (a refused opening of the database, an unreadable password).
    auto* window = new TMainForm(*services);
    app.setMainWindow(window);
    // Every report opens its preview over the main window.
    PreviewReportViewer preview(*services->dialogs, *services->shell, *services->clipboard, window);
    services->reportViewer = &preview;
    if (!app.isTerminated()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
        window->show();
    }
    const int result = app.run();
    app.setExceptionHandler(nullptr);
    return result;
}
