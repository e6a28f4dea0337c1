/*
 * Drives the expenses page of the started main window through each way a user leaves an edit: the
 * navigator's Post button, a tab click, the Sum button, Exit and closing the window. After each
 * one it checks, through a separate read-only engine handle, what actually reached the books file.
 * The WaysOut fixture starts every test from one balanced expense row on a shown expenses page.
 * typeInto opens the grid's cell editor and sends key presses, so the text arrives as typing
 * would. Further tests cover refused cell text, exiting with the books locked or with an
 * unwritable settings file, settings read back by a new window, cell widths, and column scaling
 * after a failed show.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <sqlite3.h>

#include "MainFormFixture.h"
#include "platform/store/IniFile.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBNavigator.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "support/MouseInput.h"

namespace {

// Column positions in the expenses grid: the Expense text, the Date and the Bank money column.
// They follow the grid's column order, so reordering the grid means changing these.
constexpr int kExpenseColumn = 5;
constexpr int kDateColumn = 4;
constexpr int kBankColumn = 11;

// A second program reading the books: while it holds its read transaction,
// no write of ours can end.
class BooksReader {
public:
    // Opens its own read-only handle and begins a transaction that reads Expense. It keeps its
    // lock on the file until the destructor closes the handle, so the window's writes meanwhile
    // end in database locked once their busy timeout runs out.
    explicit BooksReader(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(db_, "BEGIN; SELECT COUNT(*) FROM Expense;", nullptr, nullptr, nullptr);
    }
    ~BooksReader() { sqlite3_close(db_); }
    // Not copyable: a copy would close the same handle twice.
    BooksReader(const BooksReader&) = delete;
    BooksReader& operator=(const BooksReader&) = delete;

private:
    sqlite3* db_ = nullptr;
};

class WaysOut : public StartedMainForm {
protected:
    // The one expense row every test starts from, with Office and Bank equal. Its Bank and Date
    // are what the refused-text test expects to find unchanged in the file. The expenses page is
    // shown and events processed so the grid is laid out before any typing.
    void prepare() override
    {
        AppendRow(
            expend(),
            {{"Date", QDate(2026, 12, 1)}, {"Expense", "Phone bill"}, {"Office", 1100.0}, {"Bank", 1100.0}});
        form->PageControl->setCurrentWidget(form->TabExpenses);
        QCoreApplication::processEvents();
    }
    Dataset& expend() { return form->state().Expend; }
    DBGrid& grid() { return *form->TabExpenses->ExpendGrid; }
    // The books file in the data folder, opened by path in stored and BooksReader, apart from the
    // window's own connection.
    QString database() const { return services.paths.dataFolder + "Quillora.db"; }

    // Opens the cell editor of the current row and types text over it, key by key.
    QLineEdit* typeInto(int position, const QString& text)
    {
        // Selects the column in the current row and opens its editor. The last visible QLineEdit
        // among the grid's children is taken as the editor, and nullptr means none opened; callers
        // assert on that.
        grid().setFocus();
        grid().setSelectedIndex(position);
        grid().edit(grid().currentIndex());
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grid().findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        if (!editor)
            return nullptr;
        // Selecting everything first makes the first key press replace the old text instead of
        // adding to it.
        editor->selectAll();
        for (const QChar c : text) {
            // Each character is sent as its own key press carrying the character as text, so the
            // editor takes it as typed input.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &press);
        }
        return editor;
    }
    // What another program reads from the books.
    QString stored(const char* sql) const
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(database().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        QString result = "<none>";
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return result;
    }
    void clickTab(QWidget* page)
    {
        QTabBar* bar = form->PageControl->tabBar();
        // Clicks the centre of the page's tab rectangle, so the page changes through the tab bar
        // as a mouse click would change it.
        ClickByMouse(*bar, QPointF(bar->tabRect(form->PageControl->indexOf(page)).center()));
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        // 'missing' stands for a file that could not be opened, so a comparison with expected
        // contents fails rather than matching an empty read.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }
};

TEST_F(WaysOut, ACellTypedIsInTheBooksAfterEveryWayOn)
{
    // The ways are taken in turn on the same row. The counter makes each round's text distinct,
    // e.g. 'Mobile phone bill 2' for the page change, so the stored value proves that this round's
    // typing was written.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Post button", [this] { ClickByMouse(*form->TabExpenses->ExpNavigator->button(NavButton::Post)); }},
        {"page change", [this] { clickTab(form->TabIncome); }},
        {"Sum", [this] { ClickByMouse(*form->TabExpenses->TotExpBtn); }},
    };
    int n = 0;
    for (const auto& [way, take] : ways) {
        SCOPED_TRACE(way);
        form->PageControl->setCurrentWidget(form->TabExpenses);
        QCoreApplication::processEvents();
        const QString text = QStringLiteral("Mobile phone bill %1").arg(++n);
        ASSERT_TRUE(typeInto(kExpenseColumn, text));
        // Typing alone already puts the data set in Edit and enables Post, before any way on is
        // taken.
        EXPECT_EQ(expend().state(), DatasetState::Edit);
        EXPECT_TRUE(form->TabExpenses->ExpNavigator->button(NavButton::Post)->isEnabled());
        take();
        // There is only one row, so the first value read back is the one just typed.
        EXPECT_EQ(stored("SELECT Expense FROM Expense"), text);
        EXPECT_EQ(expend().state(), DatasetState::Browse);
    }
    // Sum was the last way taken, and it leaves the expenses page current.
    EXPECT_EQ(form->PageControl->currentWidget(), form->TabExpenses);
    services.scripted().verifyAllConsumed();
}

TEST_F(WaysOut, ACellTypedIsInTheBooksAfterTheWindowClose)
{
    ASSERT_TRUE(typeInto(kExpenseColumn, "Mobile phone bill"));
    // Closing the window must post the pending edit before the window goes.
    ASSERT_TRUE(closeWindow());
    EXPECT_EQ(stored("SELECT Expense FROM Expense"), "Mobile phone bill");
}

TEST_F(WaysOut, ACellTypedIsInTheBooksAfterExit)
{
    ASSERT_TRUE(typeInto(kExpenseColumn, "Mobile phone bill"));
    // Exit ends the program rather than only closing the window; the file is read back only once
    // terminated() confirms this and endRun has run.
    form->Exit1->trigger();
    ASSERT_TRUE(terminated());
    endRun();
    EXPECT_EQ(stored("SELECT Expense FROM Expense"), "Mobile phone bill");
}

TEST_F(WaysOut, ARefusedCellTextGivesOneErrorAndEveryWayOnWaitsForIt)
{
    // A column, a text it refuses, and the exact error message one failed post shows for it.
    struct Case {
        int column;
        const char* text;
        const char* error;
    };
    // Bank takes only numbers, and Date only real days in day/month/year form; 31/02/2026 has the
    // right shape but names no day.
    const Case cases[] = {
        {kBankColumn, "lots", "'lots' is not a valid floating point value for field 'Bank'"},
        {kDateColumn, "31/02/2026", "'31/02/2026' is not a valid date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A QPointer, so the checks below would see null rather than a dangling pointer if a way
        // on destroyed the editor.
        QPointer<QLineEdit> editor = typeInto(c.column, c.text);
        ASSERT_TRUE(editor);
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"Post button",
             [this] { ClickByMouse(*form->TabExpenses->ExpNavigator->button(NavButton::Post)); }},
            {"page change", [this] { clickTab(form->TabIncome); }},
            {"Sum", [this] { ClickByMouse(*form->TabExpenses->TotExpBtn); }},
            {"Exit", [this] { form->Exit1->trigger(); }},
            {"close", [this] { form->close(); }},
        };
        for (const auto& [way, take] : ways) {
            SCOPED_TRACE(way);
            // Exactly one error per attempt: each way tries to post, the post fails, and the way
            // stops there. The window, the page and the editor with its typed text all stay, so
            // the user can correct it.
            services.scripted().expectException(c.error);
            take();
            services.scripted().verifyAllConsumed();
            ASSERT_FALSE(terminated());
            ASSERT_TRUE(form && form->isVisible());
            EXPECT_EQ(form->PageControl->currentWidget(), form->TabExpenses);
            ASSERT_TRUE(editor && editor->isVisible());
            EXPECT_EQ(editor->text(), c.text);
        }
        // After all five ways, the file still holds the row as prepare wrote it: Bank 1100 and
        // Date 2026-12-01.
        EXPECT_EQ(stored("SELECT Bank || ' ' || Date FROM Expense"), "1100 2026-12-01");
        // Cancel drops the refused edit, so the next case starts from a browsing row.
        expend().Cancel();
    }
}

TEST_F(WaysOut, ExitWithTheBooksLockedStillWritesTheSettingsFileAndTheMemos)
{
    // The exit must show the failed post's single error and still write the settings and memo
    // files.
    ASSERT_TRUE(typeInto(kExpenseColumn, "Mobile phone bill"));
    form->findChild<QLineEdit*>("Co")->setText("Acme Traders");
    form->findChild<QPlainTextEdit*>("Impt")->setPlainText("important");
    form->findChild<QPlainTextEdit*>("ToDo")->setPlainText("to do");
    {
        BooksReader reader(database()); // another program reading the books
        form->state().FDCon.setBusyTimeout(50); // its lock stays: the wait is no part of the case
        services.scripted().answer(ModalResult::OK); // the post's error
        form->Exit1->trigger();
        services.scripted().verifyAllConsumed();
    }
    // The reader's handle was closed at the end of the block, before any check reads the file.
    ASSERT_TRUE(terminated());
    endRun();
    const QStringList shown = services.scripted().shownTexts();
    // Only one message was shown, the locked-database error, and the log records it as well.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("database is locked")) << shown[0].toStdString();
    EXPECT_TRUE(Bytes(services.paths.logFile).contains("database is locked"));
    EXPECT_EQ(IniFile(iniFile()).ReadString("Detail", "Company", ""), "Acme Traders");
    EXPECT_EQ(Bytes(services.paths.dataFolder + "Impt.Txt"), "important");
    EXPECT_EQ(Bytes(services.paths.dataFolder + "ToDo.Txt"), "to do");
    // The typed text never reached the file; the row still has the text prepare gave it.
    EXPECT_EQ(stored("SELECT Expense FROM Expense"), "Phone bill");
}

TEST_F(WaysOut, ExitWithASettingsFileThatCannotBeWrittenReportsItAndStillEnds)
{
    ASSERT_TRUE(typeInto(kExpenseColumn, "Mobile phone bill"));
    form->findChild<QPlainTextEdit*>("Impt")->setPlainText("important");
    ASSERT_TRUE(QDir().mkpath(iniFile())); // a folder in the settings file's place
    // The OK answers the single report of the failed settings write.
    services.scripted().answer(ModalResult::OK);
    form->Exit1->trigger();
    services.scripted().verifyAllConsumed();
    ASSERT_TRUE(terminated());
    endRun();
    const QStringList shown = services.scripted().shownTexts();
    ASSERT_EQ(shown.size(), 1);
    // The message shown is the same text the log holds.
    EXPECT_TRUE(Bytes(services.paths.logFile).contains(shown[0].toLocal8Bit())) << shown[0].toStdString();
    // The books were free here, so the typed text was posted even though the settings write
    // failed.
    EXPECT_EQ(stored("SELECT Expense FROM Expense"), "Mobile phone bill");
    EXPECT_EQ(Bytes(services.paths.dataFolder + "Impt.Txt"), "important");
}

TEST_F(WaysOut, ExitWritesTheOfficeParticularsAndTheRateToTheSettingsFile)
{
    form->findChild<QLineEdit*>("Co")->setText("Acme Traders");
    form->findChild<QLineEdit*>("ABN")->setText("51 824 753 556");
    form->findChild<QLineEdit*>("Apply")->setText("15");
    form->Exit1->trigger();
    ASSERT_TRUE(terminated());
    endRun();

    // A new window made after the run reads back what the exit wrote.
    TMainForm& again = createAndShow();
    EXPECT_EQ(again.findChild<QLineEdit*>("Co")->text(), "Acme Traders");
    EXPECT_EQ(again.findChild<QLineEdit*>("ABN")->text(), "51 824 753 556");
    EXPECT_EQ(again.findChild<QLineEdit*>("Apply")->text(), "15");
}

TEST_F(WaysOut, AMoneyCellAndTheCurrentRowsBoldDateShowWhole)
{
    // The room a cell needs besides its text: the focus frame's horizontal margin plus one pixel,
    // on each side.
    const int margins = 2 * (grid().style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid()) + 1);
    const int row = expend().currentRow();
    // Date is checked on the current row, which is drawn bold, the widest its text gets. Bank is
    // checked in its formatted money form.
    for (int column : {kDateColumn, kBankColumn}) {
        const DBGridCellStyle look = grid().cellStyle(row, column);
        const QString text = grid().model()->index(row, column).data().toString();
        EXPECT_TRUE(column != kDateColumn || look.font.bold()) << "the current row is bold";
        EXPECT_LE(QFontMetrics(look.font).horizontalAdvance(text) + margins, grid().column(column).width())
            << text.toStdString();
    }
    // 1100 shows with a currency sign, a thousands separator and two decimals, so the width
    // checked above is for that longer form.
    EXPECT_EQ(grid().model()->index(row, kBankColumn).data().toString(), "$1,100.00");
}

using WidthsAfterAFailedShow = MainFormFixture;

// A settings date that names no day makes the show raise one error; the expense column must still
// scale with the window afterwards.
TEST_F(WidthsAfterAFailedShow, AnUnreadableEventDateLeavesTheColumnsFollowingTheWindow)
{
    IniFile(services.paths.dataFolder + "Quillora.Ini").WriteString("Detail", "Estr", "31/02/2026");
    services.scripted().expectException("'31/02/2026' is not a valid date");
    TMainForm& f = createAndShow();
    services.scripted().verifyAllConsumed();
    DBGrid& expenses = *f.TabExpenses->ExpendGrid;
    const int before = expenses.column(kExpenseColumn).width();
    const int design = f.frameGeometry().width();
    f.resize(f.width() + design, f.height());
    QCoreApplication::processEvents();
    // The window grows by its own frame width, and the column must come out exactly twice as wide,
    // as if it kept its share of the window: e.g. 200 becomes 400.
    EXPECT_EQ(expenses.column(kExpenseColumn).width(), before * 2);
}

} // namespace
