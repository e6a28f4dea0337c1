// Loaded into the installed Quillora (LD_PRELOAD) by check-installed.sh: once
// the application object exists it drives the real window as a user would
// and says on stderr what it found. Every step waits for what the program
// shows, so a step that never comes fails instead of hanging.
// With PROBE_LOGO_LEFT set, it checks instead where the to-do report's
// template puts its logo, as the designer behind the report's preview shows
// it, and with PROBE_MOVE_LOGO_TO it also moves the logo there and saves,
// then checks that the next run of the report in the session loads that.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>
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

QWidget* ModalNamed(const char* name)
{
    QWidget* w = QApplication::activeModalWidget();
    return w && w->objectName() == QLatin1String(name) ? w : nullptr;
}

void TriggerAction(QWidget* window, const char* name)
{
    if (auto* action = window->findChild<QAction*>(name))
        Later([action] { action->trigger(); });
    else
        Fail(QStringLiteral("no action ") + name);
}

// The inspector's editor of the logo's left edge, with the logo chosen in the design's tree.
QLineEdit* LogoLeft(QWidget* designer)
{
    auto* tree = designer->findChild<QTreeWidget*>("DesignTree");
    const QList<QTreeWidgetItem*> found =
        tree ? tree->findItems("Picture: Picture1", Qt::MatchExactly | Qt::MatchRecursive)
             : QList<QTreeWidgetItem*>();
    if (found.isEmpty())
        return nullptr;
    tree->setCurrentItem(found.first());
    return designer->findChild<QLineEdit*>("Inspector_left");
}

// One look at the to-do report's template in the designer, from its preview:
// the logo's left edge is `expected`; with `moveTo`, it is moved there and
// saved. Then the designer and the preview close and `then` goes on.
struct DesignLook {
    QWidget* form;
    QString expected;
    QString moveTo;
    std::function<void()> then;
};

void CloseDesigner(const DesignLook& look, QWidget* designer)
{
    if (designer->windowTitle().endsWith(" *"))
        Fail("the design is not saved: " + designer->windowTitle());
    TriggerAction(designer, "CloseBtn");
    WaitFor(
        "report preview again", [] { return ModalNamed("ReportPreview"); },
        [look](QWidget* preview) {
            preview->close();
            WaitFor(
                "main window again",
                [look] { return QApplication::activeModalWidget() == nullptr ? look.form : nullptr; },
                [look](QWidget*) { look.then(); });
        });
}

void LookInDesigner(const DesignLook& look, QWidget* designer)
{
    // Installed for every user, Save writes into the owner's own folder.
    const QString owners = qEnvironmentVariable("XDG_DATA_HOME") + "/Quillora/RptToDo.fr3";
    if (designer->windowTitle().startsWith("Report designer - " + owners))
        Say("the designer saves to " + owners);
    else
        Fail("the designer's title: " + designer->windowTitle());
    QLineEdit* left = LogoLeft(designer);
    if (!left)
        Fail("no logo in the design or no left edge in the inspector");
    else if (left->text() != look.expected)
        Fail("the logo's left edge is " + left->text() + ", not " + look.expected);
    else
        Say("the logo's left edge is " + look.expected);
    if (left && !look.moveTo.isEmpty()) {
        left->setText(look.moveTo);
        emit left->editingFinished();
        TriggerAction(designer, "SaveBtn");
    }
    // A save that asked or failed shows a message box.
    auto designerOrBox = [designer]() -> QWidget* {
        QWidget* w = QApplication::activeModalWidget();
        return w == designer || qobject_cast<QMessageBox*>(w) ? w : nullptr;
    };
    WaitFor("designer after saving", designerOrBox, [look, designer](QWidget* shown) {
        if (auto* box = qobject_cast<QMessageBox*>(shown)) {
            Fail("saving asked: " + box->text());
            QApplication::exit(3);
            return;
        }
        CloseDesigner(look, designer);
    });
}

void InDesigner(const DesignLook& look)
{
    Later([look] { look.form->findChild<QAbstractButton*>("PrintToDoBtn")->click(); });
    WaitFor(
        "report preview", [] { return ModalNamed("ReportPreview"); },
        [look](QWidget* preview) {
            Later([preview] { preview->findChild<QAbstractButton*>("EditBtn")->click(); });
            WaitFor(
                "report designer", [] { return ModalNamed("ReportDesigner"); },
                [look](QWidget* designer) { LookInDesigner(look, designer); });
        });
}

void CheckDesigner(QWidget* form)
{
    const QString left = qEnvironmentVariable("PROBE_LOGO_LEFT");
    const QString moveTo = qEnvironmentVariable("PROBE_MOVE_LOGO_TO");
    if (moveTo.isEmpty()) {
        InDesigner({form, left, QString(), [form] { Finish(form); }});
        return;
    }
    // The next run of the report in this session loads what was saved.
    InDesigner({form, left, moveTo, [form, moveTo] {
                    InDesigner({form, moveTo, QString(), [form] { Finish(form); }});
                }});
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
        if (qEnvironmentVariableIsSet("PROBE_LOGO_LEFT"))
            CheckDesigner(form);
        else
            CheckUpdateProgram(form);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
