#pragma once

#include <QColor>
#include <QFrame>
#include <QMargins>
#include <QRect>
#include <QString>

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

    QColor startColor() const { return start_; }
    void setStartColor(const QColor& colour);
    QColor endColor() const { return end_; }
    void setEndColor(const QColor& colour);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& colour);
    // Keeps the caption clear of children along an edge (a button at the
    // right of a heading): the caption is centred in what is left.
    void setCaptionMargins(const QMargins& margins);
    QRect captionRect() const;

    // Never narrower than its caption on one line.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor start_;
    QColor end_;
    Direction direction_ = Direction::Horizontal;
    QString caption_;
    QColor fontColor_;
    QMargins captionMargins_;
};
