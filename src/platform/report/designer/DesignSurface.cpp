/*
 * Turns mouse and key input on the designer surface into selection changes and document edits. The
 * widget holds the layout rebuilt on each document change, the selection, the active insertion
 * tool and one drag in progress. A press picks the drag kind (draw, resize by handle, band height,
 * move or rubber band). Pointer moves update the document through the drag's DesignEdit, and the
 * release commits it or settles the selection. Positions are kept in surface millimetres and
 * turned into pixels with the gutter and pad offsets and the zoom. When few nodes are involved, a
 * repaint covers only the rectangles an edit touched.
 */
#include "platform/report/designer/DesignSurface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <cmath>

#include "platform/report/designer/DesignArrange.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/designer/DesignEdit.h"
#include "platform/report/designer/DesignPainter.h"
#include "platform/report/designer/DesignStructure.h"
#include "platform/report/template/TemplateNode.h"

using namespace DesignStructure;

namespace {

constexpr int kEdgeReach = 3;  // pixels either side of a band's lower edge
constexpr int kManyRects = 64; // past this, a repaint takes the whole surface

// Walks up the parents; a node taken out of the tree no longer reaches root.
bool inDocument(const TemplateNode* node, const TemplateNode& root)
{
    for (const TemplateNode* up = node; up; up = up->parent())
        if (up == &root)
            return true;
    return false;
}

bool isCorner(int handle)
{
    // Handles 0 to 3 are the corners, in DesignPainter::handles' order.
    return handle >= 0 && handle < 4;
}

} // namespace

DesignSurface::DesignSurface(DesignDocument& document, QWidget* parent)
    : QWidget(parent), document_(document), items_(document.folder(), document.files())
{
    setObjectName(QStringLiteral("DesignSurface"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The painter fills the exposed rectangle with the desk colour first, so Qt need not clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every document change rebuilds the layout and trims the selection.
    connect(&document_, &DesignDocument::changed, this, &DesignSurface::documentChanged);
    relayout();
}

DesignSurface::~DesignSurface() = default;

void DesignSurface::relayout()
{
    // The layout is rebuilt from the whole tree, then the widget is resized to it.
    layout_ = DesignLayout(document_.root());
    resize(sizeHint());
    update();
}

void DesignSurface::documentChanged()
{
    const std::size_t before = selection_.size();
    // Selected nodes that were removed from the document are dropped before anything reads them.
    std::erase_if(selection_, [&](TemplateNode* node) { return !inDocument(node, document_.root()); });
    relayout();
    // Counts every child of every laid out band and hands that count to the item cache.
    std::size_t objects = 0;
    for (const DesignLayout::Page& page : layout_.pages())
        for (const DesignLayout::Strip& strip : page.strips)
            objects += std::size_t(strip.band->childCount());
    items_.forgetAllBut(objects);
    // The selection can only shrink here, so the signal fires only when something was dropped.
    if (selection_.size() != before)
        emit selectionChanged();
}

double DesignSurface::pixelsPerMm() const
{
    // E.g. 96 dpi at zoom 1 gives about 3.78 pixels per millimetre.
    return logicalDpiX() / 25.4 * zoom_;
}

QPointF DesignSurface::toPixels(QPointF mm) const
{
    // Millimetre 0,0 lies kGutter pixels right, leaving room for the band labels, and kPad pixels
    // down.
    return QPointF(kGutter, kPad) + mm * pixelsPerMm();
}

QRectF DesignSurface::toPixels(const QRectF& mm) const
{
    return QRectF(toPixels(mm.topLeft()), mm.size() * pixelsPerMm());
}

QPointF DesignSurface::toMm(QPointF pixels) const
{
    return (pixels - QPointF(kGutter, kPad)) / pixelsPerMm();
}

QSize DesignSurface::sizeHint() const
{
    const QSizeF mm = layout_.size();
    // The layout's size in pixels plus gutter and padding, rounded up so the last page edge fits.
    return QSize(kGutter + int(std::ceil(mm.width() * pixelsPerMm())) + 2 * kPad,
                 int(std::ceil(mm.height() * pixelsPerMm())) + 2 * kPad);
}

QRectF DesignSurface::rectOf(const TemplateNode& node) const
{
    // A band's rectangle is its strip; a band not laid out gives a null rectangle.
    if (isBand(node)) {
        const DesignLayout::Strip* strip = layout_.stripOf(node);
        return strip ? strip->rect : QRectF();
    }
    return layout_.rectOf(node);
}

void DesignSurface::setZoom(double zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // An unchanged zoom does nothing; otherwise layout and size are redone, since pixels per
    // millimetre change.
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    relayout();
    emit zoomChanged(zoom_);
}

double DesignSurface::zoomToFit(int pixels) const
{
    // The layout's width in pixels at zoom 1, at least 1 mm so the division is never by zero. The
    // zoom makes it fill what is left after gutter and padding, within the zoom limits.
    const double width = std::max(1.0, layout_.size().width()) * logicalDpiX() / 25.4;
    return std::clamp((pixels - kGutter - 2 * kPad) / width, kMinZoom, kMaxZoom);
}

void DesignSurface::setGridStep(double mm)
{
    // Never below 0.1 mm, so snapping never divides by zero and arrow keys always move.
    gridStep_ = std::max(0.1, mm);
    update();
}

void DesignSurface::setGridShown(bool on)
{
    gridShown_ = on;
    update();
}

void DesignSurface::setTool(std::optional<DesignInsertion::ObjectKind> tool)
{
    tool_ = tool;
    setCursor(tool ? Qt::CrossCursor : Qt::ArrowCursor);
}

void DesignSurface::select(std::vector<TemplateNode*> nodes)
{
    std::vector<TemplateNode*> unique;
    QSet<TemplateNode*> seen;
    // Keeps the first of each duplicate and drops nulls, in the given order.
    for (TemplateNode* node : nodes)
        if (node && !seen.contains(node)) {
            seen.insert(node);
            unique.push_back(node);
        }
    // An equal selection sends no signal and triggers no repaint.
    if (unique == selection_)
        return;
    selection_ = std::move(unique);
    update();
    emit selectionChanged();
}

void DesignSurface::selectAll()
{
    std::vector<TemplateNode*> all;
    // Only the bands' direct objects and grids; objects in grids are not added.
    for (const DesignLayout::Page& page : layout_.pages())
        for (const DesignLayout::Strip& strip : page.strips)
            for (const auto& child : strip.band->children())
                if (isPlaced(*child))
                    all.push_back(child.get());
    select(std::move(all));
}

void DesignSurface::selectNext(int step)
{
    // Each grid is followed by its objects, so Tab steps into a grid after reaching it.
    std::vector<TemplateNode*> order;
    for (const DesignLayout::Page& page : layout_.pages())
        for (const DesignLayout::Strip& strip : page.strips)
            for (const auto& child : strip.band->children()) {
                if (!isPlaced(*child))
                    continue;
                order.push_back(child.get());
                for (const auto& inGrid : child->children())
                    if (isObject(*inGrid))
                        order.push_back(inGrid.get());
            }
    if (order.empty())
        return;
    const int count = int(order.size());
    int at = -1;
    if (selection_.size() == 1)
        at = int(std::find(order.begin(), order.end(), selection_.front()) - order.begin());
    // Wraps around: with 5 nodes, at 4 and step 1 gives 0, and at 0 and step -1 gives (0 - 1 + 5)
    // % 5 = 4. Without a single selection it starts at the first node, or the last when going
    // back.
    const int next = at < 0 || at >= count ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
    select({order[std::size_t(next)]});
}

std::vector<TemplateNode*> DesignSurface::placedSelection() const
{
    std::vector<TemplateNode*> out;
    for (TemplateNode* node : selection_) {
        // An object whose grid is also selected is left out: its position counts from the grid's
        // cell, so moving the grid already carries it.
        const TemplateNode* grid = gridOf(*node);
        if (isPlaced(*node) &&
            !(grid && std::find(selection_.begin(), selection_.end(), grid) != selection_.end()))
            out.push_back(node);
    }
    return out;
}

TemplateNode* DesignSurface::placedAt(QPointF mm) const
{
    // Two pixels of reach, converted to millimetres at the current zoom.
    const double reach = 2 / pixelsPerMm(); // lines have no width to hit
    auto contains = [&](const QRectF& r) { return r.adjusted(-reach, -reach, reach, reach).contains(mm); };
    TemplateNode* hit = nullptr;
    // Later hits overwrite earlier ones, so the last in document order wins, and an object in a
    // grid wins over its grid.
    for (const DesignLayout::Page& page : layout_.pages())
        for (const DesignLayout::Strip& strip : page.strips)
            for (const auto& child : strip.band->children()) {
                if (isObject(*child) &&
                    contains(DesignLayout::designedRect(*child).translated(strip.rect.topLeft())))
                    hit = child.get();
                if (!isGrid(*child))
                    continue;
                if (contains(DesignLayout::gridRect(*child).translated(strip.rect.topLeft())))
                    hit = child.get();
                // An object in a grid is tested in every cell, as it is drawn in every cell.
                for (const QPointF& cell : DesignLayout::cellOrigins(*child))
                    for (const auto& inGrid : child->children())
                        if (isObject(*inGrid) && contains(DesignLayout::designedRect(*inGrid).translated(
                                                     strip.rect.topLeft() + cell)))
                            hit = inGrid.get();
            }
    return hit;
}

std::pair<TemplateNode*, int> DesignSurface::handleAt(QPoint pixels) const
{
    // The latest selected node is tried first, so its handles win where they overlap; each hit box
    // is one pixel larger all round.
    for (auto it = selection_.rbegin(); it != selection_.rend(); ++it) {
        if (!isPlaced(**it))
            continue;
        const auto handles = DesignPainter::handles(toPixels(rectOf(**it)));
        for (std::size_t i = 0; i < handles.size(); ++i)
            if (handles[i].adjusted(-1, -1, 1, 1).contains(pixels))
                return {*it, int(i)};
    }
    return {nullptr, -1};
}

const DesignLayout::Strip* DesignSurface::bandEdgeAt(QPoint pixels) const
{
    for (const DesignLayout::Page& page : layout_.pages())
        for (const DesignLayout::Strip& strip : page.strips) {
            const QRectF px = toPixels(strip.rect);
            // Within 3 pixels of the strip's lower edge, from 40 pixels left of the page across
            // the label area to the strip's right end.
            if (std::abs(pixels.y() - px.bottom()) <= kEdgeReach && pixels.x() >= kGutter - 40 &&
                pixels.x() <= px.right())
                return &strip;
        }
    return nullptr;
}

double DesignSurface::snapped(double mm, bool free) const
{
    // Alt (free), snapping switched off or no step leave the value as it is.
    if (free || !snap_ || gridStep_ <= 0)
        return mm;
    // Nearest multiple of the step; e.g. step 2.5 and 7.4 gives round(2.96) × 2.5 = 7.5.
    return std::round(mm / gridStep_) * gridStep_;
}

std::vector<QRectF> DesignSurface::pixelRects(const std::vector<TemplateNode*>& nodes) const
{
    std::vector<QRectF> out;
    // An empty result tells updateAround to repaint everything.
    if (nodes.size() > kManyRects)
        return out; // the whole surface repaints
    out.reserve(nodes.size());
    // Grown by a handle's size and two pixels, so handles drawn outside the rectangle are
    // included.
    const double margin = DesignPainter::kHandle + 2;
    for (const TemplateNode* node : nodes) {
        QRectF r = toPixels(rectOf(*node)).adjusted(-margin, -margin, margin, margin);
        // An object in a grid shows in every cell.
        if (const TemplateNode* grid = gridOf(*node))
            r = r.united(toPixels(rectOf(*grid)).adjusted(-margin, -margin, margin, margin));
        out.push_back(r);
    }
    return out;
}

void DesignSurface::updateAround(const std::vector<QRectF>& before)
{
    // Too many rectangles, or none, repaint the whole widget.
    if (before.size() > kManyRects || before.empty()) {
        update();
        return;
    }
    QRegion region;
    // Old rectangles plus the new ones of the current placed selection, so both where nodes were
    // and where they are now get redrawn.
    for (const QRectF& r : before)
        region += r.toAlignedRect();
    for (const QRectF& r : pixelRects(placedSelection()))
        region += r.toAlignedRect();
    update(region);
}

void DesignSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Rebuilt on each paint from the current state; a hidden grid passes step 0, which draws no
    // dots.
    const DesignPaintContext context{layout_,
                                     items_,
                                     pixelsPerMm(),
                                     devicePixelRatioF(),
                                     QPointF(kGutter, kPad),
                                     kGutter,
                                     gridShown_ ? gridStep_ : 0,
                                     selection_,
                                     event->rect()};
    DesignPainter::paint(painter, context);
    // The rubber band is kept in widget pixels, unlike the drag's millimetre press point.
    if (drag_.kind == DragKind::Rubber || drag_.kind == DragKind::Draw) {
        painter.setPen(QPen(QColor(30, 100, 220), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(drag_.rubber.normalized());
    }
}

void DesignSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const QPointF mm = toMm(event->position());
    // Each press starts a fresh drag state.
    drag_ = Drag();
    drag_.pressMm = mm;
    drag_.pressPixels = event->position().toPoint();
    drag_.rubber = QRectF(event->position(), QSizeF(0, 0));
    // With a tool chosen, the press starts drawing and selects nothing.
    if (tool_) {
        startDraw(mm);
        return;
    }
    // Inside a selected object the press takes the object: among many
    // objects close together, the handles of one lie over the next.
    TemplateNode* under = placedAt(mm);
    const bool insideSelected =
        under && std::find(selection_.begin(), selection_.end(), under) != selection_.end();
    // A handle of a selected node is tried first, unless the press lies inside a selected object.
    if (const auto [node, handle] =
            insideSelected ? std::pair<TemplateNode*, int>{nullptr, -1} : handleAt(drag_.pressPixels);
        node) {
        drag_.kind = DragKind::Resize;
        drag_.grabbed = node;
        drag_.handle = handle;
        // Resizing records the designed rectangle as it is now; each step computes from it, not
        // from the last step.
        drag_.originals = {{node, DesignLayout::designedRect(*node)}};
        // One edit gathers every step of the drag and is committed at release.
        drag_.edit = std::make_unique<DesignEdit>(document_, QStringLiteral("Size"));
        return;
    }
    // Next, a band's lower edge, to change its height.
    if (const DesignLayout::Strip* strip = bandEdgeAt(drag_.pressPixels)) {
        drag_.kind = DragKind::BandHeight;
        drag_.grabbed = strip->band;
        drag_.hostOrigin = strip->rect.topLeft();
        drag_.edit = std::make_unique<DesignEdit>(document_, QStringLiteral("Band height"));
        return;
    }
    const bool adding = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (TemplateNode* node = under) {
        const bool selected = std::find(selection_.begin(), selection_.end(), node) != selection_.end();
        // Shift or Ctrl toggle the node; taking it out of the selection starts no move.
        if (adding) {
            std::vector<TemplateNode*> next = selection_;
            if (selected)
                std::erase(next, node);
            else
                next.push_back(node);
            select(std::move(next));
            if (selected)
                return;
        } else if (!selected)
            select({node});
        // A press on an already selected node keeps the whole selection, so the move takes all of
        // it.
        startMove(event, node);
        return;
    }
    // Nothing was hit, so a rubber band starts.
    drag_.kind = DragKind::Rubber;
}

void DesignSurface::startMove(QMouseEvent*, TemplateNode* node)
{
    drag_.kind = DragKind::Move;
    drag_.grabbed = node;
    // Originals hold each moving node's designed rectangle at the press.
    for (TemplateNode* moving : placedSelection())
        drag_.originals.emplace_back(moving, DesignLayout::designedRect(*moving));
    drag_.edit = std::make_unique<DesignEdit>(document_, QStringLiteral("Move"));
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF mm = toMm(event->position());
    emit pointerAt(mm);
    const bool free = event->modifiers() & Qt::AltModifier;
    switch (drag_.kind) {
    case DragKind::None:
        updateCursor(event->position().toPoint());
        return;
    case DragKind::Move:
        dragMove(mm, free);
        return;
    case DragKind::Resize:
        dragResize(mm, free, event->modifiers() & Qt::ShiftModifier);
        return;
    case DragKind::BandHeight:
        dragBandHeight(mm, free);
        return;
    case DragKind::Rubber:
    case DragKind::Draw: {
        const QRectF before = drag_.rubber.normalized();
        drag_.rubber.setBottomRight(event->position());
        update(before.united(drag_.rubber.normalized()).toAlignedRect().adjusted(-2, -2, 2, 2));
        return;
    }
    }
}

void DesignSurface::dragMove(QPointF mm, bool free)
{
    // Nothing moves until the pointer has gone the platform's drag distance in pixels.
    if (!drag_.moved &&
        (mm - drag_.pressMm).manhattanLength() * pixelsPerMm() < QApplication::startDragDistance())
        return;
    drag_.moved = true;
    QRectF grabbed;
    for (const auto& [node, rect] : drag_.originals)
        if (node == drag_.grabbed)
            grabbed = rect;
    // Only the grabbed node's top left is snapped; the others take the same delta, keeping their
    // placement relative to one another. E.g. grabbed at x 12.3, pointer 4.1 mm right, step 2.5:
    // wanted 16.4 snaps to 17.5, so the delta is 5.2.
    const QPointF wanted = grabbed.topLeft() + (mm - drag_.pressMm);
    const QPointF delta = QPointF(snapped(wanted.x(), free), snapped(wanted.y(), free)) - grabbed.topLeft();
    std::vector<TemplateNode*> nodes;
    for (const auto& [node, rect] : drag_.originals)
        nodes.push_back(node);
    // Taken before the positions are set, so the old places are repainted too.
    const auto before = pixelRects(nodes);
    for (const auto& [node, rect] : drag_.originals)
        DesignArrange::setPosition(*drag_.edit, *node, rect.topLeft() + delta);
    updateAround(before);
}

void DesignSurface::dragResize(QPointF mm, bool free, bool keepAspect)
{
    const QRectF r = drag_.originals.front().second;
    // The edges under the handle follow the pointer from where it took hold.
    const QPointF d = mm - drag_.pressMm;
    const int h = drag_.handle;
    // Which edges follow depends on the handle: 0, 3 and 7 move the left edge; 1, 2 and 5 the
    // right; 0, 1 and 4 the top; 2, 3 and 6 the bottom.
    double left = (h == 0 || h == 3 || h == 7) ? snapped(r.left() + d.x(), free) : r.left();
    double right = (h == 1 || h == 2 || h == 5) ? snapped(r.right() + d.x(), free) : r.right();
    double top = (h == 0 || h == 1 || h == 4) ? snapped(r.top() + d.y(), free) : r.top();
    double bottom = (h == 2 || h == 3 || h == 6) ? snapped(r.bottom() + d.y(), free) : r.bottom();
    // Shift on a corner keeps the original ratio, and the dimension that needs the larger size
    // wins. E.g. 20 × 10 (ratio 2) dragged to 30 × 12: 30 / 2 = 15 > 12, so the height becomes 15.
    if (keepAspect && isCorner(h) && r.width() > 0 && r.height() > 0) {
        const double ratio = r.width() / r.height();
        double width = std::abs(right - left), height = std::abs(bottom - top);
        if (width / ratio > height)
            height = width / ratio;
        else
            width = height * ratio;
        // The corner opposite the handle stays where it is.
        if (h == 0 || h == 3)
            left = right - width;
        else
            right = left + width;
        if (h == 0 || h == 1)
            top = bottom - height;
        else
            bottom = top + height;
    }
    const auto before = pixelRects({drag_.grabbed});
    // normalized lets an edge dragged past the opposite one flip the rectangle instead of giving a
    // negative size.
    DesignArrange::setRect(*drag_.edit, *drag_.grabbed,
                           QRectF(QPointF(left, top), QPointF(right, bottom)).normalized());
    updateAround(before);
}

void DesignSurface::dragBandHeight(QPointF mm, bool free)
{
    // The height is the pointer's distance below the strip's top as it was at the press.
    DesignArrange::setBandHeight(*drag_.edit, *drag_.grabbed, snapped(mm.y() - drag_.hostOrigin.y(), free));
    // A full relayout follows, since every strip below moves.
    relayout();
}

void DesignSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || drag_.kind == DragKind::None)
        return QWidget::mouseReleaseEvent(event);
    finishDrag(event);
}

void DesignSurface::finishDrag(QMouseEvent* event)
{
    // The drag is moved out and reset before acting, so whatever the commit or a selection change
    // sets off sees no drag in progress.
    Drag drag = std::move(drag_);
    drag_ = Drag();
    const bool adding = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    switch (drag.kind) {
    case DragKind::Move:
        if (drag.moved) {
            std::vector<TemplateNode*> nodes;
            for (const auto& [node, rect] : drag.originals)
                nodes.push_back(node);
            // A real move is rehomed with the layout and the moved nodes, then committed; a click
            // that did not move commits nothing.
            DesignArrange::rehome(*drag.edit, layout_, nodes);
            drag.edit->commit();
        } else if (!adding)
            select({drag.grabbed}); // a click in a selection picks the one clicked
        break;
    case DragKind::Resize:
    case DragKind::BandHeight:
        // Resize and band height commit even when the pointer did not move.
        drag.edit->commit();
        break;
    case DragKind::Rubber:
        // finishRubber and finishDraw read the drag state, so the moved-out drag is put back for
        // them and cleared after.
        drag_.rubber = drag.rubber;
        drag_.pressMm = drag.pressMm;
        finishRubber(adding);
        drag_ = Drag();
        update();
        break;
    case DragKind::Draw:
        drag_ = std::move(drag);
        finishDraw(toMm(event->position()), event->modifiers() & Qt::AltModifier);
        drag_ = Drag();
        update();
        break;
    case DragKind::None:
        break;
    }
}

void DesignSurface::finishRubber(bool adding)
{
    const QRectF rubber = drag_.rubber.normalized();
    // A rubber band smaller than the drag distance counts as a click.
    if (rubber.width() + rubber.height() < QApplication::startDragDistance()) {
        // A click beside the objects picks the band.
        const DesignLayout::Page* page = layout_.pageAt(drag_.pressMm);
        const DesignLayout::Strip* strip = page ? layout_.stripAt(*page, drag_.pressMm) : nullptr;
        // With Shift or Ctrl, such a click leaves the selection as it is.
        if (!adding)
            select(strip ? std::vector<TemplateNode*>{strip->band} : std::vector<TemplateNode*>{});
        return;
    }
    // With Shift or Ctrl the hits are added to the selection; select drops any repeats.
    std::vector<TemplateNode*> chosen = adding ? selection_ : std::vector<TemplateNode*>{};
    // Only the bands' direct objects and grids are chosen, when their pixel rectangle touches the
    // rubber band.
    for (const DesignLayout::Page& page : layout_.pages())
        for (const DesignLayout::Strip& strip : page.strips)
            for (const auto& child : strip.band->children())
                if (isPlaced(*child) && toPixels(rectOf(*child)).intersects(rubber))
                    chosen.push_back(child.get());
    select(std::move(chosen));
}

void DesignSurface::startDraw(QPointF mm)
{
    const DesignLayout::Page* page = layout_.pageAt(mm);
    const DesignLayout::Strip* strip = page ? layout_.stripAt(*page, mm) : nullptr;
    // A press off every band draws nothing and says why.
    if (!strip) {
        emit refused(QStringLiteral("Draw the new object on a band."));
        return;
    }
    drag_.kind = DragKind::Draw;
    drag_.host = strip->band;
    drag_.hostOrigin = strip->rect.topLeft();
    // A grid is always drawn straight onto the band.
    if (*tool_ == DesignInsertion::ObjectKind::Grid)
        return;
    // Drawn in a grid's cell, an object repeats in every cell.
    for (const auto& child : strip->band->children())
        if (isGrid(*child))
            for (const QPointF& cell : DesignLayout::cellOrigins(*child))
                if (QRectF(strip->rect.topLeft() + cell, DesignLayout::cellSize(*child)).contains(mm)) {
                    // When the press lies in a grid's cell, that grid becomes the host and the
                    // cell's corner the origin; the last matching cell wins.
                    drag_.host = child.get();
                    drag_.hostOrigin = strip->rect.topLeft() + cell;
                }
}

void DesignSurface::finishDraw(QPointF mm, bool free)
{
    const QPointF o = drag_.hostOrigin;
    // Both corners count from the host's origin and are snapped.
    const QPointF a(snapped(drag_.pressMm.x() - o.x(), free), snapped(drag_.pressMm.y() - o.y(), free));
    const QPointF b(snapped(mm.x() - o.x(), free), snapped(mm.y() - o.y(), free));
    const bool clicked =
        (mm - drag_.pressMm).manhattanLength() * pixelsPerMm() < QApplication::startDragDistance();
    // A click rather than a drag gives an empty rectangle at the press point.
    const QRectF rect = clicked ? QRectF(a, QSizeF(0, 0)) : QRectF(a, b).normalized();
    const auto kind = *tool_;
    // A single edit inserts the object and is committed at once; then the tool is dropped and the
    // new node selected.
    DesignEdit edit(document_, QStringLiteral("Insert %1").arg(DesignInsertion::elementOf(kind)));
    TemplateNode& node = DesignInsertion::insertObject(edit, *drag_.host, kind, rect);
    edit.commit();
    setTool(std::nullopt);
    select({&node});
    emit toolFinished();
}

void DesignSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (TemplateNode* node = placedAt(toMm(event->position())); node && node->is("Memo"))
        emit memoOpened(node);
}

bool DesignSurface::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab is caught here because QWidget::event would use it to move the focus; Ctrl+Tab is
        // left to QWidget.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & Qt::ControlModifier)) {
            // Backtab or Shift+Tab step backwards.
            selectNext(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier) ? -1 : 1);
            return true;
        }
    }
    return QWidget::event(event);
}

void DesignSurface::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        keyMove(event);
        return;
    case Qt::Key_Escape:
        // Escape cancels one thing at a time: a drag, else the tool, else the selection.
        if (drag_.kind != DragKind::None) {
            drag_ = Drag(); // the edit of the drag takes itself back
            // The layout is rebuilt from the document once the drag's edit is dropped.
            relayout();
        } else if (tool_) {
            setTool(std::nullopt);
            emit toolFinished();
        } else
            select({});
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter opens a memo only when it is the one node selected.
        if (selection_.size() == 1 && selection_.front()->is("Memo"))
            emit memoOpened(selection_.front());
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void DesignSurface::keyMove(QKeyEvent* event)
{
    const std::vector<TemplateNode*> nodes = placedSelection();
    // Arrows do nothing during a mouse drag or without a placed selection.
    if (nodes.empty() || drag_.kind != DragKind::None)
        return;
    // Shift moves a tenth of a millimetre; otherwise the step is one grid step.
    const double step = event->modifiers() & Qt::ShiftModifier ? 0.1 : gridStep_;
    QPointF delta;
    switch (event->key()) {
    case Qt::Key_Left:
        delta.setX(-step);
        break;
    case Qt::Key_Right:
        delta.setX(step);
        break;
    case Qt::Key_Up:
        delta.setY(-step);
        break;
    default:
        delta.setY(step);
    }
    const bool sizing = event->modifiers() & Qt::ControlModifier;
    DesignEdit edit(document_, sizing ? QStringLiteral("Size") : QStringLiteral("Move"));
    // Ctrl resizes instead, from the designed size, never below zero; the position stays.
    if (sizing)
        for (TemplateNode* node : nodes) {
            QRectF r = DesignLayout::designedRect(*node);
            r.setSize(QSizeF(std::max(0.0, r.width() + delta.x()), std::max(0.0, r.height() + delta.y())));
            DesignArrange::setRect(edit, *node, r);
        }
    else {
        DesignArrange::moveBy(edit, nodes, delta);
        // Moved nodes are rehomed, as after a mouse move.
        DesignArrange::rehome(edit, layout_, nodes);
    }
    // Each key press is its own edit.
    edit.commit();
}

void DesignSurface::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // the scroll area scrolls
        return;
    }
    // 120 angle units per notch; partial notches from fine scrolling give 0 steps and no zoom.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) {
        // Each notch scales by 1.25, e.g. two notches give 1.5625 times; setZoom clamps the
        // result.
        setZoom(zoom_ * std::pow(1.25, steps));
        emit zoomedByWheel();
    }
    event->accept();
}

void DesignSurface::updateCursor(QPoint pixels)
{
    if (tool_) {
        setCursor(Qt::CrossCursor);
        return;
    }
    if (const auto [node, handle] = handleAt(pixels); node) {
        // Indexed by handle in DesignPainter::handles' order: diagonal cursors for the corners,
        // vertical and horizontal ones for the sides.
        static const Qt::CursorShape kShapes[] = {
            Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
            Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor};
        setCursor(kShapes[handle]);
    } else if (bandEdgeAt(pixels))
        setCursor(Qt::SizeVerCursor);
    else if (placedAt(toMm(pixels)))
        setCursor(Qt::SizeAllCursor);
    else
        setCursor(Qt::ArrowCursor);
}
