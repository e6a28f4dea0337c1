#include "support/TextOnBackground.h"

#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QWidget>
#include <algorithm>

#include "common/TextContrast.h"

namespace {

QColor Mix(const QColor& a, const QColor& b, qreal t)
{
    const auto mix = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The colour a solid or linear-gradient brush paints at a point.
QColor ColourAt(const QBrush& brush, const QPointF& point)
{
    if (brush.style() != Qt::LinearGradientPattern)
        return brush.color();
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    const QPointF run = gradient->finalStop() - gradient->start();
    const qreal length = QPointF::dotProduct(run, run);
    const qreal t =
        length == 0 ? 0 : std::clamp(QPointF::dotProduct(point - gradient->start(), run) / length, 0.0, 1.0);
    const QGradientStops stops = gradient->stops();
    if (t <= stops.first().first)
        return stops.first().second;
    for (qsizetype i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const qreal span = stops[i].first - stops[i - 1].first;
            return Mix(stops[i - 1].second, stops[i].second, span == 0 ? 1 : (t - stops[i - 1].first) / span);
        }
    return stops.last().second;
}

} // namespace

double LowestContrast(QBrush text, const QRect& area, QWidget& background, QPoint origin)
{
    // A copy: painting the background may place a label still waiting for its layout, and so give it a new brush.
    QImage painted(background.size(), QImage::Format_RGB32);
    painted.fill(Qt::magenta);
    background.render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    double lowest = 21;
    const QRect inside = area & painted.rect();
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y : {inside.top(), inside.center().y(), inside.bottom()}) {
            const QColor ink = ColourAt(text, QPointF(x + 0.5, y + 0.5) - origin);
            lowest = std::min(lowest, TextContrast::Ratio(ink, painted.pixelColor(x, y)));
        }
    return lowest;
}

double LowestContrast(const QLabel& label, QWidget& background)
{
    const QPoint at = label.mapTo(&background, QPoint(0, 0));
    return LowestContrast(label.palette().brush(QPalette::WindowText), QRect(at, label.size()), background,
                          at);
}
