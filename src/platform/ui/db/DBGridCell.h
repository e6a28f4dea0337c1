#pragma once

#include <QColor>
#include <QFont>

class DBGridColumn;

// The cell a DBGrid is about to paint, for its drawing hook.
struct DBGridCell {
    int recNo; // the row's record number in the current order, from 1
    const DBGridColumn& column;
    bool currentRow; // the data set's current row
    bool focused;    // the current row's current column
};

// How the cell is painted. The hook receives the grid's own choice (the
// column's colour; the highlight on the focused cell) and may change any part.
struct DBGridCellStyle {
    QColor background;
    QColor text;
    QFont font;
};
