#include "platform/ui/TitleRoom.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

int TitleRoom::Width(const QWidget& window)
{
    QFont title = window.font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    // The bar's own font is often wider than ours; with the icon, three buttons and the padding
    // around them, ten lines' height leaves room for it.
    return metrics.horizontalAdvance(window.windowTitle()) + 10 * metrics.height();
}

void TitleRoom::Fit(QWidget& window)
{
    const int width = Width(window);
    if (window.width() >= width)
        return;
    if (window.minimumWidth() == window.maximumWidth())
        window.setFixedWidth(width);
    else
        window.setMinimumWidth(width);
    window.resize(width, window.height());
}

void TitleRoom::Fit(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // The box's own margins lie outside the spacer, so the box ends up wider still.
    grid->addItem(new QSpacerItem(Width(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                  0, 1, grid->columnCount());
}
