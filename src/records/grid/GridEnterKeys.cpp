/*
 * Turns Enter and Shift+Enter in a grid into column steps that wrap onto the next or previous row,
 * and reports the key as handled.
 */
#include "records/grid/GridEnterKeys.h"

#include <QKeyEvent>

#include "platform/data/Dataset.h"
#include "platform/ui/db/DBGrid.h"

bool GridEnterKeys::KeyPress(DBGrid& grid, const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    // The keypad flag is dropped so keypad Enter counts as plain Enter.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Ctrl, Alt and other combinations are left to the grid.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return false;
    // What was typed into the cell belongs to the row being left.
    grid.commitEditor();
    Dataset* dataset = grid.dataset();
    const bool rows = dataset && dataset->active();
    const int position = grid.selectedIndex();
    const int last = grid.columnCount() - 1;
    // With 24 columns (last = 23), Enter on 23 moves the dataset on one row and selects column 0;
    // Shift+Enter on 0 moves back one row and selects 23.
    if (modifiers == Qt::NoModifier) {
        if (position < last) {
            grid.setSelectedIndex(position + 1);
        } else {
            // Without an open dataset only the column wraps; the row stays.
            if (rows)
                dataset->Next();
            grid.setSelectedIndex(0);
        }
    } else if (position > 0) {
        grid.setSelectedIndex(position - 1);
    } else {
        if (rows)
            dataset->Prior();
        grid.setSelectedIndex(last);
    }
    return true;
}
