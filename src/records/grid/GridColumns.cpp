/*
 * Builds a grid's columns from a list and finds a column by its field name, so titles can be set
 * by field instead of by position.
 */
#include "records/grid/GridColumns.h"

#include "platform/ui/db/DBGrid.h"

void GridColumns::Add(DBGrid& grid, const std::vector<Column>& columns)
{
    for (const Column& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        // An empty title falls back to the field name: {"Ref", "", 50} gives a 50-wide column
        // titled "Ref".
        grid.addColumn(field, c.title.isEmpty() ? field : c.title, c.width);
    }
}

int GridColumns::DesignedPosition(const DBGrid& grid, const QString& field)
{
    // Scans columns in index order; the first one with that field wins.
    for (int index = 0; index < grid.columnCount(); ++index)
        if (grid.column(index).fieldName() == field)
            return index;
    return -1;
}

void GridColumns::SetTitle(DBGrid& grid, const QString& field, const QString& title)
{
    const int position = DesignedPosition(grid, field);
    // A field with no column changes nothing.
    if (position >= 0)
        grid.column(position).setTitle(title);
}
