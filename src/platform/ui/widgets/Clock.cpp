/*
 * Draws an analogue clock face and its hands whenever the widget repaints. The constructor's timer
 * asks for a repaint every second, and setTimeSource and setHourHandColor ask for one at once.
 * paintEvent reads the time through time(), which uses the set source or else the system time, and
 * draws each hand with DrawHand in coordinates centred on the widget.
 */
#include "platform/ui/widgets/Clock.h"

#include <QPainter>
#include <algorithm>

namespace {

// One hand: drawn from the centre toward 12 o'clock, then turned to its angle.
void DrawHand(QPainter& painter, qreal degrees, qreal length, qreal width, const QColor& colour)
{
    // Saving and restoring keeps this hand's rotation and pen from carrying over to the next hand.
    painter.save();
    painter.rotate(degrees);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(0, 0), QPointF(0, -length));
    painter.restore();
}

} // namespace

Clock::Clock(QWidget* parent) : QWidget(parent), hourHand_(Qt::black)
{
    // qOverload picks the argument-less update(), since QWidget::update has several overloads.
    connect(&timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    timer_.start(1000);
}

void Clock::setTimeSource(TimeSource source)
{
    source_ = std::move(source);
    update();
}

QTime Clock::time() const
{
    return source_ ? source_() : QTime::currentTime();
}

void Clock::setHourHandColor(const QColor& colour)
{
    hourHand_ = colour.toRgb();
    update();
}

void Clock::paintEvent(QPaintEvent*)
{
    // The face fits the shorter side, one pixel in so its outline is not clipped: 100 by 80 gives
    // a radius of 39.
    const qreal radius = std::min(width(), height()) / 2.0 - 1;
    if (radius <= 2)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);

    painter.setPen(QPen(Qt::black, std::max(1.0, radius / 40)));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    // Sixty marks six degrees apart; every fifth is an hour mark, thicker and starting further in
    // (0.84 rather than 0.9 of the radius).
    for (int mark = 0; mark < 60; ++mark) {
        const bool hour = mark % 5 == 0;
        painter.save();
        painter.rotate(mark * 6.0);
        painter.setPen(QPen(Qt::black, hour ? std::max(1.5, radius / 25) : 1));
        painter.drawLine(QPointF(0, -radius * (hour ? 0.84 : 0.9)), QPointF(0, -radius * 0.95));
        painter.restore();
    }

    // A source that cannot tell the time leaves the face without hands
    // rather than showing a time that is not.
    const QTime now = time();
    if (!now.isValid())
        return;
    const qreal seconds = now.second();
    // Fractions let the hands move between marks: at 15:30:00 the hour value is 3.5, which puts
    // the hour hand at 105 degrees.
    const qreal minutes = now.minute() + seconds / 60;
    const qreal hours = (now.hour() % 12) + minutes / 60;
    // Thirty degrees per hour and six per minute or second, turned clockwise from 12 in the y-down
    // painter coordinates.
    DrawHand(painter, hours * 30, radius * 0.5, std::max(3.0, radius / 10), hourHand_);
    DrawHand(painter, minutes * 6, radius * 0.75, std::max(2.0, radius / 16), Qt::black);
    DrawHand(painter, seconds * 6, radius * 0.85, 1, Qt::red);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(0, 0), radius / 20 + 1, radius / 20 + 1);
}
