/*
 * Drives DBGrid over the fixture's table with three columns: Name, Amount, and Day titled Date.
 * The grid's model shows the held rows with the fields' display text, and its current index and
 * the data set's cursor follow each other in both directions. Editing goes through the model's
 * setData or an in-cell line editor. A refused text comes out as ConvertError or through the
 * application's exception handler. The tests also check that each step that posts or moves first
 * writes the open editor's text, and that a failed move leaves the grid and the data set on the
 * same row.
 */
#include "BoundFixture.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>

#include "common/AppError.h"
#include "platform/data/ControlsDisabler.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBNavigator.h"
#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <QTimer>
#include <QToolButton>

class GridTest : public BoundFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the data set is open when the grid takes it. The grid is
        // shown so that visualRect and clicks have real geometry.
        BoundFixture::SetUp();
        // Each column is given its field name and then its title. Day is titled Date, which the
        // header check reads.
        grid.addColumn("Name", "Name", 80);
        grid.addColumn("Amount", "Amount", 80);
        grid.addColumn("Day", "Date", 90);
        grid.setDataset(&ds);
        grid.resize(400, 300);
        grid.show();
    }
    // Reads the display role, which holds the field's display text rather than the stored value.
    QString cell(int row, int column) { return grid.model()->index(row, column).data().toString(); }

    DBGrid grid;
};

TEST_F(GridTest, ShowsTheHeldRowsAsTheFieldsDisplayThem)
{
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(cell(0, 0), "one");
    EXPECT_EQ(cell(0, 1), "$1.50");
    // The date shows day first, and the NULL Day of row 2 shows empty.
    EXPECT_EQ(cell(0, 2), "01/01/2026");
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "Date");
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

TEST_F(GridTest, TheGridFollowsTheCursorAndTheCursorFollowsAClick)
{
    ds.Last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    ds.Locate("Ref", 2);
    EXPECT_EQ(grid.currentIndex().row(), 1);

    QStringList scrolls;
    // The hooks read Ref while the cursor is still on the old row, and again after it has moved.
    ds.BeforeScroll = [&](Dataset& d) { scrolls << "before " + d.FieldByName("Ref").AsString(); };
    ds.AfterScroll = [&](Dataset& d) { scrolls << "after " + d.FieldByName("Ref").AsString(); };
    // A click on a cell moves the cursor to that row and selects the clicked column.
    click(grid.viewport(), grid.visualRect(grid.model()->index(2, 1)).center());
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_EQ(scrolls, (QStringList{"before 2", "after 3"}));
    EXPECT_EQ(grid.selectedIndex(), 1);
    EXPECT_EQ(grid.selectedField(), "Amount");

    key(&grid, Qt::Key_Up);
    EXPECT_EQ(ds.RecNo(), 2);
}

TEST_F(GridTest, AFailedMoveLeavesTheGridOnTheDataSetsRow)
{
    // A throwing BeforeScroll stops the move. The exception reaches the application's handler
    // rather than the test, and the grid's current row goes back to the data set's row.
    ds.BeforeScroll = [](Dataset&) { throw AppError("stay"); };
    click(grid.viewport(), grid.visualRect(grid.model()->index(2, 0)).center());
    EXPECT_EQ(escaped, QStringList{"stay"});
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

TEST_F(GridTest, WhileControlsAreDisabledTheGridStaysAndThenCatchesUp)
{
    {
        // Inside the disabler, the grid keeps three rows and row 0 despite the edit and the
        // appended Ref 4. On release it picks up four rows, current row 3 and the changed Name.
        ControlsDisabler still(ds);
        ds.Last();
        ds.Edit();
        ds.FieldByName("Name").setAsString("changed");
        ds.Post();
        ds.Append();
        ds.FieldByName("Ref").setAsInteger(4);
        ds.Post();
        EXPECT_EQ(grid.model()->rowCount(), 3);
        EXPECT_EQ(grid.currentIndex().row(), 0);
    }
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(grid.currentIndex().row(), 3);
    EXPECT_EQ(cell(2, 0), "changed");
}

TEST_F(GridTest, ADraggedColumnIsAddressedAtItsNewPosition)
{
    // setSelectedIndex and selectedIndex work by visual position, while column(i) keeps the order
    // of addColumn. After Day is moved to the front, column 2 sits at position 0 and the selection
    // moves with it.
    grid.setSelectedIndex(2);
    EXPECT_EQ(grid.selectedField(), "Day");
    grid.horizontalHeader()->moveSection(2, 0); // as the user's drag does
    EXPECT_EQ(grid.columnAtPosition(0).fieldName(), "Day");
    EXPECT_EQ(grid.columnAtPosition(1).fieldName(), "Name");
    EXPECT_EQ(grid.column(2).position(), 0);
    EXPECT_EQ(grid.selectedIndex(), 0);
    // Position 2 now holds Amount, which is model section 1, so the model's header 1 shows the new
    // title.
    grid.columnAtPosition(2).setTitle("Money");
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Money");

    QList<int> clicked;
    QObject::connect(&grid, &DBGrid::titleClicked, [&](int position) { clicked << position; });
    // sectionViewportPosition takes the model section, so this clicks Day, now shown first.
    // titleClicked reports the visual position 0.
    const int x = grid.horizontalHeader()->sectionViewportPosition(2) + 5;
    click(grid.horizontalHeader()->viewport(), QPoint(x, grid.horizontalHeader()->height() / 2));
    EXPECT_EQ(clicked, QList<int>{0});
    EXPECT_EQ(ds.RecNo(), 1); // a title click moves neither row nor column
    EXPECT_EQ(grid.selectedIndex(), 0);
}

TEST_F(GridTest, ColumnExitNamesTheColumnLeftAndEnterTheColumnEntered)
{
    QStringList log;
    // colExit fires while the old column is still selected and colEnter after the new one is. The
    // click on column 2 gives the second pair and moves to RecNo 2. Selecting the column that is
    // already selected raises neither signal.
    QObject::connect(&grid, &DBGrid::colExit, [&] { log << "exit " + grid.selectedField(); });
    QObject::connect(&grid, &DBGrid::colEnter, [&] { log << "enter " + grid.selectedField(); });
    grid.setSelectedIndex(1);
    click(grid.viewport(), grid.visualRect(grid.model()->index(1, 2)).center());
    grid.setSelectedIndex(2);
    EXPECT_EQ(log, (QStringList{"exit Name", "enter Amount", "exit Amount", "enter Day"}));
    EXPECT_EQ(ds.RecNo(), 2);
}

TEST_F(GridTest, EditingACellSetsTheFieldAndABadValueKeepsTheRowInEdit)
{
    const QModelIndex amount = grid.model()->index(0, 1);
    // EditRole gives the plain stored number, while the display role gives the currency text.
    EXPECT_EQ(grid.model()->data(amount, Qt::EditRole).toString(), "1.5");
    EXPECT_TRUE(grid.model()->setData(amount, "2.25"));
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(cell(0, 1), "$2.25");

    // A refused value throws from setData. The field keeps its last accepted value and the row
    // stays in Edit.
    EXPECT_THROW(grid.model()->setData(amount, "lots"), ConvertError);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(ds.FieldByName("Amount").AsFloat(), 2.25);

    // The typed value is posted by leaving the row.
    ds.Next();
    EXPECT_EQ(peek("SELECT Amount FROM Book WHERE Ref = 1"), "2.25");
}

TEST_F(GridTest, TheCellEditorCommitsThroughTheFieldAndStaysOpenOnABadValue)
{
    grid.setFocus();
    grid.setSelectedIndex(2);
    grid.edit(grid.currentIndex());
    // QPointer turns null if the editor is deleted, so the checks below hold whether the grid
    // hides the editor or destroys it.
    QPointer<QLineEdit> editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("not a date");
    key(editor, Qt::Key_Return);
    // The refusal reaches the exception handler rather than throwing out of the key press.
    QCoreApplication::sendPostedEvents(); // the editor commits once it has seen the key
    EXPECT_EQ(escaped, QStringList{"'not a date' is not a valid date"});
    ASSERT_TRUE(editor && editor->isVisible()); // the editor stays for mending
    editor->setText("14/12/2026");
    key(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    // Deferred deletes are flushed too, so a deleted editor reads as null. The accepted date
    // leaves the row in Edit, not posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!editor || !editor->isVisible());
    EXPECT_EQ(ds.FieldByName("Day").AsDate(), QDate(2026, 12, 14));
    EXPECT_EQ(ds.state(), DatasetState::Edit);

    // Clicking another row with a refused text open: the row does not change, the editor stays.
    escaped.clear();
    grid.setSelectedIndex(1);
    grid.edit(grid.currentIndex());
    QPointer<QLineEdit> amount;
    // Earlier editors may still exist while hidden, so the visible one is taken.
    for (QLineEdit* e : grid.findChildren<QLineEdit*>())
        if (e->isVisible())
            amount = e;
    ASSERT_NE(amount, nullptr);
    amount->setText("lots");
    // The click would post the row, but the refused text stops the move. It is reported once, and
    // both the current row 0 and the editor stay.
    click(grid.viewport(), grid.visualRect(grid.model()->index(2, 1)).center());
    EXPECT_EQ(escaped, QStringList{"'lots' is not a valid floating point value for field 'Amount'"});
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_TRUE(amount && amount->isVisible());
    amount->setText("5");
    // With an accepted value, the same click writes it, posts row 1 with the earlier date, and
    // moves to RecNo 3.
    click(grid.viewport(), grid.visualRect(grid.model()->index(2, 1)).center());
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_EQ(peek("SELECT Amount || ' ' || Day FROM Book WHERE Ref = 1"), "5 2026-12-14");

    auto* nameEditor = static_cast<QLineEdit*>(nullptr);
    grid.setSelectedIndex(0);
    grid.edit(grid.currentIndex());
    for (QLineEdit* e : grid.findChildren<QLineEdit*>())
        if (e->isVisible())
            nameEditor = e;
    ASSERT_NE(nameEditor, nullptr);
    // The Name editor's length limit comes from the VARCHAR(10) column.
    EXPECT_EQ(nameEditor->maxLength(), 10);
}

TEST_F(GridTest, DownOnTheLastRowAppendsAndUpDropsTheUntouchedRow)
{
    ds.Last();
    // Down on the last row appends an empty row in Insert, and a second Down adds no further row.
    // Up then drops the untouched row and returns to Browse on row 2.
    key(&grid, Qt::Key_Down);
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(grid.currentIndex().row(), 3);
    key(&grid, Qt::Key_Down); // no second empty row
    EXPECT_EQ(grid.model()->rowCount(), 4);
    key(&grid, Qt::Key_Up);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.currentIndex().row(), 2);

    key(&grid, Qt::Key_Down);
    // Once fields are set, the new row is posted on Up instead of dropped. Ref is set because the
    // table declares it NOT NULL UNIQUE.
    ds.FieldByName("Ref").setAsInteger(4);
    ds.FieldByName("Name").setAsString("four");
    key(&grid, Qt::Key_Up); // typed into: posted on leaving
    EXPECT_EQ(peek("SELECT Name FROM Book WHERE Ref = 4"), "four");
    EXPECT_EQ(ds.RecNo(), 3);
}

TEST_F(GridTest, TheKeyHookSeesKeysFirstAndTheDrawHookChoosesTheLook)
{
    int swallowed = 0;
    // A true return consumes the key before the grid handles it, and here Return moves one column
    // right. A false return leaves the key to the grid.
    grid.OnKeyPress = [&](QKeyEvent& e) {
        if (e.key() != Qt::Key_Return)
            return false;
        ++swallowed;
        grid.setSelectedIndex(grid.selectedIndex() + 1);
        return true;
    };
    key(&grid, Qt::Key_Return);
    EXPECT_EQ(swallowed, 1);
    EXPECT_EQ(grid.selectedIndex(), 1);

    std::vector<int> bandedRecNos;
    // The hook gets each cell's record number, whether the cell is on the current row, and its
    // column, and changes the style in place. cellStyle returns the style that results.
    grid.OnDrawColumnCell = [&](const DBGridCell& cell, DBGridCellStyle& style) {
        if (cell.recNo % 2 == 1)
            style.background = Qt::yellow;
        if (cell.currentRow)
            style.font.setBold(true);
        if (cell.column.index() == 0)
            bandedRecNos.push_back(cell.recNo);
    };
    // After Next, row 1 (RecNo 2) is current. RecNo 1 is odd, so row 0 is yellow, while RecNo 2
    // keeps its column colour until the column is coloured green.
    ds.Next();
    EXPECT_EQ(grid.cellStyle(0, 0).background, QColor(Qt::yellow));
    EXPECT_FALSE(grid.cellStyle(0, 0).font.bold());
    EXPECT_TRUE(grid.cellStyle(1, 0).font.bold());
    EXPECT_NE(grid.cellStyle(1, 2).background, QColor(Qt::yellow));
    grid.column(2).setColor(Qt::green);
    EXPECT_EQ(grid.cellStyle(1, 2).background, QColor(Qt::green));
    bandedRecNos.clear();
    // cellStyle works one cell at a time: row 2, column 0 runs the hook for RecNo 3 only.
    grid.cellStyle(2, 0);
    EXPECT_EQ(bandedRecNos, std::vector<int>{3});
}

class TypedCellTest : public GridTest {
protected:
    // Opens the editor of the current row's cell in column position and
    // types text over its content, key by key, as the user would.
    QLineEdit* typeInto(int position, const QString& text)
    {
        grid.setFocus();
        grid.setSelectedIndex(position);
        grid.edit(grid.currentIndex());
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grid.findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        // Returns null when no editor became visible, and callers assert against that.
        if (!editor)
            return nullptr;
        editor->setFocus();
        editor->selectAll();
        for (const QChar c : text)
            key(editor, 0, Qt::NoModifier, QString(c));
        return editor;
    }
};

TEST_F(TypedCellTest, TheFirstKeyPutsTheRowInEditAndEveryPostingStepWritesTheOpenEditorFirst)
{
    ScriptedDialogs dialogs;
    DBNavigator nav(dialogs);
    nav.setDataset(&ds);
    // The first typed character puts the row in Edit, which enables Post and Cancel even though
    // the editor has not committed.
    QPointer<QLineEdit> editor = typeInto(0, "M");
    ASSERT_TRUE(editor);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_TRUE(nav.button(NavButton::Post)->isEnabled());
    EXPECT_TRUE(nav.button(NavButton::Cancel)->isEnabled());
    // The editor is still open, so typeInto selects its text and types over it, leaving Mobile.
    typeInto(0, "Mobile"); // the editor is open still: more typing
    // The navigator's Post writes the open editor's text first, and nothing reaches the exception
    // handler.
    nav.button(NavButton::Post)->click();
    EXPECT_EQ(peek("SELECT Name FROM Book WHERE Ref = 1"), "Mobile");
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_TRUE(escaped.isEmpty());

    // Moving, re-sorting and walking post the typed row as well.
    typeInto(0, "Moved");
    ds.Next();
    EXPECT_EQ(peek("SELECT Name FROM Book WHERE Ref = 1"), "Moved");
    typeInto(0, "Sorted");
    // Re-sorting posts the typed row before the order changes, and First does the same.
    ds.setIndexFieldNames("Name");
    EXPECT_EQ(peek("SELECT Name FROM Book WHERE Ref = 2"), "Sorted");
    typeInto(0, "Walked");
    ds.First();
    EXPECT_EQ(peek("SELECT Name FROM Book WHERE Ref = 2"), "Walked");
}

TEST_F(TypedCellTest, CancelDropsTheTypingWithTheEdit)
{
    ScriptedDialogs dialogs;
    DBNavigator nav(dialogs);
    nav.setDataset(&ds);
    QPointer<QLineEdit> editor = typeInto(0, "Gone");
    // Cancel closes the editor and drops its text along with the edit.
    nav.button(NavButton::Cancel)->click();
    EXPECT_TRUE(!editor || !editor->isVisible());
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    ds.Next();
    EXPECT_EQ(peek("SELECT Name FROM Book WHERE Ref = 1"), "one");
    EXPECT_EQ(cell(0, 0), "one");
}

TEST_F(TypedCellTest, ARefusedTextStopsTheStepOnceAndStaysForMending)
{
    struct Case {
        int position;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {1, "lots", "'lots' is not a valid floating point value for field 'Amount'"},
        {2, "31/02/2026", "'31/02/2026' is not a valid date"},
    };
    // For each case, Post and Next both throw, the cursor stays on RecNo 1 in Edit, and the editor
    // keeps the text. Cancel restores the stored values, so the next case starts from the same
    // row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QPointer<QLineEdit> editor = typeInto(c.position, c.text);
        ASSERT_TRUE(editor);
        EXPECT_THROW(ds.Post(), ConvertError);
        EXPECT_THROW(ds.Next(), ConvertError);
        EXPECT_EQ(ds.RecNo(), 1);
        EXPECT_EQ(ds.state(), DatasetState::Edit);
        ASSERT_TRUE(editor && editor->isVisible());
        EXPECT_EQ(editor->text(), c.text);
        ds.Cancel();
        EXPECT_EQ(peek("SELECT Amount || ' ' || Day FROM Book WHERE Ref = 1"), "1.5 2026-01-01");
    }
}

TEST_F(TypedCellTest, ARefusedTextIsReportedOnceWhenTheErrorBoxTakesTheFocus)
{
    // The grid is placed in a real active window next to another line edit, so that focus can
    // leave the editor.
    QWidget window;
    grid.setParent(&window);
    QLineEdit other(&window);
    other.move(0, 320);
    window.resize(400, 360);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // A real modal box, as the program shows one: it takes the focus from the editor.
    Application::current()->setExceptionHandler([this](const QString& message) {
        escaped << message;
        QDialog box;
        QTimer::singleShot(0, &box, &QDialog::accept);
        box.exec();
    });
    QPointer<QLineEdit> editor = typeInto(1, "lots");
    ASSERT_TRUE(editor);
    key(editor, Qt::Key_Return);
    // Flushing posted events and then processing the rest lets the commit and the modal box both
    // finish.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(escaped, QStringList{"'lots' is not a valid floating point value for field 'Amount'"});
    ASSERT_TRUE(editor && editor->isVisible());

    // The focus going to another control writes nothing and reports nothing;
    // the step that needs the value reports it.
    escaped.clear();
    // Reactivating the window hands focus back to the editor, which is asserted before focus is
    // moved away.
    QApplication::setActiveWindow(&window); // back from the box
    ASSERT_EQ(QApplication::focusWidget(), editor.data());
    // Leaving with a refused text writes nothing and reports nothing, and Post then throws for it.
    other.setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(escaped.isEmpty());
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_THROW(ds.Post(), ConvertError);
    editor->setFocus();
    editor->setText("7");
    // Leaving with an accepted text writes it into the field.
    other.setFocus(Qt::MouseFocusReason); // a text the field takes is written on leaving
    QCoreApplication::processEvents();
    EXPECT_EQ(ds.FieldByName("Amount").AsFloat(), 7.0);
    // Unparenting the grid before the local window is destroyed keeps the window from deleting the
    // grid, which belongs to the fixture.
    grid.setParent(nullptr);
}
