/*
 * Keeps a design surface in a scroll area, with two ruler widgets laid in the margins the view
 * reserves along its top and left. The rulers hold no scale or position of their own: at paint
 * time each reads the surface's zoom, its position in the viewport and its layout. For that reason
 * the view repaints both rulers whenever the surface zooms or the contents scroll. While fitting
 * is on, each resize recomputes the zoom from the new viewport width.
 */
#include "platform/report/designer/DesignView.h"

#include <QPainter>
#include <QScrollBar>

#include "platform/report/designer/DesignLayout.h"
#include "platform/report/designer/DesignSurface.h"

DesignView::DesignView(DesignSurface* surface, QWidget* parent)
    : QScrollArea(parent), surface_(surface), top_(new DesignRuler(Qt::Horizontal, *this)),
      left_(new DesignRuler(Qt::Vertical, *this))
{
    setObjectName(QStringLiteral("DesignView"));
    // With resizing off, the surface keeps the size it sets for itself, so a zoom changes how far
    // the area scrolls rather than being squeezed into the viewport.
    setWidget(surface);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The viewport starts kRuler pixels in from the top and left; the rulers are placed in that
    // strip.
    setViewportMargins(kRuler, kRuler, 0, 0);
    connect(surface, &DesignSurface::zoomChanged, this, [this] {
        top_->update();
        left_->update();
    });
    placeRulers();
}

void DesignView::placeRulers()
{
    const QRect r = contentsRect();
    // The top ruler starts kRuler pixels in, so the corner square where the two strips meet
    // belongs to neither ruler.
    top_->setGeometry(r.left() + kRuler, r.top(), r.width() - kRuler, kRuler);
    left_->setGeometry(r.left(), r.top() + kRuler, kRuler, r.height() - kRuler);
}

void DesignView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placeRulers();
    // The rulers are placed first, then the zoom is fitted to the viewport width the resize just
    // gave.
    if (fitting_)
        fit();
}

void DesignView::setFitting(bool on, bool wide)
{
    fitting_ = on;
    wide_ = wide;
    if (on)
        fit();
}

void DesignView::fit()
{
    const double zoom = surface_->zoomToFit(viewport()->width());
    // Unless wide, the fitted zoom is capped at 1.0: a fit of 1.4 gives 1.0, and a fit of 0.7
    // stays 0.7.
    surface_->setZoom(wide_ ? zoom : std::min(1.0, zoom));
}

void DesignView::scrollContentsBy(int dx, int dy)
{
    // Scrolling moves the surface's position, which both rulers read when they paint.
    QScrollArea::scrollContentsBy(dx, dy);
    top_->update();
    left_->update();
}

DesignRuler::DesignRuler(Qt::Orientation orientation, DesignView& view)
    : QWidget(&view), orientation_(orientation), view_(view)
{
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("TopRuler") : QStringLiteral("LeftRuler"));
}

void DesignRuler::paintScale(QPainter& p, double zero, double lengthMm, double pixelsPerMm)
{
    const bool across = orientation_ == Qt::Horizontal;
    const int thickness = DesignView::kRuler;
    // Every millimetre when there is room, else every 5 or 10.
    const int step = pixelsPerMm >= 3 ? 1 : pixelsPerMm >= 0.8 ? 5 : 10;
    const int labelEvery = pixelsPerMm >= 1.5 ? 10 : pixelsPerMm >= 0.6 ? 50 : 100;
    const int extent = across ? width() : height();
    for (int mm = 0; mm <= int(lengthMm); mm += step) {
        const double at = zero + mm * pixelsPerMm;
        // Ticks more than 40 pixels outside the ruler are skipped; that margin still lets a label
        // whose tick lies just off the edge draw partly.
        if (at < -40 || at > extent + 40)
            continue;
        // With the 20-pixel ruler, a tick is 10 pixels long at each 10 mm, 6 pixels at each 5 mm,
        // and 4 pixels otherwise.
        const int tick = mm % 10 == 0 ? thickness / 2 : mm % 5 == 0 ? thickness / 3 : thickness / 5;
        if (across)
            p.drawLine(QPointF(at, thickness - tick), QPointF(at, thickness));
        else
            p.drawLine(QPointF(thickness - tick, at), QPointF(thickness, at));
        // The zero mark is never labelled.
        if (mm % labelEvery == 0 && mm > 0) {
            const QString label = QString::number(mm);
            if (across)
                p.drawText(QPointF(at + 2, thickness / 2.0), label);
            else {
                p.save();
                // Vertical labels are turned to read upward and end 2 pixels above their tick.
                p.translate(thickness / 2.0, at - 2);
                p.rotate(-90);
                p.drawText(QPointF(0, 0), label);
                p.restore();
            }
        }
    }
}

void DesignRuler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(238, 238, 238));
    p.setPen(QColor(90, 90, 90));
    QFont font = p.font();
    font.setPointSizeF(7);
    p.setFont(font);
    const DesignSurface& surface = view_.surface();
    const double perMm = surface.pixelsPerMm();
    // Where the surface stands in the viewport, which scrolls under the ruler.
    const QPoint offset = surface.pos();
    if (orientation_ == Qt::Horizontal) {
        const double width = surface.layout().size().width();
        paintScale(p, surface.toPixels(QPointF(0, 0)).x() + offset.x(), width, perMm);
        return;
    }
    // Each page gets its own scale, counted from the top of its sheet and running the height of
    // its area.
    for (const DesignLayout::Page& page : surface.layout().pages())
        paintScale(p, surface.toPixels(page.sheet.topLeft()).y() + offset.y(), page.area.height(), perMm);
}
