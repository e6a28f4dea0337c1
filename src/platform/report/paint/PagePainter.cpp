/*
 * Paints prepared pages and items with a QPainter whose coordinates are hundredths of a
 * millimetre. prepare translates to the origin and scales by pixelsPerMm / kUnitsPerMm, so each
 * item rectangle is converted once by units() and fonts sized in layout units come out the same on
 * any device. The public paint and paintItem bracket their work in save/restore, so the caller's
 * painter is left as it was. The private paintItem dispatches on the item's kind: a text draws its
 * fill, then its lines, then its frame on top. Gradients are drawn as cached strip images.
 */
#include "platform/report/paint/PagePainter.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>

#include "platform/report/paint/ReportUnits.h"
#include "platform/report/prepared/PreparedPage.h"

using ReportUnits::toUnits;

namespace {

// Millimetres to layout units, corner and size alike: a rectangle at 10 mm, 5 mm of 20×4 mm
// becomes 1000, 500, 2000×400.
QRectF units(const QRectF& mm)
{
    return QRectF(toUnits(mm.left()), toUnits(mm.top()), toUnits(mm.width()), toUnits(mm.height()));
}

QPen penOf(const QColor& colour, double widthMm)
{
    QPen pen(colour);
    pen.setWidthF(toUnits(widthMm));
    // Flat caps end a line exactly at its end points, so the frame sides and rules meet without
    // overshoot.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// A gradient is painted as a strip of this many pixels stretched (smoothly)
// over its rectangle: the PDF writer stores an image once however often it is
// drawn, but writes a new shading object for every gradient fill, and money
// reports put a gradient behind every row.
constexpr int kStripLength = 256;

QImage gradientStrip(const QColor& start, const QColor& end, Qt::Orientation direction)
{
    // Shared by every call for the life of the process, keyed by both colours and the direction.
    static QHash<QPair<quint64, QRgb>, QImage> strips;
    // Start colour in the high 32 bits, end colour in the low 32, so each ordered pair of colours
    // gets its own key.
    const QPair<quint64, QRgb> key{quint64(start.rgba()) << 32 | end.rgba(), QRgb(direction)};
    const auto found = strips.constFind(key);
    if (found != strips.constEnd())
        return found.value();
    const bool vertical = direction == Qt::Vertical;
    // Two opaque ends need no alpha channel, so the strip uses the plainer RGB32 format.
    const bool opaque = start.alpha() == 255 && end.alpha() == 255;
    QImage strip(vertical ? 1 : kStripLength, vertical ? kStripLength : 1,
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // Cleared first so that translucent ends blend over nothing rather than over uninitialised
    // pixels.
    strip.fill(Qt::transparent);
    QLinearGradient gradient(0, 0, vertical ? 0 : kStripLength, vertical ? kStripLength : 0);
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    QPainter(&strip).fillRect(strip.rect(), gradient);
    // Past 64 entries the whole cache is dropped rather than evicted one by one; any strip dropped
    // is built again on its next request.
    if (strips.size() > 64) // colours come from templates and settings: a few at a time
        strips.clear();
    strips.insert(key, strip);
    return strip;
}

} // namespace

void PagePainter::prepare(QPainter& painter, double pixelsPerMm, QPointF origin)
{
    painter.translate(origin);
    // At 96 dpi (3.78 px/mm) the scale is 0.0378 per unit, so 100 units, one millimetre, cover
    // 3.78 pixels.
    painter.scale(pixelsPerMm / ReportUnits::kUnitsPerMm, pixelsPerMm / ReportUnits::kUnitsPerMm);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void PagePainter::paintItem(QPainter& painter, const PreparedItem& item, double pixelsPerMm, QPointF origin)
{
    painter.save();
    prepare(painter, pixelsPerMm, origin);
    paintItem(painter, item);
    painter.restore();
}

void PagePainter::paint(QPainter& painter, const PreparedPage& page, double pixelsPerMm, QPointF origin,
                        const PreparedItem* highlighted)
{
    painter.save();
    prepare(painter, pixelsPerMm, origin);
    for (const PreparedItem& item : page.items) {
        // Filled before the item is painted, so the item draws over the marker.
        if (&item == highlighted)
            painter.fillRect(units(item.rect), QColor(255, 230, 0, 160));
        paintItem(painter, item);
    }
    painter.restore();
}

void PagePainter::paintItem(QPainter& painter, const PreparedItem& item)
{
    // Every case draws into this rectangle; lines run from its top left to its bottom right
    // corner.
    const QRectF r = units(item.rect);
    switch (item.kind) {
    case PreparedItem::Kind::Text:
        if (item.fillColor.isValid())
            painter.fillRect(r, item.fillColor);
        paintText(painter, item);
        paintFrame(painter, item);
        break;
    case PreparedItem::Kind::Picture:
        paintPicture(painter, item);
        break;
    case PreparedItem::Kind::Line:
        painter.setPen(penOf(item.lineColor, item.lineWidth));
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
    case PreparedItem::Kind::Shape:
        painter.setPen(penOf(item.lineColor, item.lineWidth));
        painter.setBrush(item.fillColor.isValid() ? QBrush(item.fillColor) : QBrush(Qt::NoBrush));
        if (item.shape == PreparedItem::ShapeKind::Ellipse)
            painter.drawEllipse(r);
        else if (item.shape == PreparedItem::ShapeKind::RoundRectangle)
            painter.drawRoundedRect(r, toUnits(2.5), toUnits(2.5));
        else
            painter.drawRect(r);
        // Reset so that no fill stays on the shared painter for the items that follow.
        painter.setBrush(Qt::NoBrush);
        break;
    case PreparedItem::Kind::Gradient:
        // fillColor is the start and lineColor the end; the 256-pixel strip is stretched over the
        // rectangle, smoothed by the SmoothPixmapTransform hint set in prepare.
        painter.drawImage(r, gradientStrip(item.fillColor, item.lineColor, item.direction));
        break;
    }
}

void PagePainter::paintText(QPainter& painter, const PreparedItem& item)
{
    // A text with no lines draws nothing here; its fill and frame are still drawn by the caller.
    if (item.lines.isEmpty())
        return;
    const QRectF r = units(item.rect);
    const double lineHeight = toUnits(item.lineHeight);
    const double padX = toUnits(item.paddingX);
    const double padY = toUnits(item.paddingY);
    const double textHeight = item.lines.size() * lineHeight;
    double top = r.top() + padY;
    const double room = r.height() - 2 * padY;
    // Vertical alignment applies only when the lines leave room; otherwise they start at the top
    // padding. A box 10 mm high with 0.25 mm padding has 950 units of room; three 2 mm lines take
    // 600, so centring moves them 175 units down.
    if (textHeight < room) {
        if (item.alignment & Qt::AlignVCenter)
            top += (room - textHeight) / 2;
        else if (item.alignment & Qt::AlignBottom)
            top += room - textHeight;
    }
    // A tolerance of one unit (0.01 mm) keeps rounding from turning on the clip for text that just
    // fits.
    const bool clip = textHeight > room + 1;
    double scale = 1;
    // shapingFont may return a smaller font and a scale above 1: 12 pt is 423 units, shaped at 212
    // pixels, scale 423/212 ≈ 1.995. The painter is then scaled up by that factor and every
    // coordinate below is divided by it, so the text lands where the layout put it.
    const QFont font = ReportUnits::shapingFont(item.font, scale);
    const bool scaled = scale != 1;
    // The painter's state is saved only when a clip or a scale has to be undone afterwards.
    if (clip || scaled)
        painter.save();
    if (clip)
        painter.setClipRect(r, Qt::IntersectClip);
    if (scaled)
        painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(item.textColor);
    // Without TextDontClip the painter clips a line to its rectangle only when
    // the line overflows it: a text wider than its memo is cut at the memo's
    // edge rather than drawn over its neighbour.
    const int flags = int(item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine |
                      Qt::TextExpandTabs;
    for (qsizetype i = 0; i < item.lines.size(); ++i) {
        const double y = top + i * lineHeight;
        // Stops once a line would start below the box; a line that starts inside it but runs past
        // its bottom is still drawn, cut by the clip when one is set.
        if (y > r.bottom())
            break;
        // An empty line draws nothing but still takes its line height, so the lines after it keep
        // their places.
        if (!item.lines[i].isEmpty())
            painter.drawText(QRectF((r.left() + padX) / scale, y / scale, (r.width() - 2 * padX) / scale,
                                    lineHeight / scale),
                             flags, item.lines[i]);
    }
    if (clip || scaled)
        painter.restore();
}

void PagePainter::paintFrame(QPainter& painter, const PreparedItem& item)
{
    const FrameStyle& f = item.frame;
    // An item with no side of its frame set draws no frame.
    if (!f.any())
        return;
    const QRectF r = units(item.rect);
    painter.setPen(penOf(f.color, f.width));
    if (f.left && f.top && f.right && f.bottom) {
        // One closed path: a smaller PDF than four lines, with clean corners.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        return;
    }
    // With only some sides set, each one is drawn as its own line along the rectangle's edge.
    if (f.left)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (f.top)
        painter.drawLine(r.topLeft(), r.topRight());
    if (f.right)
        painter.drawLine(r.topRight(), r.bottomRight());
    if (f.bottom)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
}

void PagePainter::paintPicture(QPainter& painter, const PreparedItem& item)
{
    // A picture with no image draws nothing, not even a background.
    if (item.image.isNull())
        return;
    const QRectF r = units(item.rect);
    QRectF target = r;
    if (item.keepAspect) {
        QSizeF size = item.image.size();
        // The image is scaled to fit inside the box and anchored at its top left: a 200×100 image
        // in a 40×40 mm box becomes 40×20 mm, and when centred it moves 10 mm down. Without
        // keepAspect it is stretched to fill the box.
        size.scale(r.size(), Qt::KeepAspectRatio);
        target = QRectF(r.topLeft(), size);
        if (item.centred)
            target.moveCenter(r.center());
    }
    painter.drawImage(target, item.image);
}
