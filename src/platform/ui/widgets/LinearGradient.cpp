/*
 * Builds the gradient shared by panels, with its ends on the centres of the first and last pixels
 * rather than on the area's edges.
 */
#include "platform/ui/widgets/LinearGradient.h"

QLinearGradient LinearGradient(const QRectF& area, const QColor& start, const QColor& end,
                               Qt::Orientation orientation)
{
    // Pixel centres lie half a pixel inside the edges.
    const QPointF from = area.topLeft() + QPointF(0.5, 0.5);
    // For an area from x 0, 100 wide, right() is 100: the gradient runs from 0.5 to 99.5, pixel 0
    // through pixel 99.
    const QPointF to = orientation == Qt::Horizontal ? QPointF(area.right() - 0.5, from.y())
                                                     : QPointF(from.x(), area.bottom() - 0.5);
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    return gradient;
}
