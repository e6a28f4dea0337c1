#include "records/grid/GridColumns.h"

#include "platform/ui/db/DBGrid.h"

void GridColumns::Add(DBGrid& grid, const std::vector<Column>& columns)
{
    for (const Column& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        grid.addColumn(field, c.title.isEmpty() ? field : c.title, c.width);
    }
}

int GridColumns::DesignedPosition(const DBGrid& grid, const QString& field)
{
    for (int index = 0; index < grid.columnCount(); ++index)
        if (grid.column(index).fieldName() == field)
            return index;
    return -1;
}

std::function<void(int, const QString&)> GridColumns::TitleAt(DBGrid& grid)
{
    return [&grid](int position, const QString& title) {
        if (position >= 0 && position < grid.columnCount())
            grid.column(position).setTitle(title);
    };
}
