/*
 * Lays out the design in millimetres: its pages one under another, kPageGap apart, and each page's
 * bands as strips in print order from the top margin down. Page geometry comes from building a
 * childless copy of the page element with TemplateBuilder. The constructor fills pages_ and size_,
 * and the lookups then map nodes to their page or strip and points to a page or strip. The static
 * helpers read an object's or grid's rectangle from its own attributes, relative to its band's
 * strip or its grid.
 */
#include "platform/report/designer/DesignLayout.h"

#include "platform/report/designer/DesignNumbers.h"
#include "platform/report/designer/DesignStructure.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/TemplateBuilder.h"
#include "platform/report/template/TemplateFault.h"
#include "platform/report/template/TemplateNode.h"

namespace {

double number(const TemplateNode& node, const char* name, double fallback = 0)
{
    return DesignNumbers::read(node.attribute(QLatin1String(name)), fallback);
}

// The paper, margins and columns as the loader reads them, from the page's
// attributes alone.
std::unique_ptr<ReportPage> geometry(const TemplateNode& page)
{
    // Only the attributes are copied, so the builder reads the page element alone and not its
    // bands.
    TemplateNode bare(page.element());
    for (const auto& [name, value] : page.attributes())
        bare.setAttribute(name, value);
    try {
        return TemplateBuilder({}).buildPage(bare);
    } catch (const TemplateFault&) {
        return std::make_unique<ReportPage>(); // shown as A4 until the value is put right
    }
}

} // namespace

DesignLayout::DesignLayout(const TemplateNode& root)
{
    double top = 0, width = 0;
    for (const auto& child : root.children()) {
        if (!DesignStructure::isPage(*child))
            continue;
        const auto design = geometry(*child);
        Page page;
        page.page = child.get();
        page.sheet = QRectF(QPointF(0, top), design->paperSize());
        page.margins = design->margins();
        page.columns = design->columns();
        page.columnWidth = design->columnWidth();
        const double left = page.margins.left();
        double y = top + page.margins.top();
        // The last band that is not a child band; a child band takes its type for the choice of
        // width.
        TemplateNode* chainRoot = nullptr;
        for (TemplateNode* band : DesignStructure::bandsInPrintOrder(*child)) {
            const ReportBand::Type type = DesignStructure::bandType(*band);
            if (type != ReportBand::Type::Child)
                chainRoot = band;
            const ReportBand::Type rootType = chainRoot ? DesignStructure::bandType(*chainRoot) : type;
            const double height = number(*band, "height");
            // A band that prints in columns gets one column's width; the others get the printable
            // width.
            const double stripWidth =
                DesignStructure::printsInColumn(rootType) ? page.columnWidth : design->printableWidth();
            double stripTop = y;
            // A page footer is pushed down to end at the bottom margin, unless the bands above
            // reach further. For example, paper 297 high, margin 10, footer 15 and y at 100 give a
            // top of 272. Its child bands follow right under it.
            if (rootType == ReportBand::Type::PageFooter && type == ReportBand::Type::PageFooter)
                stripTop = std::max(y, page.sheet.bottom() - page.margins.bottom() - height);
            page.strips.push_back({band, type, QRectF(left, stripTop, stripWidth, height)});
            y = stripTop + height;
        }
        // The area reaches below the paper when the strips run past its bottom margin.
        page.area = page.sheet.united(QRectF(0, top, page.sheet.width(), y + page.margins.bottom() - top));
        top = page.area.bottom() + kPageGap;
        width = std::max(width, page.area.width());
        pages_.push_back(std::move(page));
    }
    // The gap after the last page is not counted; with no pages the height is 0.
    size_ = QSizeF(width, std::max(0.0, top - kPageGap));
}

const DesignLayout::Page* DesignLayout::pageOf(const TemplateNode& node) const
{
    const TemplateNode* page = DesignStructure::pageOf(node);
    for (const Page& p : pages_)
        if (p.page == page)
            return &p;
    return nullptr;
}

const DesignLayout::Strip* DesignLayout::stripOf(const TemplateNode& band) const
{
    if (const Page* page = pageOf(band))
        for (const Strip& strip : page->strips)
            if (strip.band == &band)
                return &strip;
    return nullptr;
}

const DesignLayout::Strip* DesignLayout::stripAt(const Page& page, QPointF point) const
{
    // Half-open: a point on the boundary between two strips belongs to the lower one.
    for (const Strip& strip : page.strips)
        if (point.y() >= strip.rect.top() && point.y() < strip.rect.bottom())
            return &strip;
    return nullptr;
}

const DesignLayout::Page* DesignLayout::pageAt(QPointF point) const
{
    // The gap below a page counts as that page, so a point between two pages finds the upper one.
    for (const Page& page : pages_)
        if (point.y() >= page.area.top() && point.y() < page.area.bottom() + kPageGap)
            return &page;
    return nullptr;
}

QRectF DesignLayout::designedRect(const TemplateNode& node)
{
    if (DesignStructure::isGrid(node))
        return gridRect(node);
    return QRectF(number(node, "left"), number(node, "top"), number(node, "width"), number(node, "height"));
}

QPointF DesignLayout::positionOf(const TemplateNode& node)
{
    return QPointF(number(node, "left"), number(node, "top"));
}

QSizeF DesignLayout::cellSize(const TemplateNode& grid)
{
    return QSizeF(number(grid, "cellWidth"), number(grid, "cellHeight"));
}

std::vector<QPointF> DesignLayout::cellOrigins(const TemplateNode& grid)
{
    // At least one column and one row; fractions are cut off by the int conversion.
    const int columns = std::max(1, int(number(grid, "columns", 1)));
    const int rows = std::max(1, int(number(grid, "rows", 1)));
    const QSizeF cell = cellSize(grid);
    const QPointF origin(number(grid, "left"), number(grid, "top"));
    const QSizeF gap(number(grid, "columnGap"), number(grid, "rowGap"));
    std::vector<QPointF> out;
    out.reserve(std::size_t(columns * rows));
    // Row by row. With cells 10 wide and a column gap of 2, the second column starts at left + 12.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            out.push_back(origin +
                          QPointF(c * (cell.width() + gap.width()), r * (cell.height() + gap.height())));
    return out;
}

QRectF DesignLayout::gridRect(const TemplateNode& grid)
{
    const int columns = std::max(1, int(number(grid, "columns", 1)));
    const int rows = std::max(1, int(number(grid, "rows", 1)));
    const QSizeF cell = cellSize(grid);
    const QSizeF gap(number(grid, "columnGap"), number(grid, "rowGap"));
    // For example, 3 columns of 10 with gaps of 2 span 3 × 10 + 2 × 2 = 34.
    return QRectF(number(grid, "left"), number(grid, "top"),
                  columns * cell.width() + (columns - 1) * gap.width(),
                  rows * cell.height() + (rows - 1) * gap.height());
}

QSizeF DesignLayout::paperOf(const TemplateNode& page)
{
    // Builds the page geometry anew on each call.
    return geometry(page)->paperSize();
}

QPointF DesignLayout::originOf(const TemplateNode& node) const
{
    // Null when the node has no band or the band has no strip; the origin is then the null point.
    const TemplateNode* band = DesignStructure::bandOf(node);
    const Strip* strip = band ? stripOf(*band) : nullptr;
    if (!strip)
        return {};
    QPointF origin = strip->rect.topLeft();
    // Objects in a grid's cells are placed relative to the grid, which itself stands in the strip.
    if (const TemplateNode* grid = DesignStructure::gridOf(node))
        origin += QPointF(number(*grid, "left"), number(*grid, "top"));
    return origin;
}

QRectF DesignLayout::rectOf(const TemplateNode& node) const
{
    const TemplateNode* band = DesignStructure::bandOf(node);
    // An empty rectangle for a node whose band is not laid out.
    if (!band || !stripOf(*band))
        return {};
    return designedRect(node).translated(originOf(node));
}
