#pragma once

#include <QBrush>
#include <QColor>
#include <QFrame>
#include <QMargins>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "platform/ui/widgets/TextOnGradient.h"

class ReadableLabels;

// A panel that paints a two-colour gradient behind its children and an
// optional centred caption. Headers, bodies and footers of every window are
// painted from the colour scheme through it.
class GradientPanel : public QFrame {
    Q_OBJECT
public:
    // Horizontal runs from the left edge (start) to the right edge (end),
    // vertical from the top edge to the bottom edge.
    enum class Direction { Horizontal, Vertical };

    explicit GradientPanel(QWidget* parent = nullptr);
    ~GradientPanel() override;

    QColor startColor() const { return start_; }
    void setStartColor(const QColor& colour);
    QColor endColor() const { return end_; }
    void setEndColor(const QColor& colour);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    // Which of white and black reads on each pixel along the gradient.
    const std::vector<TextOnGradient::Pixel>& pixels() const;
    // What text standing over `area` (panel coordinates) is painted with to
    // read at every point of it (TextOnGradient); `cuts` are where it may
    // change colour along the gradient. The brush's coordinates have their origin at
    // `origin` of the panel (a label's own top left).
    QBrush textBrush(const QRectF& area, const QPointF& origin = QPointF(),
                     const std::vector<TextOnGradient::Cut>& cuts = {}) const;

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The caption's colour where the window names one; until then (invalid)
    // the caption reads on the gradient as labels do, and may stand a little
    // off centre to change colour between words.
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& colour);
    QBrush captionBrush() const;
    // Where the caption's text is drawn.
    QRect captionTextRect() const;

    // The labels that stand on the panel (not those on a panel within it,
    // those with a background of their own nor blinking ones) read on it wherever the layout
    // puts them and whatever colours the panel takes (ReadableLabels). For
    // windows whose labels have no colour of their own.
    void setLabelsReadable(bool readable);

    // Keeps the caption clear of children along an edge (a button at the
    // right of a heading): the caption is centred in what is left.
    void setCaptionMargins(const QMargins& margins);
    QRect captionRect() const;

    // Never narrower than its caption on one line.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void coloursChanged();
    bool captionOnOneLine() const;

    QColor start_;
    QColor end_;
    Direction direction_ = Direction::Horizontal;
    QString caption_;
    QColor fontColor_;
    QMargins captionMargins_;
    mutable std::vector<TextOnGradient::Pixel> pixels_; // empty until asked for after a change
    std::unique_ptr<ReadableLabels> labels_;
};
