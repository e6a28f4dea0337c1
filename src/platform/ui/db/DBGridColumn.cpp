/*
 * Forwards each column's width and position to the grid by the index it was added with, since the
 * view keeps those, while the column keeps its own title, colours and field. Title changes repaint
 * the header through the grid, and colour changes repaint the cells.
 */
#include "platform/ui/db/DBGridColumn.h"

#include "platform/ui/db/DBGrid.h"

DBGridColumn::DBGridColumn(DBGrid& grid, int index, QString fieldName, QString title)
    : grid_(grid), index_(index), fieldName_(std::move(fieldName)), title_(std::move(title))
{
}

int DBGridColumn::position() const
{
    // The designed index stays fixed while the user drags columns, so the grid maps it to where
    // the column now stands.
    return grid_.positionOf(index_);
}

void DBGridColumn::setTitle(const QString& title)
{
    title_ = title;
    grid_.columnTitleChanged(index_);
}

int DBGridColumn::width() const
{
    // The width is never stored here, so it stays right after a drag because the view keeps it by
    // this index.
    return grid_.columnWidth(index_);
}

void DBGridColumn::setWidth(int width)
{
    grid_.setColumnWidth(index_, width);
}

void DBGridColumn::setColor(const QColor& color)
{
    color_ = color;
    grid_.viewport()->update();
}

void DBGridColumn::setTitleColor(const QColor& color)
{
    titleColor_ = color;
    grid_.columnTitleChanged(index_);
}

void DBGridColumn::setTitleBold(bool bold)
{
    titleBold_ = bold;
    grid_.columnTitleChanged(index_);
}
