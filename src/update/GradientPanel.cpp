/*
 * Paints the panel's whole rectangle with a linear gradient from the top colour to the bottom
 * colour, and repaints whenever the colours are set.
 */
#include "update/GradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

GradientPanel::GradientPanel(QWidget* parent) : QWidget(parent) {}

void GradientPanel::setColours(const QColor& top, const QColor& bottom)
{
    top_ = top;
    bottom_ = bottom;
    update();
}

void GradientPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The gradient runs from y 0 to the current height and is rebuilt on every paint, so after a
    // resize it still spans the whole panel.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, top_);
    gradient.setColorAt(1, bottom_);
    painter.fillRect(rect(), gradient);
}
