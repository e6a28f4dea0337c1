/*
 * Checks how the program's Application object handles errors and shutdown, running in this test
 * process. It checks that an exception escaping an event handler or a button's slot reaches the
 * handler set with setExceptionHandler as one message string, and that a handler which itself
 * throws is contained. It also checks how TerminateApp and a user's close end run(). Thrower
 * raises an action inside Qt's event dispatch, MainWindowDouble counts its close events and its
 * destruction into a Seen, and Watchdog ends a loop that hangs. Each test clears the handler, or
 * leaves no main window installed, before the next one starts.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "common/AppError.h"
#include "platform/ui/Application.h"
#include "support/MouseInput.h"
#include "support/TestApplication.h"

// This test program runs on the program's own application object.
static const UseTestApplication<Application> useOurApplication;

namespace {

// Runs its action only on a QEvent::User event, so that the throw happens inside Qt's event
// delivery, the path the Application has to guard.
class Thrower : public QObject {
public:
    explicit Thrower(std::function<void()> act) : act_(std::move(act)) {}
    bool event(QEvent* e) override
    {
        // Any other event goes to the base class, so the object's ordinary events behave as usual.
        if (e->type() != QEvent::User)
            return QObject::event(e);
        act_();
        return true;
    }

private:
    std::function<void()> act_;
};

// Kept outside the window so that the counts can still be read after the window has been deleted.
struct Seen {
    int closeEvents = 0;
    int destroyed = 0;
};

class MainWindowDouble : public QWidget {
public:
    explicit MainWindowDouble(Seen& seen) : seen_(seen) {}
    ~MainWindowDouble() override { ++seen_.destroyed; }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++seen_.closeEvents;
        QWidget::closeEvent(e);
    }

private:
    // Held by reference, so the Seen must outlive the window; every test declares it before
    // creating the window.
    Seen& seen_;
};

// Ends a loop that would otherwise hang the test.
class Watchdog {
public:
    Watchdog()
    {
        timer_.setSingleShot(true);
        // Exits with code 1, so a hung run() returns 1 instead of the 0 the tests expect, and
        // fired records why.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            fired = true;
            QCoreApplication::exit(1);
        });
        timer_.start(5000);
    }
    bool fired = false;

private:
    // A member timer is stopped when the Watchdog is destroyed at the end of each loop pass, so it
    // cannot fire during a later test.
    QTimer timer_;
};

// Returns true only if a new nested loop starts, handles its zero-time timer and returns that
// timer's 7. A quit or exit left over from a terminate would make it return something else.
bool EventLoopsRunAgain()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    return loop.exec() == 7;
}

Application& App()
{
    Application* app = Application::current();
    if (!app)
        throw std::logic_error("the test main did not create our Application");
    return *app;
}

} // namespace

TEST(Application, AnExceptionEscapingAHandlerReachesTheInstalledHandler)
{
    QStringList got;
    // The handler appends each message, so the test can check that exactly one message arrived for
    // each throw.
    App().setExceptionHandler([&](const QString& message) { got << message; });
    const struct {
        std::function<void()> act;
        QString message;
    } cases[] = {
        {[] { throw AppError("Exception 01: Registry Read Error."); }, "Exception 01: Registry Read Error."},
        {[] { throw ConvertError("'abc' is not a valid integer value"); },
         "'abc' is not a valid integer value"},
        {[] { throw std::runtime_error("disk full"); }, "disk full"},
        {[] { throw 42; }, "An unknown error occurred."},
    };
    for (const auto& c : cases) {
        got.clear();
        Thrower thrower(c.act);
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        // Delivers the posted event at once, so the throw and the handler both finish before the
        // expectation below.
        QCoreApplication::sendPostedEvents(&thrower);
        EXPECT_EQ(got, QStringList{c.message});
    }

    // The usual road: a slot of a button that the user clicks.
    got.clear();
    QPushButton button("Sum");
    QObject::connect(&button, &QPushButton::clicked, [] { throw AppError("Sum failed"); });
    button.show();
    ClickByMouse(button);
    EXPECT_EQ(got, QStringList{"Sum failed"});
    // Cleared because the handler captures the local got, which would dangle in later tests.
    App().setExceptionHandler({});
}

TEST(Application, AHandlerThatThrowsDoesNotTakeTheProgramDown)
{
    // A handler that throws in turn; the test passes only if that second exception does not escape
    // the event dispatch.
    App().setExceptionHandler([](const QString&) { throw std::runtime_error("the log cannot be written"); });
    Thrower thrower([] { throw AppError("first"); });
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&thrower);
    App().setExceptionHandler({});
    SUCCEED(); // reaching here is the test
}

TEST(Application, TerminateBeforeTheLoopDestroysTheWindowWithoutClosingIt)
{
    // Once after the window is installed, once while it is being built (as
    // a failed start does from the window's constructor).
    for (bool beforeInstall : {false, true}) {
        Seen seen;
        // TerminateApp is called before the window exists, as a start that fails inside the
        // window's constructor would do.
        if (beforeInstall)
            TerminateApp();
        auto* window = new MainWindowDouble(seen);
        window->show();
        App().setMainWindow(window);
        if (!beforeInstall)
            TerminateApp();

        Watchdog watchdog;
        // The test expects run() to return 0 without entering the loop: the window is destroyed
        // exactly once, gets no close event, and mainWindow() is cleared.
        EXPECT_EQ(App().run(), 0);
        EXPECT_FALSE(watchdog.fired) << "the loop ran";
        EXPECT_EQ(seen.closeEvents, 0);
        EXPECT_EQ(seen.destroyed, 1);
        EXPECT_EQ(App().mainWindow(), nullptr);
        EXPECT_TRUE(EventLoopsRunAgain());
    }
}

TEST(Application, TerminateInsideTheLoopEndsItWithoutClosingTheWindow)
{
    // Straight from a handler, and from a modal window's handler.
    for (bool fromModal : {false, true}) {
        Seen seen;
        bool modalReturned = false;
        auto* window = new MainWindowDouble(seen);
        window->show();
        App().setMainWindow(window);
        if (fromModal) {
            // The modal is parented to the window, so TerminateApp runs inside the nested exec().
            // The test expects that exec() to return (modalReturned) before run() returns 0.
            QTimer::singleShot(0, window, [&, window] {
                QDialog modal(window);
                QTimer::singleShot(0, &modal, [] { TerminateApp(); });
                modal.exec();
                modalReturned = true;
            });
        } else {
            QTimer::singleShot(0, window, [] { TerminateApp(); });
        }

        Watchdog watchdog;
        EXPECT_EQ(App().run(), 0);
        EXPECT_FALSE(watchdog.fired);
        EXPECT_EQ(modalReturned, fromModal);
        EXPECT_EQ(seen.closeEvents, 0);
        EXPECT_EQ(seen.destroyed, 1);
        EXPECT_TRUE(EventLoopsRunAgain());
    }
}

TEST(Application, AUsersCloseRunsTheCloseStepsAndFreesTheWindowOnce)
{
    Seen seen;
    auto* window = new MainWindowDouble(seen);
    // With WA_DeleteOnClose, Qt deletes the window itself on close. The test expects exactly one
    // close event and one destruction, so the Application must not delete the window a second
    // time.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    App().setMainWindow(window);
    QTimer::singleShot(0, window, [window] { window->close(); });

    Watchdog watchdog;
    App().run();
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(seen.closeEvents, 1);
    EXPECT_EQ(seen.destroyed, 1);
}
