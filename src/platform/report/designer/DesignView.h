#pragma once

#include <QScrollArea>

class DesignSurface;
class DesignRuler;

// The surface in a scroll area, with rulers in millimetres along its top
// (from the page's left edge) and its left side (from each page's top).
class DesignView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kRuler = 20; // pixels

    explicit DesignView(DesignSurface* surface, QWidget* parent = nullptr);
    DesignSurface& surface() const { return *surface_; }
    // While fitting, the page's width fills the view as the window changes,
    // up to 100 %: so the designer opens with the whole width in view. The
    // owner's own zoom ends it; the full width (`wide`) may exceed 100 %.
    void setFitting(bool on, bool wide = false);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void placeRulers();

    void fit();

    DesignSurface* surface_;
    bool fitting_ = true;
    bool wide_ = false;
    DesignRuler* top_;
    DesignRuler* left_;
};

class DesignRuler : public QWidget {
    Q_OBJECT
public:
    DesignRuler(Qt::Orientation orientation, DesignView& view);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Ticks along the ruler from `zero` (pixels, in the ruler) for `lengthMm`.
    void paintScale(QPainter& painter, double zero, double lengthMm, double pixelsPerMm);

    Qt::Orientation orientation_;
    DesignView& view_;
};
