#include "platform/ui/widgets/GradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

#include "platform/ui/widgets/LinearGradient.h"

GradientPanel::GradientPanel(QWidget* parent)
    : QFrame(parent), start_(0xC0, 0xC0, 0xC0), end_(0x80, 0x80, 0x80), fontColor_(Qt::black)
{
}

void GradientPanel::setStartColor(const QColor& colour)
{
    start_ = colour.toRgb();
    update();
}

void GradientPanel::setEndColor(const QColor& colour)
{
    end_ = colour.toRgb();
    update();
}

void GradientPanel::setDirection(Direction direction)
{
    direction_ = direction;
    update();
}

void GradientPanel::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void GradientPanel::setFontColor(const QColor& colour)
{
    fontColor_ = colour.toRgb();
    update();
}

void GradientPanel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const QRectF area = rect();
        painter.fillRect(area,
                         LinearGradient(area, start_, end_,
                                        direction_ == Direction::Horizontal ? Qt::Horizontal : Qt::Vertical));
        if (!caption_.isEmpty()) {
            painter.setPen(fontColor_);
            painter.setFont(font());
            painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, caption_);
        }
    }
    // The frame (a bevel where a window asks for one) goes on top of the gradient.
    QFrame::paintEvent(event);
}
