#pragma once

#include <QStyledItemDelegate>

class DBGrid;

// Paints a DBGrid's cells in the style its drawing hook chooses, gives the
// editor the field's width as its limit, and lets the grid's key hook see the
// keys typed into an open editor first.
class DBGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DBGridDelegate(DBGrid& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // A value the field refuses is held for the grid, which reports it when
    // the view would close the editor (so the editor stays open).
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    DBGrid& grid_;
};
