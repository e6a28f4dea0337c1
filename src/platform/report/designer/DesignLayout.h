#pragma once

#include <QMarginsF>
#include <QRectF>
#include <vector>

#include "platform/report/template/ReportBand.h"

class TemplateNode;

// Where everything of a design stands on the designer's surface, in
// millimetres: the pages one under the other, each at its paper size; on
// each page its bands as strips in the order they print, from the top margin
// down (the page footer at the foot of the page when there is room); the
// objects on their bands. Computed from the elements; recomputed whenever
// they change, which is cheap: objects are placed only when asked.
class DesignLayout {
public:
    struct Strip {
        TemplateNode* band;
        ReportBand::Type type;
        QRectF rect; // on the surface
    };
    struct Page {
        TemplateNode* page;
        QRectF sheet; // the paper, on the surface
        QMarginsF margins;
        int columns = 1;
        double columnWidth = 0;
        // The surface the page takes: the paper, or more when its bands
        // reach further down than it.
        QRectF area;
        std::vector<Strip> strips;
    };

    static constexpr double kPageGap = 10; // mm between pages

    DesignLayout() = default;
    explicit DesignLayout(const TemplateNode& root);

    const std::vector<Page>& pages() const { return pages_; }
    QSizeF size() const { return size_; }
    const Page* pageOf(const TemplateNode& node) const;
    const Strip* stripOf(const TemplateNode& band) const;
    // The strip a point of the page lies in (between its top and bottom).
    const Strip* stripAt(const Page& page, QPointF point) const;
    const Page* pageAt(QPointF point) const;

    // An object or grid on the surface: where its band puts it, and a grid
    // object in the grid's first cell.
    QRectF rectOf(const TemplateNode& node) const;
    // Where the node's own position counts from: its band's strip, or its grid's first cell.
    QPointF originOf(const TemplateNode& node) const;
    // The rectangle of an object or grid in its band (or grid cell), as written.
    static QRectF designedRect(const TemplateNode& node);
    // Its top left corner alone, as written.
    static QPointF positionOf(const TemplateNode& node);
    // Each cell's top left corner, relative to the band, row by row.
    static std::vector<QPointF> cellOrigins(const TemplateNode& grid);
    static QSizeF cellSize(const TemplateNode& grid);
    static QRectF gridRect(const TemplateNode& grid); // in its band
    // A page's paper as the loader reads it (mm, as oriented).
    static QSizeF paperOf(const TemplateNode& page);

private:
    std::vector<Page> pages_;
    QSizeF size_;
};
