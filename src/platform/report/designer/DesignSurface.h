#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/report/designer/DesignInsertion.h"
#include "platform/report/designer/DesignItems.h"
#include "platform/report/designer/DesignLayout.h"

class DesignDocument;
class DesignEdit;
class TemplateNode;

// The designer's page: the design drawn as it prints, at a zoom from 25 to
// 400 %, and edited with the mouse and the keys. Click, Shift or Ctrl+click
// and a rubber band select; dragging moves what is selected (to the grid,
// or freely with Alt), its eight handles size it (Shift keeps its aspect),
// a band's lower edge sets its height; the arrow keys move by a grid step
// (Shift: 0.1 mm) and size with Ctrl; Tab steps from object to object. With
// a tool chosen, a drag draws a new object of that kind.
class DesignSurface : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMinZoom = 0.25, kMaxZoom = 4.0;
    static constexpr int kGutter = 130; // pixels left of the pages, for the band labels
    static constexpr int kPad = 16;

    explicit DesignSurface(DesignDocument& document, QWidget* parent = nullptr);
    ~DesignSurface() override;

    const std::vector<TemplateNode*>& selection() const { return selection_; }
    void select(std::vector<TemplateNode*> nodes);
    // Every object and grid of every band.
    void selectAll();
    // The next (or, step -1, previous) object after the selected one.
    void selectNext(int step);
    // What the selection edits together: objects and grids, not what is in a selected grid.
    std::vector<TemplateNode*> placedSelection() const;

    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    double pixelsPerMm() const;
    // The zoom at which the widest page fills `pixels`.
    double zoomToFit(int pixels) const;
    double gridStep() const { return gridStep_; }
    void setGridStep(double mm);
    bool snaps() const { return snap_; }
    void setSnaps(bool on) { snap_ = on; }
    void setGridShown(bool on);
    void setTool(std::optional<DesignInsertion::ObjectKind> tool);
    std::optional<DesignInsertion::ObjectKind> tool() const { return tool_; }

    QPointF toMm(QPointF pixels) const;
    QPointF toPixels(QPointF mm) const;
    QRectF toPixels(const QRectF& mm) const;
    const DesignLayout& layout() const { return layout_; }
    // The surface rectangle (mm) of a band's strip or a placed node.
    QRectF rectOf(const TemplateNode& node) const;
    QSize sizeHint() const override;

signals:
    void selectionChanged();
    void zoomChanged(double zoom);
    // The owner zoomed with Ctrl and the wheel.
    void zoomedByWheel();
    void toolFinished();
    void pointerAt(QPointF mm);
    // A refused edit, in the words the owner is shown.
    void refused(const QString& message);
    void memoOpened(TemplateNode* memo);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class DragKind { None, Move, Resize, BandHeight, Rubber, Draw };
    struct Drag {
        DragKind kind = DragKind::None;
        QPointF pressMm;
        QPoint pressPixels;
        TemplateNode* grabbed = nullptr;
        int handle = -1;
        std::vector<std::pair<TemplateNode*, QRectF>> originals; // designed rects at the press
        QRectF rubber;                                           // pixels
        TemplateNode* host = nullptr;                            // where a drawn object goes
        QPointF hostOrigin;                                      // mm, on the surface
        std::unique_ptr<DesignEdit> edit;
        bool moved = false;
    };

    void documentChanged();
    void relayout();
    TemplateNode* placedAt(QPointF mm) const;
    const DesignLayout::Strip* bandEdgeAt(QPoint pixels) const;
    // The handle of a selected node under the pointer: its node and number.
    std::pair<TemplateNode*, int> handleAt(QPoint pixels) const;
    double snapped(double mm, bool free) const;

    void startMove(QMouseEvent* event, TemplateNode* node);
    void dragMove(QPointF mm, bool free);
    void dragResize(QPointF mm, bool free, bool keepAspect);
    void dragBandHeight(QPointF mm, bool free);
    void finishDrag(QMouseEvent* event);
    void startDraw(QPointF mm);
    void finishDraw(QPointF mm, bool free);
    void finishRubber(bool adding);
    void keyMove(QKeyEvent* event);
    // Repaints where the nodes were and are.
    void updateAround(const std::vector<QRectF>& before);
    std::vector<QRectF> pixelRects(const std::vector<TemplateNode*>& nodes) const;
    void updateCursor(QPoint pixels);

    DesignDocument& document_;
    DesignLayout layout_;
    DesignItems items_;
    std::vector<TemplateNode*> selection_;
    double zoom_ = 1.0;
    double gridStep_ = 1.0;
    bool snap_ = true;
    bool gridShown_ = true;
    std::optional<DesignInsertion::ObjectKind> tool_;
    Drag drag_;
};
