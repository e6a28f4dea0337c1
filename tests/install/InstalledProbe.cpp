// Loaded into the installed Quillora (LD_PRELOAD) by check-installed.sh: once
// the application object exists it drives the real window as a user would
// and says on stderr what it found. Every step waits for what the program
// shows, so a step that never comes fails instead of hanging.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr int kPollMs = 50;
constexpr int kTries = 400; // 20 seconds

int failures = 0;

void Say(const QString& line)
{
    std::fprintf(stderr, "probe: %s\n", qPrintable(line));
}

void Fail(const QString& what)
{
    ++failures;
    Say("FAILED " + what);
}

QWidget* MainForm()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MainForm"))
            return w;
    return nullptr;
}

// Calls then(widget) once found() gives a widget, polling meanwhile.
void WaitFor(const QString& what, std::function<QWidget*()> found, std::function<void(QWidget*)> then,
             int triesLeft = kTries)
{
    QTimer::singleShot(kPollMs, [=] {
        if (QWidget* w = found())
            then(w);
        else if (triesLeft > 0)
            WaitFor(what, found, then, triesLeft - 1);
        else {
            Fail("no " + what + " came");
            QApplication::exit(3);
        }
    });
}

template <class T> std::function<QWidget*()> Modal()
{
    return [] { return qobject_cast<T*>(QApplication::activeModalWidget()); };
}

// Starts what the action or button does once the probe's own step has
// returned, as a click would.
void Later(std::function<void()> act)
{
    QTimer::singleShot(0, std::move(act));
}

void PressButton(QWidget* box, const QString& caption)
{
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
        if (b->text().remove('&') == caption) {
            b->click();
            return;
        }
    Fail("no button " + caption);
}

void Finish(QWidget* form)
{
    Say(failures == 0 ? "all checks passed" : QString::number(failures) + " checks failed");
    // The user's way out, so the settings and memos are written as at any close.
    form->close();
}

void CheckManuals(QWidget* form)
{
    Later([form] { form->findChild<QAction*>("ManualManual")->trigger(); });
    WaitFor("file dialog for the manual", Modal<QFileDialog>(), [form](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        const QString letters = QCoreApplication::applicationDirPath() + "/Letters";
        if (dialog->directory().absolutePath() == letters && QDir(letters).exists("ReadMe.Txt"))
            Say("manuals open in " + letters);
        else
            Fail("the manual's dialog opened in " + dialog->directory().absolutePath());
        dialog->reject();
        Later([form] { Finish(form); });
    });
}

void CheckReport(QWidget* form)
{
    Later([form] { form->findChild<QAbstractButton*>("PrintToDoBtn")->click(); });
    WaitFor("report preview", [] {
        QWidget* w = QApplication::activeModalWidget();
        return w && w->objectName() == QLatin1String("ReportPreview") ? w : nullptr;
    }, [form](QWidget* preview) {
        // A template that is not found gives a preview without pages.
        const QString count = preview->findChild<QLabel*>("PageCount")->text().simplified();
        if (count != QLatin1String("of 0"))
            Say("report template found: the to-do report shows page 1 " + count);
        else
            Fail("the to-do report has no pages: its template was not found");
        preview->close();
        Later([form] { CheckManuals(form); });
    });
}

void CheckUpdateProgram(QWidget* form)
{
    Later([form] { form->findChild<QAction*>("UpDate1")->trigger(); });
    WaitFor("update message", Modal<QMessageBox>(), [form](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        if (box->text().startsWith(QLatin1String("Close and then use the Riseward program"))) {
            Say("Novolift found beside the program");
            PressButton(box, QStringLiteral("No"));
        } else {
            Fail("Novolift: " + box->text());
            PressButton(box, QStringLiteral("OK"));
        }
        Later([form] { CheckReport(form); });
    });
}

void StartProbe()
{
    Say("started in " + QDir::currentPath());
    WaitFor("main window", [] {
        QWidget* form = MainForm();
        return form && form->isVisible() ? form : nullptr;
    }, [](QWidget* form) {
        Say("window shown: " + form->windowTitle().simplified());
        CheckUpdateProgram(form);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
