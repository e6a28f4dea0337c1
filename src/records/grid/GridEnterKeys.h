#pragma once

class DBGrid;
class QKeyEvent;

// Enter moves through a record grid's columns as Tab would: on to the next
// column, and from the last column to the first of the next row; Shift+Enter
// goes the other way. The row ends stay where they are: Enter never appends
// a row. The key is swallowed, so the grid's own Enter step does not run.
class GridEnterKeys {
public:
    // True when the key was Enter (with or without Shift) and has been handled.
    static bool KeyPress(DBGrid& grid, const QKeyEvent& key);
};
