/*
 * Paints a push button as a rounded shape with round ends, filled with its own colour and shaded
 * by press and hover state, and draws the caption in white on top.
 */
#include "update/ShapeButton.h"

#include <QPainter>
#include <QPainterPath>

ShapeButton::ShapeButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // WA_Hover makes the widget repaint when the pointer enters or leaves, so the lighter hover
    // fill appears and disappears at once.
    setAttribute(Qt::WA_Hover);
    setMinimumHeight(30);
}

void ShapeButton::setShapeColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void ShapeButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = colour_;
    // Pressed takes precedence over hover; a factor of 130 makes the colour 1.3 times darker or
    // lighter.
    if (isDown())
        fill = fill.darker(130);
    else if (underMouse())
        fill = fill.lighter(130);
    // The shape is inset one pixel so the outline is not clipped at the edge; the radius of half
    // the height rounds the ends fully, so a 30-pixel button gives a 28-pixel shape with a radius
    // of 14.
    const QRectF shape = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = shape.height() / 2;
    // Keyboard focus shows as a two-pixel outline instead of one.
    painter.setPen(QPen(fill.darker(160), hasFocus() ? 2 : 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(shape, radius, radius);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
