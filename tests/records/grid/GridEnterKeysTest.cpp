/*
 * Checks GridEnterKeys::KeyPress, which makes Return and keypad Enter walk the grid's cells like
 * Tab and Shift+Tab, over the fixture's three Expend rows (Ref 1 to 3) and four columns. The
 * fixture constructor routes every key the grid receives through KeyPress. Later tests then send
 * real key events to the grid, or to its cell editor, and read back where the cursor lands. One
 * test calls KeyPress directly to check which keys it leaves alone.
 */
#include <QLineEdit>

#include "records/grid/GridFixture.h"
#include "records/grid/GridEnterKeys.h"

namespace {

class GridEnterKeysTest : public GridFixture {
protected:
    GridEnterKeysTest()
    {
        // The hook is set in the constructor, before any test sends a key, so every event sent to
        // the grid passes through KeyPress.
        grid.OnKeyPress = [this](QKeyEvent& key) { return GridEnterKeys::KeyPress(grid, key); };
    }
};

// One step of the table: the Ref and column the cursor starts on, the modifiers held, and the Ref
// and column expected after the key.
struct Move {
    int fromRef, fromColumn;
    Qt::KeyboardModifiers modifiers;
    int toRef, toColumn;
};

TEST_F(GridEnterKeysTest, EnterMovesLikeTabAndStopsAtTheGridEnds)
{
    const Move moves[] = {
        {2, 1, Qt::NoModifier, 2, 2},     // on to the next column
        {2, 3, Qt::NoModifier, 3, 0},     // last column: first column of the next row
        {3, 3, Qt::NoModifier, 3, 0},     // last row: stays on it
        {2, 2, Qt::ShiftModifier, 2, 1},  // back one column
        {2, 0, Qt::ShiftModifier, 1, 3},  // first column: last column of the row above
        {1, 0, Qt::ShiftModifier, 1, 3},  // first row: stays on it
        {2, 1, Qt::KeypadModifier, 2, 2}, // the keypad's Enter too
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << "from " << m.fromRef << "/" << m.fromColumn);
        state.Expend.Locate("Ref", m.fromRef);
        grid.setSelectedIndex(m.fromColumn);
        // A row with KeypadModifier sends Key_Enter, and every other row sends Key_Return, so both
        // Enter keys are covered.
        sendKey(&grid, m.modifiers & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, m.modifiers);
        EXPECT_EQ(ref(), m.toRef);
        EXPECT_EQ(grid.selectedIndex(), m.toColumn);
        EXPECT_EQ(grid.currentIndex().column(), m.toColumn);
        // At either end of the grid the cursor stays put rather than appending a row, so the count
        // stays at the fixture's three.
        EXPECT_EQ(state.Expend.RecordCount(), 3); // never a row appended
        EXPECT_EQ(state.Expend.state(), DatasetState::Browse);
    }
}

TEST_F(GridEnterKeysTest, OnlyPlainAndShiftedEnterAreTaken)
{
    // Tab, Ctrl+Return and Shift+A must each return false so the grid handles them itself; the
    // column staying at 0 shows that none of them moved the cursor.
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Return, Qt::ControlModifier},
          std::pair{Qt::Key_A, Qt::ShiftModifier}}) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        EXPECT_FALSE(GridEnterKeys::KeyPress(grid, event));
    }
    EXPECT_EQ(grid.selectedIndex(), 0);
}

TEST_F(GridEnterKeysTest, TextTypedIntoTheLastCellIsPostedWithTheRowItLeaves)
{
    state.Expend.Locate("Ref", 1);
    grid.setFocus();
    grid.setSelectedIndex(3);
    grid.edit(grid.currentIndex());
    auto* editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("typed");
    // The key goes to the open editor, not the grid. Column 3 is Expense, so Return leaves the
    // last cell of Ref 1 for column 0 of Ref 2. Relocating to Ref 1 then shows the typed text was
    // posted.
    sendKey(editor, Qt::Key_Return);
    EXPECT_EQ(ref(), 2);
    EXPECT_EQ(grid.selectedIndex(), 0);
    state.Expend.Locate("Ref", 1);
    EXPECT_EQ(state.Expend.FieldByName("Expense").AsString(), "typed");
}

} // namespace
