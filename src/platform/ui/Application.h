#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// The program's application object. It catches every exception that escapes
// an event handler and hands its message to the installed handler (the
// exception log), and it can end the run without the close steps.
class Application : public QApplication {
    Q_OBJECT
public:
    using ExceptionHandler = std::function<void(const QString& message)>;

    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Without a handler the message goes to stderr. An exception that the
    // handler itself throws is caught too and goes to stderr.
    void setExceptionHandler(ExceptionHandler handler);
    // Reports a message as an escaped exception would be reported.
    void reportException(const QString& message) const;

    // The application takes ownership of the main window and destroys it when
    // the run ends (unless it was destroyed before, as on a user's close).
    void setMainWindow(QWidget* window);
    QWidget* mainWindow() const { return mainWindow_; }

    // Runs the message loop, then destroys the main window. Returns at once,
    // without running the loop, when terminate() came first.
    int run();
    // Ends the run once the running handlers have returned: every event loop
    // is left, no close event is sent (so no window's close steps run), and
    // the main window is destroyed. Before run() it makes run() return at once.
    void terminate();
    bool isTerminated() const { return terminated_; }

    // The running Application, or nullptr when the application object is another one.
    static Application* current();

private:
    void destroyMainWindow();
    void clearQuitState();

    ExceptionHandler handler_;
    QPointer<QWidget> mainWindow_;
    bool terminated_ = false;
};

// Application terminate: Application::current()->terminate().
void TerminateApp();
