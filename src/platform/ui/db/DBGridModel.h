#pragma once

#include <QAbstractTableModel>

class DBGrid;

// The table a DBGrid shows: one row per row its data set holds, one column
// per grid column. Cells are read from the data set's held rows when they
// are painted, so a large result costs nothing until it is seen. The row
// count changes only through reset(), which the grid calls when the data
// set says its rows changed (never while its controls are disabled).
class DBGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DBGridModel(DBGrid& grid);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Editing a cell: the data set goes into edit state and the field takes
    // the text as typed. A text that does not convert raises ConvertError.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Reads the row count and every cell again (also after a column was added).
    void reset();
    void rowChanged(int row);
    void titleChanged(int column);

private:
    DBGrid& grid_;
    int rows_ = 0;
};
