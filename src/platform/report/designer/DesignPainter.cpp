/*
 * Draws the designer surface once per repaint. paint walks the layout's pages and skips those
 * outside the exposed rectangle. For each remaining page it draws the sheet with margins and label
 * columns, then every band strip with its grid dots and label, then the objects and grids on the
 * strips; the selection comes last, over all pages. Positions come in millimetres from
 * DesignLayout and become pixels through toPixels with the context's origin and scale. Objects are
 * drawn from the prepared items DesignItems hands out, or from the node's designed rectangle when
 * there is none.
 */
#include "platform/report/designer/DesignPainter.h"

#include <QPainter>

#include "platform/report/designer/DesignItems.h"
#include "platform/report/designer/DesignLayout.h"
#include "platform/report/designer/DesignStructure.h"
#include "platform/report/paint/PagePainter.h"
#include "platform/report/template/TemplateNode.h"

namespace {

const QColor kDesk(118, 118, 118);
const QColor kMargin(120, 160, 220);
const QColor kBandEdge(170, 170, 170);
const QColor kSelection(30, 100, 220);
const QColor kBroken(220, 30, 30);
const QColor kOutline(190, 190, 190);

// Millimetres to widget pixels; e.g. a rect at (10, 20) with pixelsPerMm 4 and origin (100, 8)
// starts at (140, 88).
QRectF toPixels(const DesignPaintContext& c, const QRectF& mm)
{
    return QRectF(c.origin + mm.topLeft() * c.pixelsPerMm, mm.size() * c.pixelsPerMm);
}

QColor bandColour(ReportBand::Type type)
{
    switch (type) {
    case ReportBand::Type::ReportTitle:
    case ReportBand::Type::ReportSummary:
        return QColor(120, 170, 90);
    case ReportBand::Type::PageHeader:
    case ReportBand::Type::PageFooter:
        return QColor(90, 140, 200);
    case ReportBand::Type::MasterData:
        return QColor(220, 150, 60);
    case ReportBand::Type::Child:
        return QColor(160, 160, 160);
    default:
        return QColor(180, 110, 180);
    }
}

void paintSheet(QPainter& p, const DesignPaintContext& c, const DesignLayout::Page& page)
{
    const QRectF area = toPixels(c, page.area);
    const QRectF sheet = toPixels(c, page.sheet);
    // A dark shadow 3 pixels down and right of the area, which is why paint widens each page's
    // cull rectangle by 4 pixels.
    p.fillRect(area.translated(3, 3), QColor(64, 64, 64));
    // Bands that reach past the paper: drawn on, but the paper ends where it ends.
    p.fillRect(area, QColor(236, 236, 236));
    p.fillRect(sheet, Qt::white);
    const QMarginsF& m = page.margins;
    // The printable area is the paper less its margins.
    const QRectF printable(page.sheet.left() + m.left(), page.sheet.top() + m.top(),
                           page.sheet.width() - m.left() - m.right(),
                           page.sheet.height() - m.top() - m.bottom());
    p.setPen(QPen(kMargin, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(toPixels(c, printable));
    p.setPen(QPen(kMargin, 1, Qt::DotLine));
    // Dotted lines between label columns, drawn only when there is more than one column, each a
    // column width further right; a line past the paper's right edge ends the loop.
    for (int column = 1; column <= page.columns && page.columns > 1; ++column) {
        const double x = printable.left() + column * page.columnWidth;
        if (x > page.sheet.right())
            break;
        p.drawLine(toPixels(c, QRectF(x, printable.top(), 0, printable.height())).topLeft(),
                   toPixels(c, QRectF(x, printable.top(), 0, printable.height())).bottomLeft());
    }
}

void paintGridDots(QPainter& p, const DesignPaintContext& c, const QRectF& strip)
{
    if (c.gridStep <= 0)
        return;
    double step = c.gridStep;
    // The step grows fivefold until dots lie at least 6 pixels apart; e.g. a 1 mm step at 2 px/mm
    // gives 2 px, so it becomes 5 mm, 10 px apart.
    while (step * c.pixelsPerMm < 6)
        step *= 5; // a dot every 5 mm, 25 mm ... when they would crowd
    const QRectF px = toPixels(c, strip).intersected(c.exposed);
    if (px.isEmpty())
        return;
    QPolygonF dots;
    const double x0 = strip.left(), y0 = strip.top();
    // The first column and row of dots inside the exposed part, so only visible dots are built;
    // when the strip begins inside the exposed area the count starts at 0.
    const int firstColumn = int(std::ceil((c.origin.x() + x0 * c.pixelsPerMm > px.left()
                                               ? 0
                                               : (px.left() - c.origin.x()) / c.pixelsPerMm - x0) /
                                          step));
    const int firstRow = int(std::ceil(std::max(0.0, (px.top() - c.origin.y()) / c.pixelsPerMm - y0) / step));
    for (int row = firstRow;; ++row) {
        const double y = c.origin.y() + (y0 + row * step) * c.pixelsPerMm;
        // Stops at the exposed area's edge or the strip's, whichever comes first; columns stop the
        // same way.
        if (y > px.bottom() || y0 + row * step > strip.bottom())
            break;
        for (int column = firstColumn;; ++column) {
            const double x = c.origin.x() + (x0 + column * step) * c.pixelsPerMm;
            if (x > px.right() || x0 + column * step > strip.right())
                break;
            dots << QPointF(x, y);
        }
    }
    p.setPen(QPen(QColor(160, 170, 190), 1));
    p.drawPoints(dots);
}

void paintStrip(QPainter& p, const DesignPaintContext& c, const DesignLayout::Strip& strip)
{
    const QRectF px = toPixels(c, strip.rect);
    paintGridDots(p, c, strip.rect);
    p.setPen(QPen(kBandEdge, 1, Qt::DashLine));
    p.drawLine(QPointF(px.left(), px.bottom()), QPointF(px.right(), px.bottom()));
    // The label stands left of the page, beside its strip.
    const QRectF label(2, px.top(), c.gutter - 10, std::max(px.height(), 14.0));
    if (!label.intersects(c.exposed))
        return;
    // A 4 pixel bar in the band type's colour, at least 2 pixels high.
    p.fillRect(QRectF(c.gutter - 7, px.top(), 4, std::max(px.height(), 2.0)), bandColour(strip.type));
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPointSizeF(8);
    p.setFont(font);
    const QString text = p.fontMetrics().elidedText(DesignStructure::bandLabel(*strip.band), Qt::ElideRight,
                                                    int(label.width()));
    p.drawText(label, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
}

// What the printed item does not show the designer shows all the same: an
// empty memo's or a missing picture's place, an object that is hidden.
void paintDecoration(QPainter& p, const DesignPaintContext& c, const TemplateNode& node,
                     const PreparedItem* item, const QRectF& px)
{
    const bool hidden = node.attribute(QStringLiteral("visible")) == QLatin1String("false");
    // An object counts as empty when it has no prepared item, or is text whose lines are all empty
    // with no fill and no frame.
    const bool empty =
        !item || (item->kind == PreparedItem::Kind::Text && item->lines.join(QString()).isEmpty() &&
                  !item->fillColor.isValid() && !item->frame.any());
    const bool noPicture = item && item->kind == PreparedItem::Kind::Picture && item->image.isNull();
    if (noPicture) {
        p.fillRect(px, QColor(240, 240, 240));
        p.setPen(QPen(kOutline, 1));
        p.drawLine(px.topLeft(), px.bottomRight());
        p.drawLine(px.topRight(), px.bottomLeft());
    }
    // A broken object's red outline takes the place of the grey one and sits one pixel outside the
    // object.
    if (c.items.broken(node)) {
        p.setPen(QPen(kBroken, 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(px.adjusted(-1, -1, 1, 1));
    } else if (empty || noPicture || hidden) {
        // Hidden objects get a dash-dot outline; empty ones and missing pictures get a dotted one.
        p.setPen(QPen(kOutline, 1, hidden ? Qt::DashDotLine : Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(px);
    }
}

void paintObject(QPainter& p, const DesignPaintContext& c, const TemplateNode& node, QPointF bandOrigin)
{
    const PreparedItem* item = c.items.item(node);
    // The prepared item's rectangle when there is one, else the rectangle written in the element;
    // both count from the band or cell origin.
    const QRectF mm = item ? item->rect : DesignLayout::designedRect(node);
    // Two pixels of slack, so outlines on the edge of the exposed area are not culled.
    const QRectF px = toPixels(c, mm.translated(bandOrigin)).adjusted(-2, -2, 2, 2);
    if (!px.intersects(c.exposed))
        return;
    const bool hidden = node.attribute(QStringLiteral("visible")) == QLatin1String("false");
    if (item) {
        // save and restore keep the opacity and clip from reaching the decoration and the next
        // object.
        p.save();
        if (hidden)
            p.setOpacity(0.4);
        double pad = 0;
        // A cached picture is drawn when the cache has one; pad is the margin it carries around
        // the object, so it is drawn that far up and left.
        if (const QPixmap* picture = c.items.picture(node, c.pixelsPerMm, c.pixelRatio, pad))
            p.drawPixmap(toPixels(c, mm.translated(bandOrigin)).topLeft() - QPointF(pad, pad), *picture);
        else {
            // Text is clipped to its rectangle, so overflowing lines do not paint over neighbours;
            // other kinds are drawn unclipped.
            if (item->kind == PreparedItem::Kind::Text)
                p.setClipRect(toPixels(c, mm.translated(bandOrigin)), Qt::IntersectClip);
            // The page painter places items in millimetres from a pixel origin, so the band's
            // origin is added to the surface origin.
            PagePainter::paintItem(p, *item, c.pixelsPerMm, c.origin + bandOrigin * c.pixelsPerMm);
        }
        p.restore();
    }
    paintDecoration(p, c, node, item, toPixels(c, mm.translated(bandOrigin)));
}

void paintGrid(QPainter& p, const DesignPaintContext& c, const TemplateNode& grid, QPointF bandOrigin)
{
    const QRectF whole = toPixels(c, DesignLayout::gridRect(grid).translated(bandOrigin));
    if (!whole.adjusted(-2, -2, 2, 2).intersects(c.exposed))
        return;
    const QSizeF cell = DesignLayout::cellSize(grid);
    p.setPen(QPen(kOutline, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // Every cell gets its dotted outline and all of the grid's objects, each placed from that
    // cell's corner, so one object shows once per cell.
    for (const QPointF& corner : DesignLayout::cellOrigins(grid)) {
        p.drawRect(toPixels(c, QRectF(corner + bandOrigin, cell)));
        for (const auto& child : grid.children())
            if (DesignStructure::isObject(*child))
                paintObject(p, c, *child, corner + bandOrigin);
    }
}

void paintSelection(QPainter& p, const DesignPaintContext& c)
{
    p.setBrush(Qt::NoBrush);
    for (const TemplateNode* node : c.selection) {
        QRectF mm;
        if (DesignStructure::isBand(*node)) {
            // A band without a strip leaves mm null and is skipped below.
            if (const DesignLayout::Strip* strip = c.layout.stripOf(*node))
                mm = strip->rect;
        } else if (const PreparedItem* item =
                       DesignStructure::isObject(*node) ? c.items.item(*node) : nullptr) {
            // The item knows where it stands: reading the element again for
            // each of thousands of selected objects would cost the repaint.
            mm = item->rect.translated(c.layout.originOf(*node));
        } else
            mm = c.layout.rectOf(*node);
        // Only non-placed nodes are skipped this way; a placed node with an empty rectangle still
        // gets its outline and handles.
        if (mm.isNull() && !DesignStructure::isPlaced(*node))
            continue;
        const QRectF px = toPixels(c, mm);
        // Bands are dashed and get no handles, since only objects and grids can be resized.
        p.setPen(QPen(kSelection, 1, DesignStructure::isBand(*node) ? Qt::DashLine : Qt::SolidLine));
        p.drawRect(px);
        if (!DesignStructure::isPlaced(*node))
            continue;
        for (const QRectF& handle : DesignPainter::handles(px))
            p.fillRect(handle, kSelection);
    }
}

} // namespace

std::vector<QRectF> DesignPainter::handles(const QRectF& r)
{
    // Each handle just outside its corner or side, so a press inside even a
    // small object grabs the object, not a handle.
    const double h = kHandle, m = kHandle / 2;
    // Top left, top right, bottom right, bottom left, then the middles of top, right, bottom and
    // left; the surface's cursor table and resize code read this order. E.g. for a rect from (100,
    // 50), the top left handle covers (93, 43) to (100, 50).
    const QPointF corners[] = {{r.left() - h, r.top() - h},       {r.right(), r.top() - h},
                               {r.right(), r.bottom()},           {r.left() - h, r.bottom()},
                               {r.center().x() - m, r.top() - h}, {r.right(), r.center().y() - m},
                               {r.center().x() - m, r.bottom()},  {r.left() - h, r.center().y() - m}};
    std::vector<QRectF> out;
    for (const QPointF& corner : corners)
        out.emplace_back(corner, QSizeF(h, h));
    return out;
}

void DesignPainter::paint(QPainter& p, const DesignPaintContext& c)
{
    p.fillRect(c.exposed, kDesk);
    for (const DesignLayout::Page& page : c.layout.pages()) {
        // Widened left by the gutter, so band labels beside a page repaint with it, and by 4
        // pixels right and down for the shadow.
        const QRectF area = toPixels(c, page.area).adjusted(-c.gutter, 0, 4, 4);
        if (!area.intersects(c.exposed))
            continue;
        paintSheet(p, c, page);
        // All strips first, then all objects, so band edges and labels never cover an object.
        for (const DesignLayout::Strip& strip : page.strips)
            paintStrip(p, c, strip);
        for (const DesignLayout::Strip& strip : page.strips)
            for (const auto& child : strip.band->children()) {
                if (DesignStructure::isObject(*child))
                    paintObject(p, c, *child, strip.rect.topLeft());
                else if (DesignStructure::isGrid(*child))
                    paintGrid(p, c, *child, strip.rect.topLeft());
            }
    }
    // Drawn after every page, so handles lie over any object near them.
    paintSelection(p, c);
}
