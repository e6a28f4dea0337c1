#include "platform/ui/widgets/GradientPanel.h"

#include <QLinearGradient>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <algorithm>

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
    updateGeometry();
    update();
}

void GradientPanel::setCaptionMargins(const QMargins& margins)
{
    captionMargins_ = margins;
    updateGeometry();
    update();
}

QRect GradientPanel::captionRect() const
{
    return contentsRect().marginsRemoved(captionMargins_);
}

QSize GradientPanel::minimumSizeHint() const
{
    QSize size = QFrame::minimumSizeHint();
    if (!caption_.isEmpty()) {
        const QMargins inner = contentsMargins() + captionMargins_;
        const int around = 2 * frameWidth() + inner.left() + inner.right();
        // Whole pixels round the text's width down, and word wrapping breaks
        // a line that only just fits: leave a pixel or two over.
        const int text = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(caption_))) + 2;
        size.setWidth(std::max(size.width(), text + around));
    }
    return size;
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
            painter.drawText(captionRect(), Qt::AlignCenter | Qt::TextWordWrap, caption_);
        }
    }
    // The frame (a bevel where a window asks for one) goes on top of the gradient.
    QFrame::paintEvent(event);
}
