#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "common/AppError.h"
#include "platform/ui/Application.h"
#include "platform/ui/db/DBGrid.h"
#include "records/RecordsFixture.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/pagekit/PageExit.h"
#include "support/ListInput.h"
#include "support/TestApplication.h"

namespace {

// What a refused leaving raises reaches the application's handler, as in the program.
const UseTestApplication<Application> useLeavingPagesApplication;

// One page and what its user types: a cell of its grid, or the diary's note.
struct PageCase {
    const char* page;
    const char* table;
    const char* typing;    // the control typed into
    const char* field;     // the field it writes
    const char* watched;   // a control whose leaving posts the row
    const char* elsewhere; // a control of the page outside the watched ones
    bool keepsNewRows;     // a new row the user typed into is posted too
};

const PageCase kPages[] = {
    {"TabDiary", "Diary", "DiaryGrid", "Tag", "DiaryGrid", "Daytime", false},
    {"TabDiary", "Diary", "Daytime", "Day", "ToDo", "Daytime", false},
    {"TabClients", "Names", "NamesGrid", "Tag", "NamesGrid", "NamesFilter", true},
    {"TabClients", "Names", "ClientNotes", "Notes", "ClientNotes", "NamesFilter", true},
    {"TabExpenses", "Expense", "ExpendGrid", "Tag", "ExpendGrid", "ExpendFilter", false},
    {"TabIncome", "Income", "IncomeGrid", "Tag", "IncomeGrid", "IncomeFilter", false},
};

// The ways a user leaves a page: the focus moved on to another control of
// it, the page hidden by another one shown, and a click on another tab,
// before which the main window asks the page to leave.
enum class Way { FocusMoved, PageHidden, TabClicked };
constexpr Way kWays[] = {Way::FocusMoved, Way::PageHidden, Way::TabClicked};

const char* WayName(Way way)
{
    return way == Way::FocusMoved ? "focus moved" : way == Way::PageHidden ? "page hidden" : "tab clicked";
}

// The four record pages built alone in one window, each on a book of one
// stored row, beside a spare page to change to.
class LeavingPages : public RecordsFixture {
protected:
    LeavingPages()
    {
        // The colours that entering a grid's column paints.
        state.settings.Grad3Str = "clWhite";
        state.settings.StartColStr = "clLime";
        AddRow(state.Diary, {{"Date", "14/12/2026"}, {"Day", "note"}});
        AddRow(state.Names, {{"Surname", "Lee"}});
        AddRow(state.Expend, {{"Expense", "Phone"}, {"Office", "5"}, {"Bank", "5"}});
        AddRow(state.Income, {{"Incom", "Fees"}, {"Sales", "5"}, {"Bank", "5"}});
        pages = new QTabWidget(&host);
        for (QWidget* page : std::initializer_list<QWidget*>{
                 new DiaryPage(state, services, impt, pages),
                 clients = new ClientsPage(state, services, pages),
                 expenses = new ExpensesPage(state, services, pages),
                 income = new IncomePage(state, services, pages), spare = new QLineEdit(pages)})
            pages->addTab(page, page->objectName());
        expenses->linkLedgers(*income);
        income->linkLedgers(*expenses);
        host.resize(1300, 700);
        host.show();
        Application::current()->setExceptionHandler([this](const QString& message) { escaped << message; });
    }
    ~LeavingPages() override
    {
        Application::current()->setExceptionHandler({});
        services.scripted().verifyAllConsumed();
    }

    QWidget& page(const PageCase& c) { return *pages->findChild<QWidget*>(c.page); }
    QWidget& control(const PageCase& c, const char* name) { return *page(c).findChild<QWidget*>(name); }
    Dataset& rows(const PageCase& c)
    {
        const QString table = c.table;
        return table == "Diary"     ? state.Diary
               : table == "Names"   ? state.Names
               : table == "Expense" ? state.Expend
                                    : state.Income;
    }
    void show(const PageCase& c)
    {
        pages->setCurrentWidget(&page(c));
        QCoreApplication::processEvents();
    }

    // Types over a grid's current cell or at the end of a memo, key by key.
    void type(const PageCase& c, const QString& keys)
    {
        QWidget& typing = control(c, c.typing);
        ListInput::Focus(typing);
        if (auto* grid = qobject_cast<DBGrid*>(&typing)) {
            grid->setSelectedIndex(0); // Tag, first on every grid
            grid->edit(grid->currentIndex());
            QLineEdit* editor = nullptr;
            for (QLineEdit* e : grid->findChildren<QLineEdit*>())
                if (e->isVisible())
                    editor = e;
            ASSERT_TRUE(editor);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, keys);
        } else {
            QTest::keyClick(&typing, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(&typing, keys);
        }
        // The control whose leaving posts takes the focus; entering it posts nothing.
        ListInput::Focus(control(c, c.watched));
    }
    void leave(const PageCase& c, Way way)
    {
        switch (way) {
        case Way::FocusMoved:
            ListInput::Focus(control(c, c.watched));
            ListInput::Focus(control(c, c.elsewhere));
            break;
        case Way::PageHidden:
            show(c);
            pages->setCurrentWidget(spare);
            break;
        case Way::TabClicked:
            // What the leaving raises stops the click, and the application shows it.
            ASSERT_TRUE(PageExit::Of(page(c)));
            try {
                PageExit::Of(page(c))->Leave();
            } catch (const AppError& e) {
                escaped << e.message();
            }
            break;
        }
    }
    QString stored(const PageCase& c) { return storedColumn(c).value(0); }
    QStringList storedColumn(const PageCase& c)
    {
        Dataset probe(state.FDCon);
        probe.setSQL(QString("SELECT \"%1\" FROM %2").arg(c.field, c.table));
        probe.open();
        QStringList values;
        for (probe.First(); !probe.Eof(); probe.Next())
            values << probe.Fields().front().AsString();
        return values;
    }
    void refuse(const PageCase& c, bool refused)
    {
        for (const char* when : {"UPDATE", "INSERT"}) {
            const QString trigger = QString("refuse%1").arg(when);
            state.FDCon.execute(refused ? QString("CREATE TEMP TRIGGER %1 BEFORE %2 ON main.%3 BEGIN "
                                                  "SELECT RAISE(ABORT, 'the books refused it'); END")
                                              .arg(trigger, when, c.table)
                                        : QString("DROP TRIGGER %1").arg(trigger));
        }
    }

    QWidget host;
    QPlainTextEdit impt;
    QTabWidget* pages;
    ClientsPage* clients;
    ExpensesPage* expenses;
    IncomePage* income;
    QLineEdit* spare;
    QStringList escaped;
};

TEST_F(LeavingPages, ARefusedPostIsReportedOnceAndTheRowStaysInEditWithWhatWasTyped)
{
    for (const PageCase& c : kPages) {
        for (const Way way : kWays) {
            SCOPED_TRACE(QString("%1 %2, %3").arg(c.page, c.typing, WayName(way)).toStdString());
            show(c);
            const QString before = stored(c);
            refuse(c, true);
            type(c, "y");
            const QString typed = rows(c).FieldByName(c.field).AsString();
            ASSERT_TRUE(typed.endsWith("y"));
            leave(c, way);
            EXPECT_EQ(escaped.join(" | "), "the books refused it");
            EXPECT_EQ(rows(c).state(), DatasetState::Edit);
            EXPECT_EQ(rows(c).FieldByName(c.field).AsString(), typed);
            EXPECT_EQ(stored(c), before);

            // Nothing was lost: leaving again, once the books take it, posts what was typed.
            escaped.clear();
            refuse(c, false);
            leave(c, way);
            EXPECT_EQ(escaped.join(" | "), "");
            EXPECT_EQ(rows(c).state(), DatasetState::Browse);
            EXPECT_EQ(stored(c), typed);
        }
    }
}

// Another window taking the focus is no leaving, nor is the window hidden:
// the main window's ways out keep the edits themselves.
TEST_F(LeavingPages, AnotherWindowTakingTheFocusOrTheWindowHiddenIsNoLeaving)
{
    QLineEdit other;
    other.show();
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(QString("%1 %2").arg(c.page, c.typing).toStdString());
        show(c);
        type(c, "y");
        ListInput::Focus(other);
        EXPECT_EQ(rows(c).state(), DatasetState::Edit);
        host.hide();
        EXPECT_EQ(rows(c).state(), DatasetState::Edit);
        host.show();
        rows(c).Cancel();
    }
}

TEST_F(LeavingPages, ANewRowIsPostedOnlyWhereThePageKeepsNewRowsAndOnlyWhenTypedInto)
{
    for (const PageCase& c : kPages) {
        for (const Way way : kWays) {
            for (const bool typedInto : {true, false}) {
                SCOPED_TRACE(QString("%1 %2, %3, %4")
                                 .arg(c.page, c.typing, WayName(way), typedInto ? "typed into" : "untouched")
                                 .toStdString());
                show(c);
                Dataset& r = rows(c);
                const qsizetype before = storedColumn(c).size();
                r.Append();
                if (typedInto)
                    r.FieldByName(c.field).setAsString("new");
                leave(c, way);
                EXPECT_EQ(r.state(), c.keepsNewRows ? DatasetState::Browse : DatasetState::Insert);
                EXPECT_EQ(storedColumn(c).size(), before + (c.keepsNewRows && typedInto ? 1 : 0));
                r.Cancel();
            }
        }
    }
}

} // namespace
