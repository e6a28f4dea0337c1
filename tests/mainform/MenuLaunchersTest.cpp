/*
 * Tests how main-window menu items and the diary page's Mate button launch things: tool windows
 * through ToolWindowLauncher, the Tools window, manual documents, a calculator program and the
 * update program. File, input and message dialogs are scripted by the test services, and the shell
 * records what is started or opened, so each test checks what was shown, started or opened. Modal
 * windows are inspected and closed from zero-delay timers that fire inside their loops. The update
 * tests place an update program file in the program folder and check that the run ends, or goes on
 * when the start fails.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include <QDir>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <stdexcept>

#include "MainFormFixture.h"
#include "mainform/ToolWindowLauncher.h"
#include "records/fixer/TFixerForm.h"
#include "mainform/UpdateStarter.h"
#include "platform/os/FindCalculator.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"
#include "records/office/OfficePage.h"
#include "support/ModalWindow.h"

namespace {

// A tool window that counts its live copies and remembers its owner.
class CountedWindow : public QDialog {
public:
    // live rises on each construction and falls on each destruction, so it is back at zero only
    // when every copy has been freed; lastOwner keeps the last owner passed in.
    explicit CountedWindow(QWidget* owner) : QDialog(owner)
    {
        ++live;
        lastOwner = owner;
    }
    ~CountedWindow() override { --live; }
    static inline int live = 0;
    static inline QWidget* lastOwner = nullptr;
};

// Closes as soon as its loop runs, as a user's Close would.
class ClosingWindow : public CountedWindow {
public:
    explicit ClosingWindow(QWidget* owner) : CountedWindow(owner)
    {
        // Because it is scheduled from the constructor, this timer fires only once exec's loop
        // runs, so it records whether the window was modal and visible, then rejects it to end the
        // loop.
        QTimer::singleShot(0, this, [this] {
            shownModal = isModal() && isVisible();
            reject();
        });
    }
    static inline bool shownModal = false;
};

class ThrowingWindow : public CountedWindow {
public:
    using CountedWindow::CountedWindow;
    // exec throws before any loop runs, so the test can show that the launcher frees the window
    // when showing it fails.
    int exec() override { throw std::runtime_error("window failed"); }
};

TEST(ToolWindowLauncherTest, WindowIsOwnedShownModallyAndFreedOnCloseAndOnAnException)
{
    QWidget owner;
    const ToolWindowLauncher launcher(owner);

    launcher.Show<ClosingWindow>();
    EXPECT_EQ(CountedWindow::lastOwner, &owner);
    EXPECT_TRUE(ClosingWindow::shownModal);
    // live back at zero after Show returns means the closed window was deleted, not left as a
    // child of owner.
    EXPECT_EQ(CountedWindow::live, 0);

    EXPECT_THROW(launcher.Show<ThrowingWindow>(), std::runtime_error);
    EXPECT_EQ(CountedWindow::live, 0);
    // No children left on owner confirms that the throwing window was deleted as well.
    EXPECT_TRUE(owner.children().isEmpty());
}

using MenuLaunchers = MainFormFixture;

QAction* Item(TMainForm& f, const char* name)
{
    auto* item = f.findChild<QAction*>(name);
    EXPECT_TRUE(item) << name;
    return item;
}

QString MenuOf(const QAction* item)
{
    // Items placed straight on the menu bar have no QMenu parent, which is reported as "bar".
    const auto* menu = qobject_cast<const QMenu*>(item->parent());
    return menu ? menu->objectName() : QStringLiteral("bar");
}

TEST_F(MenuLaunchers, EveryToolWindowItemSitsInItsMenu)
{
    struct Case {
        const char* item;
        const char* menu;
        const char* caption;
    };
    const Case cases[] = {
        {"Generate1", "Password1", "Generate"},
        {"About1", "bar", "About"},
        {"NetConnect1", "Extras1", "Check Net Connect"},
        {"Change1", "Password1", "Change"},
        {"Save1", "File1", "Save"},
        {"SplashScreen1", "File1", "Splash Screen"},
        {"HelpBeginners", "Help1", "Beginners"},
        {"HelpWindowsVistaCompatibility", "Help1", "Windows Vista Compatibility"},
    };
    TMainForm& f = createAndShow();
    for (const Case& c : cases) {
        QAction* item = Item(f, c.item);
        ASSERT_TRUE(item);
        EXPECT_EQ(MenuOf(item), c.menu) << c.item;
        EXPECT_EQ(item->text(), c.caption);
    }
    // The Extras menu exists but its entry on the bar is hidden.
    EXPECT_FALSE(f.findChild<QMenu*>("Extras1")->menuAction()->isVisible());
    EXPECT_EQ(Item(f, "Tools1")->statusTip(), "Modify records\nBackup before use");
    EXPECT_EQ(Item(f, "Calendar1")->statusTip(), "Access a spare calendar");
    EXPECT_EQ(Item(f, "Save1")->statusTip(), "File Saving Information");
    EXPECT_EQ(Item(f, "SplashScreen1")->statusTip(), "View Opening Screen");
    EXPECT_EQ(f.findChild<QMenu*>("Help1")->title(), "&Help");
    EXPECT_EQ(MenuOf(Item(f, "UpDate1")), "File1");
    EXPECT_EQ(MenuOf(Item(f, "Update2")), "bar");
    // Building and showing the window must neither open a document nor start a program.
    EXPECT_TRUE(services.recordingShell().opened.isEmpty());
    EXPECT_TRUE(services.recordingShell().started.isEmpty());
}

TEST_F(MenuLaunchers, GenerateAboutAndNetConnectOpenTheirWindowsAndFreeThem)
{
    TMainForm& f = createAndShow();
    const std::pair<const char*, const char*> cases[] = {
        {"Generate1", "TPWform"}, {"About1", "TAboutForm"}, {"NetConnect1", "TNetConnectForm"}};
    for (const auto& [name, window] : cases) {
        QString shown;
        // Runs inside each tool window's modal loop: it fails when no modal window is up, checks
        // that the main window owns it, and closes it so trigger() returns.
        QTimer::singleShot(0, [&f, &shown] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_TRUE(modal);
            EXPECT_EQ(modal->parentWidget(), &f);
            shown = modal->metaObject()->className();
            modal->close();
        });
        Item(f, name)->trigger();
        EXPECT_EQ(shown, window);
        // No QDialog left under the main window shows that the tool window was freed on close.
        EXPECT_TRUE(f.findChildren<QDialog*>().isEmpty()) << name;
    }
    EXPECT_TRUE(services.scripted().shown().isEmpty());
}

TEST_F(MenuLaunchers, HelpItemsWithoutATextDoNothing)
{
    TMainForm& f = createAndShow();
    int helpItems = 0;
    for (QAction* item : f.findChild<QMenu*>("Help1")->actions()) {
        ++helpItems;
        // Only the LAN Server, Key Fields and "... Page" items are triggered, and each must show
        // no dialog; the count of 33 fixes the size of the Help menu.
        if (item->text() == "LAN Server" || item->text() == "Key Fields" || item->text().endsWith(" Page")) {
            item->trigger();
            EXPECT_TRUE(services.scripted().shown().isEmpty()) << item->text().toStdString();
        }
    }
    EXPECT_EQ(helpItems, 33);
}

TEST_F(MenuLaunchers, GstApplyRateAsksTheExpensesPageForANewRate)
{
    TMainForm& f = createAndShow();
    QAction* item = Item(f, "GSTApplyRate1");
    ASSERT_TRUE(item);
    EXPECT_EQ(MenuOf(item), "Configure1");
    EXPECT_EQ(item->text(), "GST Apply Rate");
    EXPECT_EQ(item->statusTip(), "Set the GST rate eg 10%");
    // The typed rate must appear in the Expenses page's Apply field and in the ApplyRate setting.
    services.scripted().expectInput("Enter Rate", "12.5");
    item->trigger();
    services.scripted().verifyAllConsumed();
    EXPECT_EQ(f.TabExpenses->Apply->text(), "12.5");
    EXPECT_EQ(f.state().settings.ApplyRate, "12.5");
}

TEST_F(MenuLaunchers, ManualsOfferTheirDocumentInLettersAndOpenTheChosenFile)
{
    struct Case {
        const char* item;
        const char* caption;
        const char* document;
        const char* filter;
    };
    // Every file of the folder shows first, its read-me among them.
    const char* doc = "All|*.*|Doc|*.Doc";
    const Case cases[] = {
        {"ManualAdministration", "Administration", "Admin.Doc", doc},
        {"ManualColumns", "Columns", "Columns.Doc", doc},
        {"ManualDeployment", "Deployment", "Deployment.Doc", doc},
        {"ManualExamples", "Examples", "Examples.Doc", doc},
        {"ManualFields", "Fields", "Fields.Doc", doc},
        {"ManualManual", "Manual", "Manual.Doc", doc},
        {"ManualBAS", "BAS", "BAS.xls", "All|*.*|Excel|*.xls"},
    };
    TMainForm& f = createAndShow();
    const QString letters = services.paths.programFolder + "Letters/";
    ScriptedDialogs& dialogs = services.scripted();
    QStringList expectedOpened;
    for (const Case& c : cases) {
        QAction* item = Item(f, c.item);
        ASSERT_TRUE(item);
        EXPECT_EQ(MenuOf(item), "Manuals1");
        EXPECT_EQ(item->text(), c.caption);
        // Each manual is triggered twice: a cancelled dialog opens nothing, and a chosen file is
        // handed to the shell. The dialog still starts at the manual's own file in Letters, for
        // example Letters/Admin.Doc, and not at the file chosen earlier.
        dialogs.answerOpenFile(QString());
        item->trigger();
        const QString chosen = letters + "Other " + c.document;
        dialogs.answerOpenFile(chosen);
        item->trigger();
        expectedOpened << chosen;
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().folder, letters + c.document);
        EXPECT_EQ(dialogs.shown().last().filter, c.filter);
    }
    dialogs.verifyAllConsumed();
    EXPECT_EQ(services.recordingShell().opened, expectedOpened);
    // No busy cursor may be left set after the dialogs.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MenuLaunchers, ToolsRefusesOnDiaryAndOfficeAndPostsTheEditsFirstOnTheOthers)
{
    TMainForm& f = createAndShow();
    Dataset& names = f.state().Names;
    names.Append();
    names.FieldByName("Surname").setAsString("Brown");
    names.Post();

    const QString refusal =
        "Only applies to Clients, Expenses and Income databases.  Go to Clients, Expenses or Income Tab.";
    // On the Diary and Office pages Tools shows only the refusal and opens no window.
    for (QWidget* page : {static_cast<QWidget*>(f.TabDiary), static_cast<QWidget*>(f.TabOffice)}) {
        f.PageControl->setCurrentWidget(page);
        services.scripted().expectMessage(refusal);
        Item(f, "Tools1")->trigger();
    }
    for (QWidget* page : {static_cast<QWidget*>(f.TabClients), static_cast<QWidget*>(f.TabExpenses),
                          static_cast<QWidget*>(f.TabIncome)}) {
        f.PageControl->setCurrentWidget(page);
        // Names is put back into edit on each pass, so each of the three pages is checked for
        // posting separately.
        names.Edit();
        names.FieldByName("Surname").setAsString("Green");
        // The edit is posted before the window reads the rows.
        EXPECT_TRUE(UseModalWindow<TFixerForm>([&] { Item(f, "Tools1")->trigger(); },
                                               [&](TFixerForm&) { EXPECT_EQ(names.state(), DatasetState::Browse); }));
    }
    services.scripted().verifyAllConsumed();
    // Refresh rereads the rows from the database, so Green here shows that the post reached
    // storage.
    names.Refresh();
    EXPECT_EQ(names.FieldByName("Surname").AsString(), "Green");
}

TEST_F(MenuLaunchers, CalculatorStartsTheInstalledOneOrSaysThereIsNone)
{
    TMainForm& f = createAndShow();
    // What is expected depends on the machine: with a calculator found, one start with no
    // arguments; with none, only the message.
    const QString calculator = FindCalculator();
    if (calculator.isEmpty())
        services.scripted().expectMessage("No calculator program is installed on this computer.");
    Item(f, "Calculator1")->trigger();
    services.scripted().verifyAllConsumed();
    const QList<StartedProgram> expected =
        calculator.isEmpty() ? QList<StartedProgram>{} : QList<StartedProgram>{{calculator, {}}};
    EXPECT_EQ(services.recordingShell().started, expected);
    EXPECT_TRUE(services.recordingShell().opened.isEmpty());
}

TEST_F(MenuLaunchers, MateOffersTheLastDocumentAndOpensTheChosenOne)
{
    TMainForm& f = createAndShow();
    const QString letters = services.paths.programFolder + "Letters/";
    QString& mate = f.state().settings.MateStr;
    ScriptedDialogs& dialogs = services.scripted();

    // Trace of the start folders: with MateStr empty the dialog starts at Letters; with MateStr
    // Bas.Xls it starts at Letters/Bas.Xls, and a cancel keeps MateStr. A file chosen elsewhere is
    // stored as its full path, opened, and used as the next start folder.
    dialogs.answerOpenFile(QString());
    f.TabDiary->MateBtn->click();
    mate = "Bas.Xls";
    dialogs.answerOpenFile(QString());
    f.TabDiary->MateBtn->click();
    EXPECT_EQ(mate, "Bas.Xls");
    EXPECT_TRUE(services.recordingShell().opened.isEmpty());

    const QString chosen = services.rootFolder() + "elsewhere/Quote.odt";
    dialogs.answerOpenFile(chosen);
    f.TabDiary->MateBtn->click();
    EXPECT_EQ(mate, chosen);
    EXPECT_EQ(services.recordingShell().opened, QStringList{chosen});

    dialogs.answerOpenFile(QString());
    f.TabDiary->MateBtn->click();
    dialogs.verifyAllConsumed();

    QStringList folders;
    for (const ShownDialog& shown : dialogs.shown()) {
        EXPECT_EQ(shown.filter, "All|*.*");
        folders << shown.folder;
    }
    EXPECT_EQ(folders, (QStringList{letters, letters + "Bas.Xls", letters + "Bas.Xls", chosen}));
}

TEST_F(MenuLaunchers, InstalledForEveryUserTheOwnersLettersComeFirstAndMateStartsInThem)
{
    // The owner gets a folder apart from the program folder; the installed Letters folder is given
    // a ReadMe and a Manual before the window starts.
    const QString own = services.separateOwnersFolder();
    const QString installed = services.paths.programFolder + "Letters/";
    QDir().mkpath(installed);
    // Opening for writing creates each empty file; the temporary QFile closes it straight away.
    for (const char* name : {"ReadMe.Txt", "Manual.Doc"})
        QFile(installed + name).open(QIODevice::WriteOnly);
    TMainForm& f = createAndShow();
    ScriptedDialogs& dialogs = services.scripted();

    // The owner's copy of a manual first; one they do not have, from the program folder.
    QDir().mkpath(own + "Letters");
    QFile(own + "Letters/Manual.Doc").open(QIODevice::WriteOnly);
    dialogs.answerOpenFile(QString());
    Item(f, "ManualManual")->trigger();
    dialogs.answerOpenFile(QString());
    Item(f, "ManualAdministration")->trigger();
    // The owner's Letters folder is theirs to fill: Mate starts there, made when it is missing.
    ASSERT_TRUE(QDir(own + "Letters").removeRecursively());
    dialogs.answerOpenFile(QString());
    f.TabDiary->MateBtn->click();
    dialogs.verifyAllConsumed();

    // Three dialogs: the owner's Manual.Doc, the installed Admin.Doc because the owner has none,
    // and Mate starting in the owner's Letters folder.
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[0].folder, own + "Letters/Manual.Doc");
    EXPECT_EQ(dialogs.shown()[1].folder, installed + "Admin.Doc");
    EXPECT_EQ(dialogs.shown()[2].folder, own + "Letters/");
    EXPECT_TRUE(QFileInfo(own + "Letters").isDir());
}

TEST_F(MenuLaunchers, MateSwapsItsBusyLookOnEachClick)
{
    TMainForm& f = createAndShow();
    ShapeButton& mate = *f.TabDiary->MateBtn;
    const QColor scheme1 = mate.startColor(), scheme2 = mate.endColor();
    const QColor silver(0xC0, 0xC0, 0xC0), grey(0x80, 0x80, 0x80);
    // If the scheme already began with silver, the first click's change could not be seen.
    ASSERT_NE(scheme1, silver);

    services.scripted().answerOpenFile(QString());
    mate.click();
    EXPECT_EQ(mate.startColor(), silver);
    EXPECT_EQ(mate.endColor(), grey);
    services.scripted().answerOpenFile(QString());
    mate.click();
    EXPECT_EQ(mate.startColor(), scheme2); // back from grey, colour 2 to colour 1
    EXPECT_EQ(mate.endColor(), scheme1);
}

// Expected when no update program is in the program folder; both update commands show it, start
// nothing and leave the run going.
const QString kMissing = "You need to Download the Novolift from the WWW at "
                         "https://www.corvane.example/novolift/ and place it in this programs folder.";
const QString kQuestion =
    "Close and then use the Riseward program (which opens now) to download the product update?";

TEST_F(MenuLaunchers, BothUpdateCommandsWithoutNovoliftSayWhereToGetItAndGoOn)
{
    TMainForm& f = createAndShow();
    for (const char* name : {"UpDate1", "Update2"}) {
        services.scripted().expectMessage(kMissing);
        Item(f, name)->trigger();
    }
    services.scripted().verifyAllConsumed();
    EXPECT_TRUE(services.recordingShell().started.isEmpty());
    EXPECT_FALSE(terminated());
}

class MenuUpdate : public MainFormFixture {
protected:
    QString novolift() const { return services.paths.programFolder + "Novolift"; }
    // Creates an empty file where the update program is looked for, then leaves a new Names row
    // appended but not posted.
    TMainForm& createWithNovolift()
    {
        QFile file(novolift());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        TMainForm& f = createAndShow();
        // A client being edited must reach the file before Quillora goes.
        Dataset& names = f.state().Names;
        names.Append();
        names.FieldByName("Surname").setAsString("Brown");
        return f;
    }
};

TEST_F(MenuUpdate, UpDateAsksThenStartsNovoliftByItsPathAndEnds)
{
    TMainForm& f = createWithNovolift();
    // No leaves the window up with nothing started; Yes starts the program by its full path with
    // no arguments, posts the pending row, writes the to-do file and ends the run, which the
    // fixture then finishes.
    services.scripted().expectConfirm(kQuestion, ModalResult::No);
    Item(f, "UpDate1")->trigger();
    EXPECT_TRUE(services.recordingShell().started.isEmpty());
    EXPECT_FALSE(terminated());
    EXPECT_TRUE(f.isVisible());

    services.scripted().expectConfirm(kQuestion, ModalResult::Yes);
    Item(f, "UpDate1")->trigger();
    services.scripted().verifyAllConsumed();
    EXPECT_EQ(services.recordingShell().started, (QList<StartedProgram>{{novolift(), {}}}));
    EXPECT_EQ(f.state().Names.state(), DatasetState::Browse);
    EXPECT_TRUE(QFile::exists(f.state().paths.ToDoFileName));
    EXPECT_TRUE(terminated());
}

TEST_F(MenuUpdate, UpdateStartsNovoliftAtOnceAndEnds)
{
    TMainForm& f = createWithNovolift();
    // Update2 asks nothing; it still posts the pending row and writes the settings file before the
    // run ends.
    Item(f, "Update2")->trigger();
    EXPECT_TRUE(services.scripted().shown().isEmpty());
    EXPECT_EQ(services.recordingShell().started, (QList<StartedProgram>{{novolift(), {}}}));
    EXPECT_EQ(f.state().Names.state(), DatasetState::Browse);
    EXPECT_TRUE(QFile::exists(iniFile()));
    EXPECT_TRUE(terminated());
}

TEST_F(MenuUpdate, ASettingsFileThatCannotBeWrittenIsReportedAndTheUpdateGoesOn)
{
    TMainForm& f = createWithNovolift();
    f.findChild<QPlainTextEdit*>("ToDo")->setPlainText("to do");
    // A folder where the settings file should be makes the write fail; the one OK answer takes the
    // error box, and the to-do text is still saved and the program still started.
    ASSERT_TRUE(QDir().mkpath(iniFile())); // a folder in the settings file's place
    services.scripted().answer(ModalResult::OK);
    Item(f, "Update2")->trigger();
    services.scripted().verifyAllConsumed();
    EXPECT_EQ(services.recordingShell().started, (QList<StartedProgram>{{novolift(), {}}}));
    EXPECT_EQ(f.state().Names.state(), DatasetState::Browse);
    QFile todo(f.state().paths.ToDoFileName);
    ASSERT_TRUE(todo.open(QIODevice::ReadOnly));
    EXPECT_EQ(todo.readAll(), "to do");
    EXPECT_TRUE(terminated());
}

TEST_F(MenuUpdate, AFailedStartIsReportedAndQuilloraGoesOn)
{
    TMainForm& f = createWithNovolift();
    // With starts failing, each command reports the failure and the run is not ended; UpDate1
    // still asks its question first, so both starts are recorded.
    services.recordingShell().startSucceeds = false;
    const QString failed = "The update program " + novolift() + " could not be started.";
    services.scripted().expectMessage(failed);
    Item(f, "Update2")->trigger();
    services.scripted().expectConfirm(kQuestion, ModalResult::Yes);
    services.scripted().expectMessage(failed);
    Item(f, "UpDate1")->trigger();
    services.scripted().verifyAllConsumed();
    EXPECT_EQ(services.recordingShell().started.size(), 2);
    EXPECT_FALSE(terminated());
}

} // namespace
