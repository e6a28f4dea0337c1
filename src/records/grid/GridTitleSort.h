#pragma once

#include <QString>

class DBGrid;
class QComboBox;

// A click on any title of a record grid orders its rows by the current
// column (whichever title was clicked), in memory: the query's SQL text and
// its selection stay as they are, and the same row stays current. The page's
// field selector shows the field, without running its handler.
class GridTitleSort {
public:
    static void Sort(DBGrid& grid, QComboBox& selector, QString& sortField);
};
