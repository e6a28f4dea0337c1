// Novolift: the separate program that updates the maker's installed products.
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <memory>

#include "common/Services.h"
#include "platform/os/DesktopShell.h"
#include "platform/os/NetworkState.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtDialogs.h"
#include "update/NovoliftSettings.h"
#include "update/TMainForm.h"

namespace {

QString FolderOf(QStandardPaths::StandardLocation location)
{
    return QDir(QStandardPaths::writableLocation(location)).absolutePath() + '/';
}

// Built here rather than with the main program's factory: Novolift uses none
// of the main program's folders and must not make them.
std::unique_ptr<Services> MakeNovoliftServices()
{
    auto services = std::make_unique<Services>();
    services->paths.programFolder = QCoreApplication::applicationDirPath() + '/';
    services->paths.configFolder = FolderOf(QStandardPaths::GenericConfigLocation);
    services->dialogs = std::make_unique<QtDialogs>();
    services->clock = std::make_unique<SystemClock>();
    services->shell = std::make_unique<DesktopShell>();
    services->connection = std::make_unique<NetworkState>();
    return services;
}

int UpdateProgramMain(int argc, char** argv)
{
    Application app(argc, argv);
    QApplication::setApplicationName("Riseward");
    // The desktop matches the windows to the program's entry and theme icon
    // (installed with the program; none when it runs from the build).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.corvane.Novolift"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("example.corvane.Novolift")));
    const std::unique_ptr<Services> services = MakeNovoliftServices();
    // As the desktop's own programs do, an error that escapes a handler is
    // shown to the user, and the program goes on.
    app.setExceptionHandler([&services](const QString& message) { services->dlg().ShowException(message); });
    const NovoliftSettings settings =
        NovoliftSettings::Load(NovoliftSettings::FileIn(services->paths.configFolder));
    auto* window = new TMainForm(*services, settings);
    app.setMainWindow(window);
    window->show();
    return app.run();
}

} // namespace

int main(int argc, char** argv)
{
    return UpdateProgramMain(argc, argv);
}
