#pragma once

#include <QPointF>
#include <QRect>
#include <vector>

class DesignItems;
class DesignLayout;
class QPainter;
class TemplateNode;

// Draws the designer's surface: the pages at their paper size with margins
// and label columns, the bands as labelled strips, the grid the objects snap
// to, every object through the page painter that prints it, and the
// selection with its handles. Only what lies in the exposed rectangle.
struct DesignPaintContext {
    const DesignLayout& layout;
    DesignItems& items;
    double pixelsPerMm;
    qreal pixelRatio; // the device's pixels to the widget's
    QPointF origin;   // where the surface's millimetre 0,0 is, in pixels
    int gutter;       // pixels left of the pages for the band labels
    double gridStep;  // mm; 0 for no grid
    const std::vector<TemplateNode*>& selection;
    QRect exposed;
};

namespace DesignPainter {
void paint(QPainter& painter, const DesignPaintContext& context);
// The eight handles of a selected rectangle (pixels), just outside it,
// corners first: top left, top right, bottom right, bottom left, then top,
// right, bottom, left.
std::vector<QRectF> handles(const QRectF& rect);
constexpr double kHandle = 7; // pixels
} // namespace DesignPainter
