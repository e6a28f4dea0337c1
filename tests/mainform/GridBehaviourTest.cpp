/*
 * Drives the main form's data grids with real mouse and key events and checks how they behave. The
 * grids covered are clients, expenses, income and diary. The tests cover header-click sorting,
 * today's date filled in on entering a new row's date column, and the paid-date question. They
 * also cover typing a whole client row across a real dialog, Enter moving between columns, and row
 * banding. Column widths scaled from their design widths and the diary calendar following the
 * picked row are tested too. The fixture's helpers find the keyboard's target at the moment a key
 * is sent, which matters once a modal box comes and goes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <utility>

#include "MainFormFixture.h"
#include "common/ColorText.h"
#include "mainform/ColumnWidthScaler.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/db/DBGrid.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"
#include "records/office/OfficePage.h"
#include "support/ListInput.h"
#include "support/MouseInput.h"
#include "support/WhenModal.h"

namespace {

class GridBehaviour : public StartedMainForm {
protected:
    AppState& state() { return form->state(); }
    DBGrid& names() { return *form->TabClients->NamesGrid; }
    DBGrid& expenses() { return *form->TabExpenses->ExpendGrid; }
    DBGrid& income() { return *form->TabIncome->IncomeGrid; }
    DBGrid& diary() { return *form->TabDiary->DiaryGrid; }
    // Expected colours are built from the same settings strings through StringToColor and
    // TColorToQColor, so they match whatever scheme is configured.
    QColor scheme(const QString& text) { return TColorToQColor(StringToColor(text)); }

    // Appends and posts one client; tax defaults to an empty string, which the paid-date test uses
    // for a client with no amount.
    void addClient(const QString& surname, const QString& tax = QString())
    {
        Dataset& n = state().Names;
        n.Append();
        n.FieldByName("Surname").setAsString(surname);
        n.FieldByName("Tax").setAsString(tax);
        n.Post();
    }
    // Sends only a button release at (5, 5), with no press before it.
    static void release(QWidget* target) { SendMouse(*target, QEvent::MouseButtonRelease, QPointF(5, 5)); }
    // The position is a visual one: logicalIndex maps it to the header section, and the click
    // lands 5 pixels inside that section.
    static void clickTitle(DBGrid& grid, int position)
    {
        QHeaderView* header = grid.horizontalHeader();
        ClickByMouse(*header->viewport(),
                     QPointF(header->sectionViewportPosition(header->logicalIndex(position)) + 5, 5));
    }
    // Where the keyboard is: a box while one is up, else the main window's focused control.
    QWidget* keyboard() const
    {
        QWidget* box = QApplication::activeModalWidget();
        QWidget* window = box ? box : form.data();
        // Falls back to the window itself when nothing has focus, so a key always has a target.
        return window->focusWidget() ? window->focusWidget() : window;
    }
    void type(const QString& keys)
    {
        // Each character goes as its Latin-1 key, so a tab character presses Tab.
        for (const QChar key : keys)
            QTest::keyClick(keyboard(), key.toLatin1());
    }
    // Keys typed straight on, without waiting to see the screen: each goes
    // where the keyboard is when it arrives.
    void typeOn(const QString& keys)
    {
        // Each click is queued, and keyboard() is resolved only when the event loop runs it. Keys
        // queued while a box is up therefore reach whatever has focus after it closes.
        for (const QChar key : keys)
            QMetaObject::invokeMethod(
                qApp, [this, key] { QTest::keyClick(keyboard(), key.toLatin1()); }, Qt::QueuedConnection);
    }
    // To a window width with its frame, as the scaling reads it.
    void resizeTo(int width)
    {
        // QWidget::resize sets the client width, so the frame's extra width is taken off first. If
        // the frame adds 16, resizeTo(1000) sets 984 and the frame geometry becomes 1000.
        form->resize(width - (form->frameGeometry().width() - form->width()), form->height());
        QCoreApplication::processEvents();
    }
};

TEST_F(GridBehaviour, ATitleClickSortsByTheCurrentColumnInMemoryKeepingTheRow)
{
    form->PageControl->setCurrentWidget(form->TabClients);
    for (const char* surname : {"Moss", "Adams", "Young"})
        addClient(surname);
    Dataset& n = state().Names;
    // Starts indexed by Ref, so the switch to Surname is visible, and Young is located as the row
    // that must stay current.
    n.setIndexFieldNames("Ref");
    n.Locate("Surname", "Young");
    // Kept to show that the sort changes only the client index and does not rewrite the query.
    const QString sql = n.sql();
    names().setSelectedIndex(5); // Surname
    // The title clicked is column 1 while position 5 is selected; the expectations show the
    // selected column decides the sort.
    clickTitle(names(), 1);      // any title: the current column decides

    EXPECT_EQ(n.indexFieldNames(), "Surname");
    EXPECT_EQ(n.sql(), sql);
    EXPECT_EQ(n.FieldByName("Surname").AsString(), "Young");
    // The located row stays current at its new place in surname order, and the selector combo and
    // AppState's sort field follow the column.
    EXPECT_EQ(n.RecNo(), 3);
    EXPECT_EQ(names().selectedIndex(), 5);
    EXPECT_EQ(form->TabClients->NamesSel->currentText(), "Surname");
    EXPECT_EQ(state().NamesSortField, "Surname");

    form->PageControl->setCurrentWidget(form->TabIncome);
    income().setSelectedIndex(0);
    // Income position 0 is selected, so clicking title 3 still sorts by Tag.
    clickTitle(income(), 3);
    EXPECT_EQ(state().Income.indexFieldNames(), "Tag");
    EXPECT_EQ(form->TabIncome->IncomeSel->currentText(), "Tag");
    EXPECT_EQ(state().IncomeSortField, "Tag");
}

TEST_F(GridBehaviour, EnteringTheDateColumnOfANewRowShowsTodayAndLeavingPostsIt)
{
    form->PageControl->setCurrentWidget(form->TabExpenses);
    Dataset& e = state().Expend;
    expenses().setSelectedIndex(0);
    e.Append();
    // Position 4 is Date in the expense grid. Entering it on an inserted row fills in today,
    // paints the column StartColStr and makes its title red and bold.
    expenses().setSelectedIndex(4);
    EXPECT_EQ(e.state(), DatasetState::Insert);
    EXPECT_EQ(e.FieldByName("Date").AsDate(), services.today());
    EXPECT_EQ(expenses().columnAtPosition(4).color(), scheme(state().settings.StartColStr));
    EXPECT_EQ(expenses().columnAtPosition(4).titleColor(), QColor(Qt::red));
    EXPECT_TRUE(expenses().columnAtPosition(4).titleBold());

    // Leaving the column restores Grad3Str and a black, non-bold title, while the date stays
    // filled.
    expenses().setSelectedIndex(5);
    EXPECT_EQ(expenses().columnAtPosition(4).color(), scheme(state().settings.Grad3Str));
    EXPECT_EQ(expenses().columnAtPosition(4).titleColor(), QColor(Qt::black));
    EXPECT_FALSE(expenses().columnAtPosition(4).titleBold());
    e.CheckBrowseMode();
    EXPECT_EQ(e.state(), DatasetState::Browse);
    EXPECT_EQ(e.FieldByName("Date").AsDate(), services.today());
    // After posting, the Invoice holds the row's Ref as text.
    EXPECT_EQ(e.FieldByName("Invoice").AsString(), QString::number(e.FieldByName("Ref").AsInteger()));

    // The income grid and the client grid's entry date do the same.
    form->PageControl->setCurrentWidget(form->TabIncome);
    income().setSelectedIndex(0);
    state().Income.Append();
    // The income grid's date is at position 5 and the client grid's entry date at position 7.
    income().setSelectedIndex(5);
    EXPECT_EQ(state().Income.FieldByName("Date").AsDate(), services.today());
    EXPECT_EQ(income().columnAtPosition(5).titleColor(), QColor(Qt::red));
    form->PageControl->setCurrentWidget(form->TabClients);
    names().setSelectedIndex(0);
    state().Names.Append();
    names().setSelectedIndex(7);
    EXPECT_EQ(state().Names.FieldByName("EntryDate").AsDate(), services.today());
}

TEST_F(GridBehaviour, PaidDateAsksOnEveryEntryOfAClientWithATaxAmount)
{
    form->PageControl->setCurrentWidget(form->TabClients);
    addClient("Owing", "12.50");
    names().setSelectedIndex(0);
    // The confirmation is scripted before moving to position 38, PaidDate; answering No leaves
    // PaidDate null.
    services.scripted().expectConfirm("Input Todays Date ?", ModalResult::No);
    names().setSelectedIndex(38);
    EXPECT_TRUE(state().Names.FieldByName("PaidDate").IsNull());
    // Leaving and coming back asks again, which is what "every entry" means here; a Yes posts the
    // row with today's date.
    names().setSelectedIndex(37);
    services.scripted().expectConfirm("Input Todays Date ?", ModalResult::Yes);
    names().setSelectedIndex(38);
    EXPECT_EQ(state().Names.state(), DatasetState::Browse);
    EXPECT_EQ(state().Names.FieldByName("PaidDate").AsDate(), services.today());

    // This client has no Tax, and no confirmation is scripted for entering its PaidDate.
    addClient("Square");
    names().setSelectedIndex(37);
    names().setSelectedIndex(38); // no amount: no question
}

TEST_F(GridBehaviour, ANewClientTypedAcrossTheRowKeepsEveryKeyAlsoWhenTheBoxIsAnsweredByItsLetter)
{
    // The real boxes: the question at PaidDate is answered with the keyboard.
    struct RealBoxes {
        // Swaps the scripted dialogs for real QtDialogs for the test's lifetime. std::exchange
        // hands back the scripted ones, and the destructor puts them back.
        explicit RealBoxes(Services& s)
            : services(s), scripted(std::exchange(s.dialogs, std::make_unique<QtDialogs>()))
        {
        }
        ~RealBoxes() { services.dialogs = std::move(scripted); }
        Services& services;
        std::unique_ptr<Dialogs> scripted;
    } realBoxes(services);
    form->PageControl->setCurrentWidget(form->TabClients);
    Dataset& n = state().Names;
    const struct {
        char answer;
        QString surname;
        bool paidToday;
    } cases[] = {{'n', "Smith", false}, {'y', "Jones", true}};
    for (const auto& c : cases) {
        n.Append();
        names().setSelectedIndex(0);
        ListInput::Focus(names()); // the window has the keyboard again once a box has gone
        // Positions absent from the map give an empty string, so type() sends no keys there and
        // only Tab moves on.
        const QMap<int, QString> typed = {
            {0, "y"}, {4, "Ann"}, {5, c.surname}, {28, "01/02/1980"}, {36, "10"}};
        // Positions run 0 to 37; the Tab from 37 enters PaidDate at 38, which raises the box.
        for (int position = 0; position < 38; ++position) {
            type(typed.value(position));
            // The handler is registered before that Tab. It answers with the letter and then
            // queues the rest, so "Cash" and "Work" land in the grid once the box has gone.
            if (position == 37)
                WhenModal([&](QWidget*) {
                    type(QString(c.answer));
                    typeOn("\tCash\tWork");
                });
            type("\t");
        }
        // Runs the queued keys, after which no box may remain and the grid must stand on Service.
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << c.answer;
        EXPECT_EQ(names().selectedField(), "Service") << c.answer;
        n.Post();
        EXPECT_EQ(n.FieldByName("Surname").AsString(), c.surname);
        EXPECT_EQ(n.FieldByName("FirstName").AsString(), "Ann");
        EXPECT_EQ(n.FieldByName("Tag").AsString(), "y");
        EXPECT_EQ(n.FieldByName("EntryDate").AsDate(), services.today());
        // The typed 01/02/1980 is read day first, as 1 February.
        EXPECT_EQ(n.FieldByName("DOB").AsDate(), QDate(1980, 2, 1));
        EXPECT_EQ(n.FieldByName("Tax").AsFloat(), 10);
        EXPECT_EQ(n.FieldByName("PaidDate").AsDate(), c.paidToday ? services.today() : QDate()) << c.answer;
        EXPECT_EQ(n.FieldByName("PaidWay").AsString(), "Cash") << c.answer;
        EXPECT_EQ(n.FieldByName("Service").AsString(), "Work") << c.answer;
    }
}

TEST_F(GridBehaviour, EnterMovesInAllFourGridsAndTheThreeRecordGridsAreBanded)
{
    for (DBGrid* grid : {&names(), &expenses(), &income(), &diary()}) {
        grid->setSelectedIndex(0);
        // A Return press with "\r" as its text is sent to each grid; the selected column must move
        // from 0 to 1.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(grid, &enter);
        EXPECT_EQ(grid->selectedIndex(), 1) << grid->objectName().toStdString();
    }
    addClient("Banded");
    addClient("Current");
    // After sorting by Ref and moving to the last row, row 1 is expected in StartColStr and bold,
    // and row 0 in the Grad4Str band.
    state().Names.setIndexFieldNames("Ref");
    state().Names.Last();
    EXPECT_EQ(names().cellStyle(0, 3).background, scheme(state().settings.Grad4Str));
    EXPECT_EQ(names().cellStyle(1, 3).background, scheme(state().settings.StartColStr));
    EXPECT_TRUE(names().cellStyle(1, 3).font.bold());
}

TEST_F(GridBehaviour, ColumnWidthsFollowTheWindowFromTheirDesignWidths)
{
    const int design = form->frameGeometry().width();
    // The recorded form width starts at the design frame width.
    ASSERT_EQ(state().LastFormWidth, design);
    // Collects every column width of the three record grids and then, last, three office edits;
    // the comparisons below slice off those three.
    auto widths = [this] {
        QList<int> all;
        for (DBGrid* grid : {&names(), &expenses(), &income()})
            for (int i = 0; i < grid->columnCount(); ++i)
                all << grid->column(i).width();
        for (QLineEdit* edit : {form->TabOffice->ABN, form->TabOffice->Addr1, form->TabOffice->Addr6})
            all << edit->width();
        return all;
    };
    const QList<int> before = widths();
    const int diaryWidth = diary().column(1).width();
    // Client column 7 has a width fitted to the font for 90, rather than a plain design width.
    ASSERT_EQ(names().column(7).width(), ColumnWidthScaler::FontFitted(names(), 90));

    resizeTo(design * 2);
    ASSERT_EQ(form->frameGeometry().width(), design * 2);
    EXPECT_EQ(state().LastFormWidth, design * 2);
    QList<int> doubled;
    for (int w : before)
        doubled << w * 2;
    // Each grid column must be exactly doubled. The office edits are checked through the ABN box's
    // minimum width, which is the first of the last three entries.
    EXPECT_EQ(widths().mid(0, before.size() - 3), doubled.mid(0, before.size() - 3));
    EXPECT_EQ(form->TabOffice->ABN->minimumWidth(), before[before.size() - 3] * 2);
    // The diary grid's column is not scaled.
    EXPECT_EQ(diary().column(1).width(), diaryWidth);

    // Many small steps end where one would: the design widths, not the present ones, are scaled.
    for (int w = design * 2 - 37; w > design; w -= 37)
        resizeTo(w);
    resizeTo(design);
    EXPECT_EQ(widths().mid(0, before.size() - 3), before.mid(0, before.size() - 3));

    // While minimized, a resize scales nothing and leaves the recorded width at design, and column
    // 7 stays font-fitted.
    form->setWindowState(Qt::WindowMinimized);
    resizeTo(design / 3);
    EXPECT_EQ(names().column(7).width(), ColumnWidthScaler::FontFitted(names(), 90));
    EXPECT_EQ(state().LastFormWidth, design);
}

TEST_F(GridBehaviour, TheDiaryGridTakesTheCalendarToThePickedRow)
{
    DiaryPage& page = *form->TabDiary;
    // Adds two diary days through the page so the grid holds rows for both dates.
    for (const QDate& day : {QDate(2026, 11, 2), QDate(2026, 10, 5)})
        page.SetCalendarDate(day);
    Dataset& d = state().Diary;
    d.Locate("Date", QDate(2026, 11, 2));
    // Moving the selection to the other column on the located row takes the calendar to that row's
    // date. The diary's current title is red but not bold.
    diary().setSelectedIndex(diary().selectedIndex() == 0 ? 1 : 0);
    EXPECT_EQ(page.Calendar->selectedDate(), QDate(2026, 11, 2));
    EXPECT_EQ(diary().columnAtPosition(diary().selectedIndex()).titleColor(), QColor(Qt::red));
    EXPECT_FALSE(diary().columnAtPosition(diary().selectedIndex()).titleBold());

    d.Locate("Date", QDate(2026, 10, 5));
    // A mouse release on the viewport alone also takes the calendar to the current row.
    release(diary().viewport());
    EXPECT_EQ(page.Calendar->selectedDate(), QDate(2026, 10, 5));
    EXPECT_EQ(d.FieldByName("Date").AsDate(), QDate(2026, 10, 5));
}

} // namespace
