#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QRectF>

// The gradient that panels and shape buttons share: the first row (or column)
// of pixels shows the start colour and the last one the end colour, so what a
// window sets is exactly what its edges show.
QLinearGradient LinearGradient(const QRectF& area, const QColor& start, const QColor& end,
                               Qt::Orientation orientation);
