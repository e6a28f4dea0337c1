/*
 * Answers the view's questions by reading the grid's data set at the time of each request, so no
 * cell text is copied. The row count is cached in rows_ and changes only in reset(). The columns
 * follow the grid's column list, and each cell uses its column's field position. An edit goes
 * through setData into the data set's current row. Header text, colour and weight come from the
 * column.
 */
#include "platform/ui/db/DBGridModel.h"

#include <QFont>
#include <QHeaderView>

#include "platform/data/Dataset.h"
#include "platform/ui/db/DBGrid.h"

DBGridModel::DBGridModel(DBGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

int DBGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int DBGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.columnCount();
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const
{
    const Dataset* ds = grid_.dataset();
    // Only display and edit text are served; for other roles an empty value lets the view use its
    // defaults.
    if (!ds || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const int field = grid_.column(index.column()).fieldIndex();
    // The display role gives the formatted text, and the edit role gives the text an editor opens
    // with and that setData compares against.
    return role == Qt::DisplayRole ? ds->heldDisplayText(index.row(), field)
                                   : ds->heldText(index.row(), field);
}

bool DBGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Dataset* ds = grid_.dataset();
    // Only the data set's current row is written, because the field write below always goes to
    // that row.
    if (!ds || !index.isValid() || role != Qt::EditRole || index.row() != ds->currentRow())
        return false;
    const int field = grid_.column(index.column()).fieldIndex();
    if (field < 0)
        return false;
    const QString text = value.toString();
    // An editor closed without a change leaves the data set out of edit state. For example, an
    // appended row nobody typed into stays untouched.
    if (text == ds->heldText(index.row(), field))
        return false; // nothing typed: the row stays as it is
    // Edit runs first, so a ConvertError from setAsString leaves the data set in edit state with
    // the field as it was.
    ds->Edit();
    Field(*ds, field).setAsString(text);
    return true;
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= grid_.columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const DBGridColumn& column = grid_.column(section);
    switch (role) {
    case Qt::DisplayRole:
        return column.title();
    case Qt::ForegroundRole:
        return column.titleColor().isValid() ? QVariant(column.titleColor()) : QVariant();
    case Qt::FontRole: {
        // This starts from the header's own font, so the column changes only the weight.
        QFont font = grid_.horizontalHeader()->font();
        font.setBold(column.titleBold());
        return font;
    }
    default:
        return {};
    }
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Dataset* ds = grid_.dataset();
    // A column with no field in the data set stays read-only even when the data set can be
    // modified.
    if (ds && ds->CanModify() && grid_.column(index.column()).fieldIndex() >= 0)
        flags |= Qt::ItemIsEditable;
    return flags;
}

void DBGridModel::reset()
{
    beginResetModel();
    const Dataset* ds = grid_.dataset();
    // With no data set, or a closed one, the grid shows zero rows.
    rows_ = ds && ds->active() ? ds->heldRowCount() : 0;
    endResetModel();
}

void DBGridModel::rowChanged(int row)
{
    // Without the column check, a grid with no columns would form an invalid end index. With 4
    // columns, row 3 signals cells (3,0) to (3,3).
    if (row >= 0 && row < rows_ && columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void DBGridModel::titleChanged(int column)
{
    emit headerDataChanged(Qt::Horizontal, column, column);
}
