/*
 * Tests the main window's PopupMenu1 context menu, with its Copy, Cut, Paste and Delete items, on
 * the record controls, using the services' MemoryClipboard. rightClick sends a context-menu event
 * to a control, or to a scroll area's viewport, which opens the popup on that control. choose
 * asserts that the popup is visible and then triggers the action with the given object name. Each
 * choose therefore follows a right click on the control it should act on. SelectionOf turns a
 * dataset's SQL and parameters into one string, so a test can tell whether a filter rebuilt its
 * selection.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "MainFormFixture.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBImage.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"
#include "records/office/OfficePage.h"
#include "support/DatasetRows.h"

namespace {

class ClipboardCommands : public StartedMainForm {
protected:
    AppState& state() { return form->state(); }
    MemoryClipboard& clipboard() { return services.memoryClipboard(); }
    // findChild returns null when no menu has that object name.
    QMenu* popup() { return form->findChild<QMenu*>("PopupMenu1"); }
    // What a selection decides: the SQL text and its parameter values.
    static QString SelectionOf(const Dataset& rows)
    {
        QString text = rows.sql();
        for (const Param& p : rows.params())
            text += " " + p.name() + "=" + p.value().toString();
        return text;
    }

    // A right click on the control, at a point of its viewport for a memo or grid.
    void rightClick(QWidget* control, QPoint at = QPoint(4, 4))
    {
        QWidget* target = control;
        // Grids and memos receive their mouse events on the viewport, so the event goes there and
        // the point is in viewport coordinates.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
            target = area->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
    }
    // A right click on a grid's cell: row and designed column.
    void rightClickCell(DBGrid& grid, int row, int column)
    {
        // The column is the designed index, so 13 on ExpendGrid is Office and 4 is Date.
        // visualRect is already in viewport coordinates, which matches what rightClick expects.
        rightClick(&grid, grid.visualRect(grid.model()->index(row, column)).center());
    }
    void choose(const char* item)
    {
        // A failed ASSERT returns only from this helper, so the test itself goes on after the
        // failure is recorded.
        ASSERT_TRUE(popup()->isVisible()) << "the menu did not open";
        form->findChild<QAction*>(item)->trigger();
    }
    void onPage(QWidget* page)
    {
        form->PageControl->setCurrentWidget(page);
        // Lets the queued work of the page change run before the right click arrives.
        QCoreApplication::processEvents();
    }
    ExpensesPage& exp() { return *form->TabExpenses; }
    ClientsPage& clients() { return *form->TabClients; }
    DiaryPage& diary() { return *form->TabDiary; }
    // A small image of one colour, so comparing pixel(0, 0) shows which picture has travelled.
    static QImage Picture(QRgb colour)
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    bool storedPicture(int ref)
    {
        Dataset stored(state().FDCon);
        stored.setSQL("SELECT Pix FROM Names WHERE Ref = :r");
        stored.setParam("r", ref);
        stored.open();
        return !stored.FieldByName("Pix").IsNull();
    }
};

// Every listed control uses CustomContextMenu, so a right click raises the form's popup. OwnerName
// keeps DefaultContextMenu and so gets the line edit's own menu.
TEST_F(ClipboardCommands, TheMenuOffersItsFourItemsOnTheRecordControlsOnly)
{
    QStringList captions;
    for (const QAction* a : popup()->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"Copy", "Cut", "Paste", "Delete"}));
    for (QWidget* control : std::initializer_list<QWidget*>{
             diary().ToDo, form->TabOffice->Impt, diary().Daytime, clients().ClientNotes, exp().NoteExp,
             form->TabIncome->NoteInc, clients().NamesFilter, exp().ExpendFilter,
             form->TabIncome->IncomeFilter, diary().DiaryGrid, clients().NamesGrid, exp().ExpendGrid,
             form->TabIncome->IncomeGrid, clients().Pix})
        EXPECT_EQ(control->contextMenuPolicy(), Qt::CustomContextMenu) << control->objectName().toStdString();
    EXPECT_EQ(form->TabOffice->OwnerName->contextMenuPolicy(), Qt::DefaultContextMenu);
}

// Cut on a filter only copies the selected "fuel": the text and the selection stay as they were.
// Paste inserts "oil" at caret 4, which gives "fueloil" and a new selection.
TEST_F(ClipboardCommands, CutOnAFilterCopiesItsTextAndLeavesTheSelectionAlonePasteSelectsAgain)
{
    onPage(&exp());
    exp().ExpendSel->setCurrentIndex(exp().ExpendSel->findText("Supplier"));
    exp().ExpendFilter->setText("fuel");
    const QString selection = SelectionOf(state().Expend);
    exp().ExpendFilter->selectAll();
    rightClick(exp().ExpendFilter);
    choose("PopUpCut");
    EXPECT_EQ(clipboard().text(), "fuel");
    EXPECT_EQ(exp().ExpendFilter->text(), "fuel");
    EXPECT_EQ(SelectionOf(state().Expend), selection);

    clipboard().setText("oil");
    exp().ExpendFilter->setCursorPosition(4);
    rightClick(exp().ExpendFilter);
    choose("PopUpPaste");
    EXPECT_EQ(exp().ExpendFilter->text(), "fueloil");
    EXPECT_NE(SelectionOf(state().Expend), selection);
}

// Copy gives a cell's stored form: Office 12.5 becomes "12.5" and the date becomes "01/12/2026".
// Cut on Ref copies the old number and renumbers the row from ExpendLastRef 42, so Ref and Invoice
// both become 43, and the row is posted. A pasted Supplier is posted at once.
TEST_F(ClipboardCommands, GridCellsGoThroughTheStoredFormAndACutRefNumbersTheRowAfresh)
{
    onPage(&exp());
    Dataset& e = state().Expend;
    AppendRow(e, {{"Date", QDate(2026, 12, 1)}, {"Office", 12.5}, {"Bank", 12.5}, {"Supplier", "Depot"}});
    DBGrid& grid = *exp().ExpendGrid;

    rightClickCell(grid, 0, 13); // Office
    choose("PopUpCopy");
    EXPECT_EQ(clipboard().text(), "12.5");
    rightClickCell(grid, 0, 4); // Date
    choose("PopUpCopy");
    EXPECT_EQ(clipboard().text(), "01/12/2026");

    state().ExpendLastRef = 42;
    const QString oldRef = e.FieldByName("Ref").AsString();
    rightClickCell(grid, 0, 23); // Ref
    choose("PopUpCut");
    EXPECT_EQ(clipboard().text(), oldRef);
    EXPECT_EQ(e.state(), DatasetState::Browse);
    EXPECT_EQ(e.FieldByName("Ref").AsInteger(), 43);
    EXPECT_EQ(e.FieldByName("Invoice").AsString(), "43");

    clipboard().setText("Hardware");
    rightClickCell(grid, 0, 6); // Supplier
    choose("PopUpPaste");
    EXPECT_EQ(e.state(), DatasetState::Browse);
    EXPECT_EQ(e.FieldByName("Supplier").AsString(), "Hardware");

    // A text the field refuses is logged and shown; the row stays in edit with the field as it was.
    clipboard().setText("abc");
    rightClickCell(grid, 0, 4);
    services.scripted().expectException("'abc' is not a valid date");
    choose("PopUpPaste");
    services.scripted().verifyAllConsumed();
    EXPECT_EQ(e.state(), DatasetState::Edit);
    EXPECT_EQ(e.FieldByName("Date").AsDate(), QDate(2026, 12, 1));
    e.Cancel();
}

// The right click moves the current row to Young, and the pending "Adams Ltd" edit is posted, not
// lost.
TEST_F(ClipboardCommands, ARightClickMakesTheClickedRowCurrentAndACopyPostsAPendingClientEdit)
{
    onPage(&clients());
    Dataset& n = state().Names;
    AppendRow(n, {{"Surname", "Adams"}});
    AppendRow(n, {{"Surname", "Young"}});
    n.Locate("Surname", "Adams");
    DBGrid& grid = *clients().NamesGrid;
    // Records are counted from 1: when Adams is record 1, Young sits at grid row 1, and otherwise
    // Young is at row 0.
    const int youngRow = n.RecNo() == 1 ? 1 : 0;
    n.Edit();
    n.FieldByName("Company").setAsString("Adams Ltd");

    rightClickCell(grid, youngRow, 5); // Surname of the other row
    EXPECT_EQ(n.FieldByName("Surname").AsString(), "Young");
    choose("PopUpCopy");
    EXPECT_EQ(clipboard().text(), "Young");
    n.Locate("Surname", "Adams");
    EXPECT_EQ(n.FieldByName("Company").AsString(), "Adams Ltd");

    // The closing post: a row being edited is written, an untouched appended row is dropped.
    n.Edit();
    n.FieldByName("Company").setAsString("Adams Pty");
    rightClick(clients().ClientNotes);
    // Delete on the notes runs the closing post: "Adams Pty" is written. After the later Append,
    // the untouched row is dropped and the record count stays the same.
    choose("Delete1");
    EXPECT_EQ(n.state(), DatasetState::Browse);
    EXPECT_EQ(n.FieldByName("Company").AsString(), "Adams Pty");
    const int held = n.RecordCount();
    n.Append();
    rightClick(clients().ClientNotes);
    choose("Delete1");
    EXPECT_EQ(n.state(), DatasetState::Browse);
    EXPECT_EQ(n.RecordCount(), held);
}

// Cut on the Date copies "10/12/2026" but keeps the date, and an empty paste keeps it too. A
// pasted Tag "y" is posted at once, the Day text stays and no row is added.
TEST_F(ClipboardCommands, TheDiaryDateIsNeverCutLooseAndATagPasteIsPostedAtOnce)
{
    Dataset& d = state().Diary;
    diary().SetCalendarDate(QDate(2026, 12, 10));
    d.Edit();
    d.FieldByName("Day").setAsString("Market day");
    d.Post();
    DBGrid& grid = *diary().DiaryGrid;
    const int rows = d.RecordCount();
    const int row = d.currentRow();

    rightClickCell(grid, row, 1); // Date
    choose("PopUpCut");
    EXPECT_EQ(clipboard().text(), "10/12/2026");
    EXPECT_EQ(d.state(), DatasetState::Browse);
    EXPECT_EQ(d.FieldByName("Date").AsDate(), QDate(2026, 12, 10));

    clipboard().setText("");
    rightClickCell(grid, row, 1);
    choose("PopUpPaste");
    EXPECT_EQ(d.state(), DatasetState::Browse);
    EXPECT_EQ(d.FieldByName("Date").AsDate(), QDate(2026, 12, 10));

    clipboard().setText("y");
    rightClickCell(grid, row, 0); // Tag
    choose("PopUpPaste");
    EXPECT_EQ(d.state(), DatasetState::Browse);
    EXPECT_EQ(d.FieldByName("Tag").AsString(), "y");
    EXPECT_EQ(d.FieldByName("Day").AsString(), "Market day");
    EXPECT_EQ(d.RecordCount(), rows);
}

TEST_F(ClipboardCommands, MemosCopyAndCutTheSelectionWithCrLfAndPasteAtTheCaret)
{
    Dataset& d = state().Diary;
    QPlainTextEdit& note = *diary().Daytime;
    note.setPlainText("one\ntwo\nthree");
    d.Post();
    clipboard().setText("kept");
    QTextCursor cursor = note.textCursor();
    cursor.clearSelection();
    note.setTextCursor(cursor);
    rightClick(&note);
    choose("PopUpCopy");
    EXPECT_EQ(clipboard().text(), "kept"); // nothing selected

    cursor.setPosition(4);
    cursor.setPosition(13, QTextCursor::KeepAnchor); // "two\nthree"
    note.setTextCursor(cursor);
    rightClick(&note);
    choose("PopUpCut");
    EXPECT_EQ(clipboard().text(), "two\r\nthree");
    EXPECT_EQ(note.toPlainText(), "one\n");
    EXPECT_EQ(d.state(), DatasetState::Edit); // posted later by the page's own steps
    EXPECT_EQ(d.FieldByName("Day").AsString(), "one\r\n");
    d.Post();

    QPlainTextEdit& todo = *diary().ToDo;
    todo.setPlainText("milk");
    todo.moveCursor(QTextCursor::End);
    rightClick(&todo);
    choose("PopUpPaste");
    EXPECT_EQ(todo.toPlainText(), "milktwo\nthree");
}

// A paste with only text on the clipboard changes nothing. Adams' picture is copied and pasted
// onto Young, where it is stored and posted at once. Cut then puts an image on the clipboard and
// clears only Young's stored picture; Adams keeps his.
TEST_F(ClipboardCommands, ThePictureCopiesPastesAndCutsAsAnImageAndIsPostedAtOnce)
{
    onPage(&clients());
    Dataset& n = state().Names;
    DBImage& pix = *clients().Pix;
    pix.setAutoDisplay(true);
    AppendRow(n, {{"Surname", "Adams"}});
    const int adams = n.FieldByName("Ref").AsInteger();
    pix.setPicture(Picture(qRgb(200, 10, 10)));
    n.Post();
    AppendRow(n, {{"Surname", "Young"}});
    const int young = n.FieldByName("Ref").AsInteger();

    // No picture on the clipboard: nothing changes.
    clipboard().setText("words");
    rightClick(&pix);
    choose("PopUpPaste");
    EXPECT_EQ(n.state(), DatasetState::Browse);
    EXPECT_FALSE(storedPicture(young));

    n.Locate("Ref", adams);
    rightClick(&pix);
    choose("PopUpCopy");
    EXPECT_EQ(clipboard().image().pixel(0, 0), qRgb(200, 10, 10));
    n.Locate("Ref", young);
    rightClick(&pix);
    choose("PopUpPaste");
    EXPECT_EQ(n.state(), DatasetState::Browse);
    EXPECT_TRUE(storedPicture(young));
    EXPECT_EQ(pix.picture().pixel(0, 0), qRgb(200, 10, 10));

    clipboard().setText("");
    rightClick(&pix);
    choose("PopUpCut");
    EXPECT_FALSE(clipboard().image().isNull());
    EXPECT_EQ(n.state(), DatasetState::Browse);
    EXPECT_FALSE(storedPicture(young));
    EXPECT_TRUE(storedPicture(adams));
}

} // namespace
