/*
 * Measures, for tests, how text reads against a widget's own painting. Bare renders the widget
 * without its children, and ColourAt finds the colour that a solid or linear-gradient brush gives
 * at a point. LowestContrast samples both across the text's rectangle and keeps the worst ratio.
 * WordsInTwoColours compares a rendering with and without the text, word by word, for ink that is
 * lighter than the ground in some pixels and darker in others.
 */
#include "support/TextOnBackground.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "common/TextContrast.h"

namespace {

QColor Mix(const QColor& a, const QColor& b, qreal t)
{
    // Per-channel interpolation with rounding and alpha dropped: black to white at t = 0.5 gives
    // int(0 + 255·0.5 + 0.5) = 128.
    const auto mix = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The colour a solid or linear-gradient brush paints at a point.
QColor ColourAt(const QBrush& brush, const QPointF& point)
{
    // Any other style, radial gradients included, counts as its flat colour.
    if (brush.style() != Qt::LinearGradientPattern)
        return brush.color();
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    const QPointF run = gradient->finalStop() - gradient->start();
    const qreal length = QPointF::dotProduct(run, run);
    // t is the point's projection onto the start-to-final-stop line, as a fraction of that line
    // and clamped to 0..1: start (0,0), final stop (10,0) and point (2.5,3) give 25/100 = 0.25.
    const qreal t =
        length == 0 ? 0 : std::clamp(QPointF::dotProduct(point - gradient->start(), run) / length, 0.0, 1.0);
    const QGradientStops stops = gradient->stops();
    if (t <= stops.first().first)
        return stops.first().second;
    for (qsizetype i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const qreal span = stops[i].first - stops[i - 1].first;
            // Two stops at the same position take the later stop's colour.
            return Mix(stops[i - 1].second, stops[i].second, span == 0 ? 1 : (t - stops[i - 1].first) / span);
        }
    return stops.last().second;
}

// The widget's own painting, its children left out.
QImage Bare(QWidget& background)
{
    QImage painted(background.size(), QImage::Format_RGB32);
    painted.fill(Qt::magenta);
    // DrawWindowBackground without DrawChildren paints the widget itself and none of its children.
    background.render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return painted;
}

} // namespace

double LowestContrast(QBrush text, const QRect& area, QWidget& background, QPoint origin)
{
    // A copy: painting the background may place a label still waiting for its layout, and so give it a new
    // brush.
    const QImage painted = Bare(background);
    // An area outside the image has no pixels, and 21 is then returned unchanged.
    double lowest = 21;
    const QRect inside = area & painted.rect();
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y : {inside.top(), inside.center().y(), inside.bottom()}) {
            // Adding 0.5 samples the pixel centre, and subtracting origin moves that point into
            // the brush's coordinates.
            const QColor ink = ColourAt(text, QPointF(x + 0.5, y + 0.5) - origin);
            lowest = std::min(lowest, TextContrast::Ratio(ink, painted.pixelColor(x, y)));
        }
    return lowest;
}

double LowestContrast(const QLabel& label, QWidget& background)
{
    // The label's top-left corner in background coordinates serves as both the rectangle's corner
    // and the brush origin.
    const QPoint at = label.mapTo(&background, QPoint(0, 0));
    return LowestContrast(label.palette().brush(QPalette::WindowText), QRect(at, label.size()), background,
                          at);
}

QStringList WordsInTwoColours(const QImage& shown, const QImage& bare, const QString& text, const QFont& font,
                              qreal left, int top, int bottom)
{
    const QFontMetricsF metrics(font);
    // The x at which character i starts, from the advance of the text before it.
    const auto at = [&](qsizetype i) { return left + metrics.horizontalAdvance(text.left(i)); };
    QStringList twoColours;
    for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
        end = start + 1;
        // A space moves on by one character; otherwise end runs on to the next space.
        if (text[start].isSpace())
            continue;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        bool lighter = false;
        bool darker = false;
        // Covers every pixel column the word touches, from the floor of its start to the ceiling
        // of its end.
        for (int x = int(std::floor(at(start))); x < int(std::ceil(at(end))); ++x)
            for (int y = top; y <= bottom; ++y) {
                if (!shown.rect().contains(x, y))
                    continue;
                const double change = TextContrast::Luminance(shown.pixelColor(x, y)) -
                                      TextContrast::Luminance(bare.pixelColor(x, y));
                lighter = lighter || change > 0;
                darker = darker || change < 0;
            }
        // A word counts only when it has both a lighter pixel and a darker one; unchanged pixels
        // count neither way.
        if (lighter && darker)
            twoColours << text.mid(start, end - start);
    }
    return twoColours;
}

QStringList WordsInTwoColours(QLabel& label, QWidget& background)
{
    const QImage bare = Bare(background);
    QImage shown = bare;
    const QPoint at = label.mapTo(&background, QPoint(0, 0));
    // With no render flags, only the label's own painting lands on the copy of the bare image.
    label.render(&shown, at, QRegion(), {});
    // Where QLabel puts one line of plain text.
    const QFontMetricsF metrics(label.font());
    const int margin = label.margin();
    const QRect inside = label.contentsRect().adjusted(margin, margin, -margin, -margin).translated(at);
    // The label's own indent when set, else half an x width when framed, else none.
    const qreal indent = label.indent() >= 0      ? label.indent()
                         : label.frameWidth() > 0 ? metrics.horizontalAdvance('x') / 2
                                                  : 0;
    const qreal width = metrics.horizontalAdvance(label.text());
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    // Right alignment stops the text one indent short of the right edge; centring ignores the
    // indent.
    const qreal left = align & Qt::AlignRight     ? inside.left() + inside.width() - indent - width
                       : align & Qt::AlignHCenter ? inside.left() + (inside.width() - width) / 2
                                                  : inside.left() + indent;
    return WordsInTwoColours(shown, bare, label.text(), label.font(), left, inside.top(), inside.bottom());
}
