/*
 * Every change goes through the given DesignEdit: sizes and positions are written as millimetre
 * attributes, and reordering uses edit.move. Current sizes and places are read from DesignLayout's
 * designed rectangles, and new values are clamped to ±kMaxMm, or to the paper height for bands.
 * The helpers read order from the parent's children. Among placed objects, the child index is
 * painting order. On a page, group headers stand before the data band they belong to, and
 * sections() rebuilds those groupings each time it is asked.
 */
#include "platform/report/designer/DesignArrange.h"

#include <algorithm>

#include "platform/report/designer/DesignEdit.h"
#include "platform/report/designer/DesignLayout.h"
#include "platform/report/designer/DesignNumbers.h"
#include "platform/report/designer/DesignStructure.h"
#include "platform/report/template/TemplateLimits.h"
#include "platform/report/template/TemplateNode.h"

using namespace DesignStructure;
using TemplateLimits::kMaxMm;

namespace {

// The smallest cell a grid keeps when it is made smaller.
constexpr double kMinCell = 0.1;

// The number goes through DesignNumbers::mm and is written through the edit, so it joins the
// edit's undo step.
void setMm(DesignEdit& edit, TemplateNode& node, const char* name, double value)
{
    edit.setAttribute(node, QLatin1String(name), DesignNumbers::mm(value));
}

// Gives the index of the first placed child, or of the last when `last` is set, and -1 when there
// is none; only the `last` case keeps looping past the first hit.
int placedIndex(const TemplateNode& parent, bool last)
{
    int found = -1;
    for (int i = 0; i < parent.childCount(); ++i)
        if (isPlaced(*parent.child(i))) {
            found = i;
            if (!last)
                break;
        }
    return found;
}

// The neighbour `step` places away among the placed siblings; -1 when none.
int placedNeighbour(const TemplateNode& node, int step)
{
    // The node must have a parent; canShift checks this before shift relies on it.
    const TemplateNode& parent = *node.parent();
    // Children that are not placed are skipped. For example, from index 2 with step 1, a
    // band-level child at 3 and an object at 4, the result is 4.
    for (int i = parent.indexOf(&node) + step; i >= 0 && i < parent.childCount(); i += step)
        if (isPlaced(*parent.child(i)))
            return i;
    return -1;
}

// The page's data sections in order, each its group headers and data band.
std::vector<std::vector<TemplateNode*>> sections(const TemplateNode& page)
{
    // Headers gather until the next MasterData closes the section, and other children are ignored.
    // For example, [GroupHeader A, GroupHeader B, MasterData M, PageFooter, MasterData N] gives
    // [[A, B, M], [N]], while headers after the last data band fall into no section.
    std::vector<std::vector<TemplateNode*>> out;
    std::vector<TemplateNode*> open;
    for (const auto& child : page.children()) {
        if (child->is("GroupHeader"))
            open.push_back(child.get());
        else if (child->is("MasterData")) {
            open.push_back(child.get());
            out.push_back(std::move(open));
            open.clear();
        }
    }
    return out;
}

int sectionOf(const std::vector<std::vector<TemplateNode*>>& all, const TemplateNode& node)
{
    for (std::size_t i = 0; i < all.size(); ++i)
        if (std::find(all[i].begin(), all[i].end(), &node) != all[i].end())
            return int(i);
    return -1;
}

// A group header's neighbour among the headers of its data band.
TemplateNode* headerNeighbour(const TemplateNode& header, int step)
{
    // A header outside every section, such as one after the last data band, has no neighbour.
    const auto all = sections(*header.parent());
    const int section = sectionOf(all, header);
    if (section < 0)
        return nullptr;
    const auto& members = all[std::size_t(section)];
    const auto at = std::find(members.begin(), members.end(), &header) - members.begin();
    const auto other = at + step;
    // The last member is the data band itself.
    if (other < 0 || other >= qsizetype(members.size()) - 1)
        return nullptr;
    return members[std::size_t(other)];
}

} // namespace

void DesignArrange::setPosition(DesignEdit& edit, TemplateNode& node, QPointF topLeft)
{
    // Each coordinate is clamped on its own, so a far drag stops at the limit along that axis
    // only.
    setMm(edit, node, "left", std::clamp(topLeft.x(), -kMaxMm, kMaxMm));
    setMm(edit, node, "top", std::clamp(topLeft.y(), -kMaxMm, kMaxMm));
}

void DesignArrange::setRect(DesignEdit& edit, TemplateNode& node, QRectF rect)
{
    setPosition(edit, node, rect.topLeft());
    if (isGrid(node)) {
        const QRectF now = DesignLayout::gridRect(node);
        const QSizeF cell = DesignLayout::cellSize(node);
        // Columns and rows fall back to 1 and are never below 1, so the divisions below cannot be
        // by zero.
        const int columns =
            std::max(1, node.attribute(QStringLiteral("columns"), QStringLiteral("1")).toInt());
        const int rows = std::max(1, node.attribute(QStringLiteral("rows"), QStringLiteral("1")).toInt());
        // What is not cells is the gaps between them, which stay.
        const double gapWidth = now.width() - columns * cell.width();
        const double gapHeight = now.height() - rows * cell.height();
        // For example, a grid of 2 columns that is 50 mm wide with 20 mm cells has 10 mm of gaps;
        // dragged to 70 mm, each cell becomes (70 - 10) / 2 = 30 mm. Cells never shrink below
        // kMinCell.
        setMm(edit, node, "cellWidth", std::clamp((rect.width() - gapWidth) / columns, kMinCell, kMaxMm));
        setMm(edit, node, "cellHeight", std::clamp((rect.height() - gapHeight) / rows, kMinCell, kMaxMm));
        return;
    }
    // A negative size, for example from dragging an edge past the opposite one, becomes 0.
    setMm(edit, node, "width", std::clamp(rect.width(), 0.0, kMaxMm));
    setMm(edit, node, "height", std::clamp(rect.height(), 0.0, kMaxMm));
}

void DesignArrange::moveBy(DesignEdit& edit, const std::vector<TemplateNode*>& nodes, QPointF delta)
{
    // The delta is added to each node's own written corner, so positions stay relative to its band
    // or cell; changing band is left to rehome.
    for (TemplateNode* node : nodes)
        setPosition(edit, *node, DesignLayout::designedRect(*node).topLeft() + delta);
}

void DesignArrange::rehome(DesignEdit& edit, const DesignLayout& layout,
                           const std::vector<TemplateNode*>& nodes)
{
    for (TemplateNode* node : nodes) {
        // Objects in a grid are skipped, and so are nodes without a band or a page in the layout,
        // or whose corner lies in no strip or still in their own band.
        if (gridOf(*node))
            continue;
        TemplateNode* band = bandOf(*node);
        const DesignLayout::Page* page = layout.pageOf(*node);
        if (!band || !page)
            continue;
        // The corner is taken on the page. Subtracting the new strip's top left keeps the object
        // at the same place on the page: for example, a corner at 85 mm in a strip starting at 60
        // mm gives a top of 25 mm.
        const QPointF corner = layout.rectOf(*node).topLeft();
        const DesignLayout::Strip* strip = layout.stripAt(*page, corner);
        if (!strip || strip->band == band)
            continue;
        // The object goes after the new band's last placed object, so it paints on top; a band
        // with no placed objects gives -1 + 1 = 0.
        edit.move(*node, *strip->band, placedIndex(*strip->band, true) + 1);
        setPosition(edit, *node, corner - strip->rect.topLeft());
    }
}

void DesignArrange::setBandHeight(DesignEdit& edit, TemplateNode& band, double height)
{
    const TemplateNode* page = pageOf(band);
    // A band can be no taller than its page's paper, or kMaxMm when it has no page, and never
    // negative.
    const double most = page ? DesignLayout::paperOf(*page).height() : kMaxMm;
    setMm(edit, band, "height", std::clamp(height, 0.0, most));
}

void DesignArrange::align(DesignEdit& edit, const std::vector<TemplateNode*>& nodes, Align how)
{
    // With fewer than two nodes there is nothing to line up with; the first node is the anchor and
    // never moves.
    if (nodes.size() < 2)
        return;
    const QRectF anchor = DesignLayout::designedRect(*nodes.front());
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        // Only the position changes; each node keeps its own size.
        QRectF r = DesignLayout::designedRect(*nodes[i]);
        switch (how) {
        case Align::Left:
            r.moveLeft(anchor.left());
            break;
        case Align::Right:
            r.moveRight(anchor.right());
            break;
        case Align::Top:
            r.moveTop(anchor.top());
            break;
        case Align::Bottom:
            r.moveBottom(anchor.bottom());
            break;
        case Align::HorizontalCentres:
            // For example, with the anchor's centre at x 40 and a node 10 mm wide, the node's left
            // becomes 35.
            r.moveLeft(anchor.center().x() - r.width() / 2);
            break;
        case Align::VerticalCentres:
            r.moveTop(anchor.center().y() - r.height() / 2);
            break;
        }
        setPosition(edit, *nodes[i], r.topLeft());
    }
}

void DesignArrange::sameSize(DesignEdit& edit, const std::vector<TemplateNode*>& nodes, Qt::Orientation which)
{
    if (nodes.size() < 2)
        return;
    const QRectF anchor = DesignLayout::designedRect(*nodes.front());
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        QRectF r = DesignLayout::designedRect(*nodes[i]);
        if (which == Qt::Horizontal)
            r.setWidth(anchor.width());
        else
            r.setHeight(anchor.height());
        // setRect keeps the node's place; for a grid, the new width or height is turned into a
        // cell size.
        setRect(edit, *nodes[i], r);
    }
}

void DesignArrange::spread(DesignEdit& edit, const std::vector<TemplateNode*>& nodes,
                           Qt::Orientation direction)
{
    // The outermost two stay where they are, so with fewer than three nodes nothing lies between
    // them to move.
    if (nodes.size() < 3)
        return;
    const bool across = direction == Qt::Horizontal;
    std::vector<std::pair<TemplateNode*, QRectF>> sorted;
    for (TemplateNode* node : nodes)
        sorted.emplace_back(node, DesignLayout::designedRect(*node));
    // The sort is stable, so nodes starting at the same place keep the order they were given in.
    std::stable_sort(sorted.begin(), sorted.end(), [across](const auto& a, const auto& b) {
        return across ? a.second.left() < b.second.left() : a.second.top() < b.second.top();
    });
    const QRectF& first = sorted.front().second;
    const QRectF& last = sorted.back().second;
    // The span becomes the free space: the full extent minus every node's size. For example, nodes
    // at 0, 15 and 50, each 10 mm wide, give 60 - 30 = 30, so the gap is 15 and the middle node
    // moves to 10 + 15 = 25. Overlapping nodes make the gap negative.
    double span = across ? last.right() - first.left() : last.bottom() - first.top();
    for (const auto& [node, r] : sorted)
        span -= across ? r.width() : r.height();
    const double gap = span / double(sorted.size() - 1);
    double at = across ? first.right() : first.bottom();
    // The first and last sorted nodes are not moved; each middle node starts one gap after the
    // previous node's far edge.
    for (std::size_t i = 1; i + 1 < sorted.size(); ++i) {
        QRectF r = sorted[i].second;
        at += gap;
        if (across)
            r.moveLeft(at);
        else
            r.moveTop(at);
        setPosition(edit, *sorted[i].first, r.topLeft());
        at += across ? r.width() : r.height();
    }
}

void DesignArrange::toFront(DesignEdit& edit, const std::vector<TemplateNode*>& nodes)
{
    // Each node goes to the index the last placed child holds, one after another in the given
    // order.
    for (TemplateNode* node : nodes)
        edit.move(*node, *node->parent(), placedIndex(*node->parent(), true));
}

void DesignArrange::toBack(DesignEdit& edit, const std::vector<TemplateNode*>& nodes)
{
    // The loop runs from last to first and sends each node to the first placed child's index. This
    // way the first of the given nodes ends furthest back.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        edit.move(**it, *(*it)->parent(), placedIndex(*(*it)->parent(), false));
}

bool DesignArrange::canShift(const TemplateNode& node, int step)
{
    // The root has no parent, so it never shifts.
    if (!node.parent())
        return false;
    if (isPlaced(node))
        return placedNeighbour(node, step) >= 0;
    if (node.is("GroupHeader"))
        return headerNeighbour(node, step) != nullptr;
    if (node.is("MasterData")) {
        const auto all = sections(*node.parent());
        // Every data band belongs to some section, so the index is valid; the move is allowed only
        // when a section exists on that side.
        const int other = sectionOf(all, node) + step;
        return other >= 0 && other < int(all.size());
    }
    return false;
}

void DesignArrange::shift(DesignEdit& edit, TemplateNode& node, int step)
{
    if (!canShift(node, step))
        return;
    TemplateNode& parent = *node.parent();
    if (isPlaced(node)) {
        // A placed object takes the index of the nearest placed sibling in that direction.
        edit.move(node, parent, placedNeighbour(node, step));
        return;
    }
    if (node.is("GroupHeader")) {
        edit.move(node, parent, parent.indexOf(headerNeighbour(node, step)));
        return;
    }
    // A data band moves with its group headers, past the whole of the
    // section beside it.
    const auto all = sections(parent);
    const int section = sectionOf(all, node);
    // The pair is ordered as earlier and later. The later section's members are moved one by one
    // to start at the earlier one's first index. For example, [A, M, B, N], with N shifted up,
    // becomes [B, N, A, M].
    const auto& earlier = all[std::size_t(step < 0 ? section - 1 : section)];
    const auto& later = all[std::size_t(step < 0 ? section : section + 1)];
    const int start = parent.indexOf(earlier.front());
    for (std::size_t k = 0; k < later.size(); ++k)
        edit.move(*later[k], parent, start + int(k));
}
