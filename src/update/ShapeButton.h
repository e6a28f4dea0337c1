#pragma once

#include <QColor>
#include <QPushButton>

// A push button drawn as a rounded shape in a colour of its own, lighter
// while the pointer is over it and darker while pressed.
class ShapeButton : public QPushButton {
    Q_OBJECT
public:
    explicit ShapeButton(const QString& caption, QWidget* parent = nullptr);

    void setShapeColour(const QColor& colour);
    QColor shapeColour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = QColor(0x40, 0x40, 0x80);
};
