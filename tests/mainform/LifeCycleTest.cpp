/*
 * Tests the main window's start and shut-down path: the defaults a first run shows, what Close and
 * Exit write to the settings INI file, the memo text files and the registry store, and what the
 * next start reads back. They also cover starts against a missing table, a corrupt database file,
 * an unreadable settings file or an unknown date format, and a close whose settings write fails.
 * Each test goes through the fixture's createAndShow, closeWindow, endRun and terminated. Dialogs
 * are driven by the scripted service: expected messages and answers are queued before the code
 * that shows them, and verifyAllConsumed checks that none is left over. Every expected date text
 * assumes the fixture's clock reads Monday 14 December 2026 09:05:31.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "MainFormFixture.h"
#include "common/RecordSchema.h"
#include "mainform/ColumnWidthScaler.h"
#include "platform/data/Schema.h"
#include "platform/store/IniFile.h"
#include "platform/store/RegistryKey.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "records/diary/DiaryPage.h"
#include "shell/AppState.h"
#include "shell/settings/RegistrySettings.h"

namespace {

// Returns the whole file, or "missing" if it cannot be opened, so an expected empty file such as
// Impt.Txt is told apart from an absent one.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// Lists the key of each non-empty store line, the text before its first '=', in file order, so the
// order of writing can be compared.
QStringList StoreNames(const QString& storeFile)
{
    QStringList names;
    for (const QByteArray& line : Bytes(storeFile).split('\n'))
        if (!line.isEmpty())
            names << QString::fromUtf8(line.left(line.indexOf('=')));
    return names;
}

// Collects the INI section headers in order; trimmed() drops a trailing '\r' left by CRLF lines.
QStringList Sections(const QString& iniFile)
{
    QStringList sections;
    for (const QByteArray& line : Bytes(iniFile).split('\n'))
        if (line.startsWith('['))
            sections << QString::fromUtf8(line.trimmed());
    return sections;
}

using LifeCycle = MainFormFixture;

TEST_F(LifeCycle, FirstRunStartsWithTheDefaults)
{
    TMainForm& f = createAndShow();

    EXPECT_EQ(f.windowTitle(), " Quillora   -   Registered Owner :    Monday 14 December 2026");
    // No dialog may appear on a first run; on failure, the texts that were shown are printed
    // joined by '|'.
    EXPECT_TRUE(services.scripted().shown().isEmpty())
        << services.scripted().shownTexts().join('|').toStdString();
    EXPECT_TRUE(QFile::exists(services.paths.dataFolder + "Quillora.db"));

    auto* pages = f.findChild<QTabWidget*>("PageControl");
    ASSERT_TRUE(pages);
    QStringList tabs;
    // Builds "tab text=page object name" in tab order, checking the captions and the widgets
    // behind them together.
    for (int i = 0; i < pages->count(); ++i)
        tabs << pages->tabText(i) + "=" + pages->widget(i)->objectName();
    EXPECT_EQ(tabs, QStringList({"Diary=TabDiary", "Clients=TabClients", "Expenses=TabExpenses",
                                 "Income=TabIncome", "Office=TabOffice"}));
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabDiary");

    // Today's diary row exists and the headings carry today.
    EXPECT_EQ(f.state().Diary.RecordCount(), 1);
    EXPECT_EQ(f.state().Diary.FieldByName("Date").AsDate(), QDate(2026, 12, 14));
    EXPECT_EQ(f.findChild<GradientPanel*>("CalHead")->caption(), "Todays Date Monday 14 December 2026");
    EXPECT_EQ(f.findChild<GradientPanel*>("LocalHead")->caption(),
              "Business   Particulars   Monday 14 December 2026");
    for (const char* head : {"ClientHead", "ExpHeadPanel", "IncHeadPanel"})
        EXPECT_EQ(f.findChild<GradientPanel*>(head)->caption(), "Monday 14 December 2026") << head;
    EXPECT_EQ(f.findChild<QLabel*>("DiaryHead")->text(), "Diary for Monday 14 December 2026");

    // Memos empty, settings at their built-in values.
    EXPECT_EQ(f.findChild<QPlainTextEdit*>("ToDo")->toPlainText(), "");
    EXPECT_EQ(f.findChild<QPlainTextEdit*>("Impt")->toPlainText(), "");
    EXPECT_EQ(f.findChild<QLineEdit*>("Apply")->text(), "10");
    EXPECT_EQ(f.findChild<QLineEdit*>("Co")->text(), "Your Company");
    EXPECT_EQ(f.findChild<QLineEdit*>("OwnerName")->text(), "");
    EXPECT_EQ(f.findChild<QLabel*>("LabF6")->text(), "20%");
    EXPECT_EQ(f.findChild<QLabel*>("LabF7")->text(), "Tax Free");
    EXPECT_EQ(f.findChild<QLabel*>("Spare5")->text(), "Tax Free");
    EXPECT_EQ(f.state().settings.Grad1Str, "16711680");
    EXPECT_EQ(f.state().settings.EntryStr, "");
    EXPECT_EQ(f.findChild<QLabel*>("Event")->text(), "Event");

    // Grids: every column at its designed position, with the start titles.
    auto* expend = f.findChild<DBGrid*>("ExpendGrid");
    auto* income = f.findChild<DBGrid*>("IncomeGrid");
    auto* names = f.findChild<DBGrid*>("NamesGrid");
    ASSERT_TRUE(expend && income && names);
    EXPECT_EQ(expend->columnCount(), 24);
    EXPECT_EQ(income->columnCount(), 23);
    EXPECT_EQ(names->columnCount(), 42);
    EXPECT_EQ(f.findChild<DBGrid*>("DiaryGrid")->columnCount(), 2);
    // Gives the field and title at a visual column position, so moved columns are checked where
    // they appear; for example, position 11 of ExpendGrid is field Bank titled Summary.
    auto at = [](DBGrid* g, int p) {
        return g->columnAtPosition(p).fieldName() + ":" + g->columnAtPosition(p).title();
    };
    EXPECT_EQ(at(expend, 0), "Tag:Tag");
    EXPECT_EQ(at(expend, 4), "Date:Date");
    EXPECT_EQ(at(expend, 11), "Bank:Summary");
    EXPECT_EQ(at(expend, 12), "Tax:VatStr");
    EXPECT_EQ(at(expend, 16), "F1:100%");
    EXPECT_EQ(at(expend, 22), "F7:Tax Free");
    EXPECT_EQ(at(expend, 23), "Ref:Ref");
    EXPECT_EQ(at(income, 5), "Date:Date");
    EXPECT_EQ(at(income, 14), "Bank:Summary");
    EXPECT_EQ(at(income, 15), "Tax:VatStr");
    EXPECT_EQ(at(income, 18), "F1:");
    EXPECT_EQ(at(income, 22), "F5:Tax Free");
    EXPECT_EQ(at(names, 9), "ABN:ABN");
    EXPECT_EQ(at(names, 28), "DOB:DOB");
    EXPECT_EQ(at(names, 31), "N1:Alpha");
    EXPECT_EQ(at(names, 36), "Tax:VatStr");
    EXPECT_EQ(at(names, 41), "Ref:Ref");
    // Widths are checked through FontFitted so the test holds under any font metrics.
    EXPECT_EQ(names->columnAtPosition(7).width(), ColumnWidthScaler::FontFitted(*names, 90));
    EXPECT_EQ(names->columnAtPosition(12).width(), ColumnWidthScaler::FontFitted(*names, 98));

    // Selectors and sort lists on their start items, the pickers on none.
    EXPECT_EQ(f.findChild<QComboBox*>("ExpendSel")->currentText(), "All");
    EXPECT_EQ(f.findChild<QComboBox*>("ExpendCombo")->currentText(), "Date;Bus;Expense;Supplier;Invoice");
    EXPECT_EQ(f.findChild<QComboBox*>("IncomeCombo")->currentText(), "Date;Bus;Income;Source;Invoice");
    EXPECT_EQ(f.findChild<QComboBox*>("NamesCombo")->currentText(), "Surname;FirstName;Company;EntryDate\t");
    EXPECT_EQ(f.state().NamesSortField, "Surname;FirstName;Company;EntryDate\t");
    EXPECT_EQ(f.findChild<QComboBox*>("DiarySel")->currentText(), "All");
    // An index of -1 means the combo box has no item selected.
    for (const char* picker : {"FinanceRptPicker", "HomeRptCombo", "WorkRptCombo", "OtherCombo"})
        EXPECT_EQ(f.findChild<QComboBox*>(picker)->currentIndex(), -1) << picker;
    // The queries keep the order the counters left.
    EXPECT_EQ(f.state().Expend.indexFieldNames(), "Date");
    EXPECT_EQ(f.state().Names.indexFieldNames(), "Surname");
    // The form's width is recorded once the window is shown.
    EXPECT_GT(f.state().LastFormWidth, 0);
}

TEST_F(LifeCycle, CloseWritesTheSettingsFilePendingEditsMemosAndTheRegistry)
{
    TMainForm& f = createAndShow();
    f.findChild<QLineEdit*>("OwnerName")->setText("Jo Bloggs");
    f.findChild<QLineEdit*>("ABN")->setText("51 824 753 556");
    f.findChild<QLineEdit*>("Apply")->setText("12.5");
    f.findChild<QPlainTextEdit*>("ToDo")->setPlainText("ring the bank\nthen lunch");
    Dataset& diary = f.state().Diary;
    diary.Edit();
    // The diary row is left in edit without a post; the check after the restart shows that closing
    // posted it.
    diary.FieldByName("Day").setAsString("typed, not posted");

    ASSERT_TRUE(closeWindow());

    // The file must hold exactly these two sections, in this order.
    EXPECT_EQ(Sections(iniFile()), QStringList({"[Font]", "[Detail]"}));
    IniFile ini(iniFile());
    EXPECT_EQ(ini.ReadString("Detail", "ABN", "?"), "51 824 753 556");
    EXPECT_EQ(ini.ReadString("Detail", "ApplyRate", "?"), "12.5");
    EXPECT_EQ(ini.ReadString("Detail", "TempDate1Str", "?"), "30/12/1899");
    // The memo is written with CRLF breaks while the editor holds LF; the empty Impt memo is still
    // written, as an empty file.
    EXPECT_EQ(Bytes(services.paths.dataFolder + "ToDo.Txt"), "ring the bank\r\nthen lunch");
    EXPECT_EQ(Bytes(services.paths.dataFolder + "Impt.Txt"), "");

    // Every registry entry is written, in the order RegistrySettings::WriteOrder gives.
    EXPECT_EQ(StoreNames(storeFile()), RegistrySettings::WriteOrder());
    RegistryKey key(services.paths.configFolder);
    ASSERT_TRUE(key.OpenKey("Software\\Corvane\\Quillora", false));
    EXPECT_EQ(key.ReadString("NameStr"), "Jo Bloggs");
    // Settings the test never touched are written with their built-in values.
    EXPECT_EQ(key.ReadString("StartColStr"), "clLime");
    EXPECT_EQ(key.ReadString("OwnerNameFontStyleStr"), "1");
    EXPECT_EQ(key.ReadString("ServicesColorStr"), "clGreen");

    // The next start finds it all again.
    services.scripted().verifyAllConsumed();
    TMainForm& again = createAndShow();
    EXPECT_EQ(again.findChild<QLineEdit*>("ABN")->text(), "51 824 753 556");
    // The rate typed into Apply comes back in ApplyInc after the restart.
    EXPECT_EQ(again.findChild<QLineEdit*>("ApplyInc")->text(), "12.5");
    EXPECT_EQ(again.findChild<QPlainTextEdit*>("ToDo")->toPlainText(), "ring the bank\nthen lunch");
    EXPECT_TRUE(again.windowTitle().contains("Registered Owner : Jo Bloggs   Monday"));
    EXPECT_EQ(again.state().Diary.FieldByName("Day").AsString(), "typed, not posted");
}

// On close, an appended Expend row with a typed field is posted, while an appended Names row with
// no field set is dropped.
TEST_F(LifeCycle, CloseKeepsATypedNewRowAndDropsAnUntouchedOne)
{
    TMainForm& f = createAndShow();
    Dataset& expend = f.state().Expend;
    expend.Append();
    expend.FieldByName("Expense").setAsString("stationery");
    Dataset& names = f.state().Names;
    names.Append();
    ASSERT_TRUE(closeWindow());

    // A separate AppState opens the stored database, so the checks see what was written to disk
    // and not what the closed form held.
    AppState check(FixedPaths::From(services.paths));
    check.FDCon.open(services.paths.dataFolder + "Quillora.db");
    check.Expend.open();
    check.Names.open();
    ASSERT_EQ(check.Expend.RecordCount(), 1);
    EXPECT_EQ(check.Expend.FieldByName("Expense").AsString(), "stationery");
    // The kept row is given Ref 1 as the table's first row.
    EXPECT_EQ(check.Expend.FieldByName("Ref").AsInteger(), 1);
    EXPECT_EQ(check.Names.RecordCount(), 0);
}

TEST_F(LifeCycle, ExitKeepsTheSettingsFileEditsAndMemosAndWritesTheRegistry)
{
    TMainForm& f = createAndShow();
    f.findChild<QLineEdit*>("Apply")->setText("15");
    f.findChild<QLineEdit*>("Addr1")->setText("PO Box 9");
    f.findChild<QPlainTextEdit*>("Impt")->setPlainText("important");
    f.state().Diary.Edit();
    f.state().Diary.FieldByName("Day").setAsString("kept");

    // Exit ends the application instead of just closing the window; terminated() and a null form
    // after endRun show the window was destroyed.
    f.Exit1->trigger();
    EXPECT_TRUE(terminated());
    endRun();
    EXPECT_TRUE(form.isNull());

    // Exit writes the settings file, the memo, the registry and the pending diary edit, all read
    // back at the next start.
    EXPECT_TRUE(QFile::exists(iniFile()));
    EXPECT_EQ(Bytes(services.paths.dataFolder + "Impt.Txt"), "important");
    RegistryKey key(services.paths.configFolder);
    ASSERT_TRUE(key.OpenKey("Software\\Corvane\\Quillora", false));
    EXPECT_EQ(key.ReadString("Addr1Str"), "PO Box 9");

    TMainForm& again = createAndShow();
    EXPECT_EQ(again.findChild<QLineEdit*>("Apply")->text(), "15");
    EXPECT_EQ(again.findChild<QLineEdit*>("Addr1")->text(), "PO Box 9");
    EXPECT_EQ(again.state().Diary.FieldByName("Day").AsString(), "kept");
}

TEST_F(LifeCycle, AMissingTableGivesTheTwoMessagesAndYesEndsWithoutTouchingData)
{
    {
        // Builds the database beforehand with every record table but one, so the start finds a
        // table missing.
        Connection c;
        c.open(services.paths.dataFolder + "Quillora.db", true);
        std::vector<TableSchema> tables = RecordTables();
        tables.erase(tables.begin() + 2); // no Expense table
        CreateTables(c, tables);
    }
    services.scripted().expectMessage("Sorry, Nobody Home");
    services.scripted().expectConfirm("Do you wish to Quit ?", ModalResult::Yes);
    // Answering Yes to the quit question ends the run with the window hidden.
    createAndShow();
    EXPECT_TRUE(terminated());
    EXPECT_FALSE(form->isVisible());
    endRun();
    services.scripted().verifyAllConsumed();
    // Neither the settings file nor the memo files are written, so the data stays as it was; the
    // registry store file exists even so.
    EXPECT_FALSE(QFile::exists(iniFile()));
    EXPECT_FALSE(QFile::exists(services.paths.dataFolder + "ToDo.Txt"));
    EXPECT_TRUE(QFile::exists(storeFile()));
}

TEST_F(LifeCycle, NoAfterAFailedOpeningLogsTheFirstCounterAndSkipsTheRestOfTheShow)
{
    {
        // 4096 bytes of 'x' make a file that cannot be opened as the database.
        QFile broken(services.paths.dataFolder + "Quillora.db");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(4096, 'x'));
    }
    services.scripted().expectMessage("Sorry, Nobody Home");
    // Answering No continues the start; the OK that follows answers the data access error.
    services.scripted().expectConfirm("Do you wish to Quit ?", ModalResult::No);
    services.scripted().answer(ModalResult::OK); // the data access error, logged and shown
    TMainForm& f = createAndShow();
    EXPECT_FALSE(terminated());
    // The title keeps no owner or date, as the rest of the show is skipped.
    EXPECT_EQ(f.windowTitle(), " Quillora");
    services.scripted().verifyAllConsumed();
    // The first log line carries the fixture's timestamp followed by a colon.
    EXPECT_TRUE(Bytes(services.paths.logFile).startsWith("14/12/2026 09:05:31:"));
}

TEST_F(LifeCycle, AStoredMonthFirstDateFormatTakesEffect)
{
    // The format is stored in the settings file before the start, which applies it to dates shown
    // and to the Date field.
    IniFile(iniFile()).WriteString("Detail", "DateFormat", "mm/dd/yyyy");
    TMainForm& f = createAndShow();
    EXPECT_EQ(f.state().settings.ExpDateStr, "12/14/2026");
    EXPECT_EQ(f.state().Diary.FieldByName("Date").DisplayText(), "12/14/2026");
    ASSERT_TRUE(closeWindow());
    // The month-first format is written back unchanged at close.
    EXPECT_EQ(IniFile(iniFile()).ReadString("Detail", "DateFormat", "?"), "mm/dd/yyyy");
}

TEST_F(LifeCycle, AnUnknownStoredDateFormatBecomesDayFirstAndIsWrittenSoAtClose)
{
    // A format outside the accepted ones is replaced by dd/mm/yyyy at start, and that replacement
    // is what close stores.
    IniFile(iniFile()).WriteString("Detail", "DateFormat", "yyyy-mm-dd");
    TMainForm& f = createAndShow();
    EXPECT_EQ(f.state().settings.DateFormat, "dd/mm/yyyy");
    EXPECT_EQ(f.state().settings.ExpDateStr, "14/12/2026");
    ASSERT_TRUE(closeWindow());
    EXPECT_EQ(IniFile(iniFile()).ReadString("Detail", "DateFormat", "?"), "dd/mm/yyyy");
}

TEST_F(LifeCycle, TheStartReadsTheSettingsFileOnce)
{
    IniFile(iniFile()).WriteString("Detail", "Company", "Tarnwick");
    // FileReads counts every load of a settings file, so the difference measures the start alone.
    const int before = IniFile::FileReads();
    TMainForm& f = createAndShow();
    EXPECT_EQ(IniFile::FileReads() - before, 1);
    EXPECT_EQ(f.findChild<QLineEdit*>("Co")->text(), "Tarnwick");
}

TEST_F(LifeCycle, AnUnreadableSettingsFileIsReportedOnceAndTheStartGoesOnWithTheDefaults)
{
    {
        Connection c;
        c.open(services.paths.dataFolder + "Quillora.db", true);
        // A stored Expense row and a registry owner name show that the start still loads the data
        // and the registry when the settings file fails.
        CreateTables(c, RecordTables());
        c.execute("INSERT INTO Expense (Ref, Supplier, Office, Bank) VALUES (1, 'Tarnwick', 5, 5)");
    }
    programKey().WriteString("NameStr", "Ann Owner");
    // A folder at the settings path makes loading it fail.
    ASSERT_TRUE(QDir().mkpath(iniFile())); // a folder cannot be read as a file
    services.scripted().expectError("Exception : Failed to load from IniFile.");
    TMainForm& f = createAndShow();
    services.scripted().verifyAllConsumed();
    ASSERT_FALSE(terminated());

    EXPECT_EQ(f.state().Expend.RecordCount(), 1);
    EXPECT_EQ(f.state().Expend.FieldByName("Supplier").AsString(), "Tarnwick");
    EXPECT_EQ(f.findChild<QLineEdit*>("OwnerName")->text(), "Ann Owner"); // the registry was read
    // With no settings read, the Co field keeps the default Arial at 10 points.
    EXPECT_EQ(f.findChild<QLineEdit*>("Co")->font().family(), "Arial");
    EXPECT_EQ(f.findChild<QLineEdit*>("Co")->font().pointSize(), 10);

    // Once the file can be written again, the close writes it as usual.
    ASSERT_TRUE(QDir(iniFile()).removeRecursively());
    ASSERT_TRUE(closeWindow());
    EXPECT_EQ(Sections(iniFile()), (QStringList{"[Font]", "[Detail]"}));
}

TEST_F(LifeCycle, UncaughtErrorsAreLoggedOneLineEachAndShown)
{
    createAndShow();
    services.scripted().expectException("message");
    // The dialog shows the message with its CRLF, while the log line replaces it with two spaces,
    // keeping one line per error.
    services.scripted().expectException("second\r\nline"); // the box shows it as it came
    Application::current()->reportException("message");
    Application::current()->reportException("second\r\nline");
    EXPECT_EQ(Bytes(services.paths.logFile), "14/12/2026 09:05:31:message\r\n"
                                             "14/12/2026 09:05:31:second  line\r\n");
}

TEST_F(LifeCycle, AFailedCloseLeavesTheWindowOpenWithNothingPosted)
{
    TMainForm& f = createAndShow();
    // A folder at the settings path makes writing it fail during close.
    ASSERT_TRUE(QDir().mkpath(iniFile())); // the settings file cannot be written
    f.state().Diary.Edit();
    f.state().Diary.FieldByName("Day").setAsString("pending");
    // OK acknowledges the error box shown when the close fails.
    services.scripted().answer(ModalResult::OK);
    EXPECT_FALSE(closeWindow());
    // The window stays open with the diary still in Edit, no memo written, and the failure logged
    // with the words "settings file".
    EXPECT_EQ(f.state().Diary.state(), DatasetState::Edit);
    EXPECT_FALSE(QFile::exists(services.paths.dataFolder + "ToDo.Txt"));
    EXPECT_TRUE(Bytes(services.paths.logFile).contains("settings file"));
}

TEST_F(LifeCycle, HeadingsLeadToTheDiaryAndTheOfficePageFocusesTheOwnersName)
{
    TMainForm& f = createAndShow();
    auto* pages = f.findChild<QTabWidget*>("PageControl");
    pages->setCurrentWidget(f.findChild<QWidget*>("TabOffice"));
    // Turning to the Office page puts the focus on the owner's name field.
    EXPECT_EQ(f.findChild<QWidget*>("TabOffice")->focusWidget(), f.findChild<QLineEdit*>("OwnerName"));
    // Clicking the client heading turns back to the Diary page.
    f.ClientHeadClick();
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabDiary");
}

} // namespace
