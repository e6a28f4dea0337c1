/*
 * Keeps its layout items in items_ and places them in rows through arrange. Both setGeometry,
 * which places, and heightForWidth, which only measures, call arrange, so the height reported for
 * a width is the height that placing at that width uses. Empty items, such as hidden widgets, are
 * skipped in every size and placement step. The layout owns its items and deletes them when it is
 * destroyed.
 */
#include "platform/ui/widgets/FlowLayout.h"

#include <QWidget>
#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent)
{
    setSpacing(spacing);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
        ++shown;
    }
    const QMargins m = contentsMargins();
    // Spacing falls only between shown items: items 50, 60 and 40 wide with spacing 4 give 158
    // plus the side margins.
    return {width + std::max(0, shown - 1) * spacing() + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    struct Placed {
        QLayoutItem* item;
        QSize size;
    };
    QList<Placed> line;
    int y = area.y();
    int lineWidth = 0;
    int lineHeight = 0;
    // The items of one line share its height; each stands centred in it.
    auto endLine = [&] {
        int x = area.x();
        for (const Placed& p : line) {
            if (place)
                p.item->setGeometry(QRect(QPoint(x, y + (lineHeight - p.size.height()) / 2), p.size));
            x += p.size.width() + spacing();
        }
        if (!line.isEmpty())
            y += lineHeight + spacing();
        line.clear();
        lineWidth = lineHeight = 0;
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        // An item takes its hint width but no more than the area, and never less than its minimum,
        // so an item wider than the area overflows on a line of its own.
        const QSize size =
            item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX)).expandedTo(item->minimumSize());
        // The first item of a line is always taken. With area width 100 and spacing 4, items 60
        // and 40 need 104, so the 40 starts a new line.
        if (!line.isEmpty() && lineWidth + spacing() + size.width() > area.width())
            endLine();
        lineWidth += (line.isEmpty() ? 0 : spacing()) + size.width();
        lineHeight = std::max(lineHeight, size.height());
        line.append({item, size});
    }
    // Checked before endLine clears lineWidth: true if any item was laid out.
    const bool any = lineWidth > 0 || y > area.y();
    endLine();
    const QMargins m = contentsMargins();
    return (any ? y - spacing() : y) - rect.y() + m.bottom();
}
