#include "platform/ui/Application.h"

#include <exception>
#include <iostream>

#include "common/AppError.h"

namespace {

void ToStderr(const QString& message)
{
    std::cerr << message.toLocal8Bit().constData() << std::endl;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application()
{
    destroyMainWindow();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Qt cannot carry an exception back through its event loop, so this is
    // the last place where one that escaped a handler can be caught.
    try {
        return QApplication::notify(receiver, event);
    } catch (const AppError& e) {
        reportException(e.message());
    } catch (const std::exception& e) {
        reportException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportException(QStringLiteral("An unknown error occurred."));
    }
    return false;
}

void Application::setExceptionHandler(ExceptionHandler handler)
{
    handler_ = std::move(handler);
}

void Application::reportException(const QString& message) const
{
    if (!handler_) {
        ToStderr(message);
        return;
    }
    try {
        handler_(message);
    } catch (const std::exception& e) {
        ToStderr(message);
        ToStderr(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ToStderr(message);
    }
}

void Application::setMainWindow(QWidget* window)
{
    if (mainWindow_ != window)
        destroyMainWindow();
    mainWindow_ = window;
}

int Application::run()
{
    int result = 0;
    if (terminated_) {
        destroyMainWindow();
        clearQuitState();
    } else {
        result = exec();
        destroyMainWindow();
    }
    // The program runs once; tests run again in the same process.
    terminated_ = false;
    return result;
}

void Application::terminate()
{
    terminated_ = true;
    // exit() leaves every running event loop (modal ones too) and, unlike
    // quit(), sends no close events. With no loop running it does nothing,
    // and run() sees the flag.
    QCoreApplication::exit(0);
}

void Application::clearQuitState()
{
    // After exit() Qt refuses to start any event loop (a modal dialog would
    // return at once) until exec() has run. Run it for one turn: the main
    // window is gone by now, so its events are gone with it.
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    exec();
}

Application* Application::current()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::destroyMainWindow()
{
    delete mainWindow_.data();
    mainWindow_ = nullptr;
}

void TerminateApp()
{
    if (Application* app = Application::current()) {
        app->terminate();
        return;
    }
    // Another application object has no main window to destroy; still end the loop.
    QCoreApplication::exit(0);
}
