#pragma once

#include <QAbstractButton>
#include <QColor>

// A button painted as a rounded shape with a top-to-bottom gradient. Code
// reads and sets both gradient colours (the busy look swaps them for grey and
// back) and the caption's font colour. click() from code runs the same path as
// a click of the mouse, so a handler cannot tell the two apart. With the
// focus, Space and Enter (either key) press it, as a desktop button does.
class ShapeButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ShapeButton(QWidget* parent = nullptr);

    QColor startColor() const { return start_; }
    void setStartColor(const QColor& colour);
    QColor endColor() const { return end_; }
    void setEndColor(const QColor& colour);
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor start_;
    QColor end_;
    QColor fontColor_;
};
