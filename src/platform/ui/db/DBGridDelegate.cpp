#include "platform/ui/db/DBGridDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "platform/data/Dataset.h"
#include "platform/ui/db/DBGrid.h"

DBGridDelegate::DBGridDelegate(DBGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

void DBGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const DBGridCellStyle style = grid_.cellStyle(index.row(), index.column());
    // The grid draws its own current cell; the view's selection look would hide the hook's colours.
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    opt.backgroundBrush = style.background;
    opt.palette.setColor(QPalette::Text, style.text);
    opt.font = style.font;
    opt.fontMetrics = QFontMetrics(style.font);
    const QWidget* widget = option.widget;
    QStyle* look = widget ? widget->style() : QApplication::style();
    look->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

QWidget* DBGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    const Dataset* ds = grid_.dataset();
    const int field = grid_.column(index.column()).fieldIndex();
    if (line && ds && field >= 0 && ds->fieldDef(field).type.size > 0)
        line->setMaxLength(ds->fieldDef(field).type.size);
    if (line)
        connect(line, &QLineEdit::textEdited, &grid_, [grid = &grid_] { grid->editorTyped(); });
    return editor;
}

void DBGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The view's commit is not safe to leave by an exception (it would stop
    // taking commits from this editor), so the error waits for the grid.
    try {
        QStyledItemDelegate::setModelData(editor, model, index);
    } catch (...) {
        grid_.holdCommitError(std::current_exception());
    }
}

bool DBGridDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && grid_.OnKeyPress &&
        grid_.OnKeyPress(*static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::FocusOut) {
        // The view's own handling would commit and close here and report a
        // refused text a second time while its error box takes the focus.
        // Losing the focus to another window (a message box, another
        // program) leaves the editor as it is; losing it to another control
        // writes what converts and keeps the rest open (see DBGrid).
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* widget = qobject_cast<QWidget*>(editor);
        if (widget && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            QWidget* now = QApplication::focusWidget();
            if (!now || !widget->isAncestorOf(now))
                grid_.editorLeft(widget);
        }
        return false;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}
