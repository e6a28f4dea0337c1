#pragma once

#include <QString>
#include <vector>

class DBGrid;

// A grid's designed columns, left to right: the positions other code relies on.
class GridColumns {
public:
    struct Column {
        const char* field;
        QString title; // empty: the field name
        int width = 64;
    };

    static void Add(DBGrid& grid, const std::vector<Column>& columns);
    // The position the field's column was designed at; -1 when the grid has
    // no column of that field.
    static int DesignedPosition(const DBGrid& grid, const QString& field);
    // Sets the title of the field's column, wherever the user has dragged it
    // since: the captions belong to the fields, not to places.
    static void SetTitle(DBGrid& grid, const QString& field, const QString& title);
};
