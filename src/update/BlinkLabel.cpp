/*
 * A QTimer calls Flip every HalfPeriodMs, and each call recolours the text through the palette's
 * WindowText role. Stopping the blinking returns the text to the on colour.
 */
#include "update/BlinkLabel.h"

BlinkLabel::BlinkLabel(const QString& text, const QColor& on, const QColor& off, QWidget* parent)
    : QLabel(text, parent), on_(on), off_(off)
{
    timer_.setInterval(HalfPeriodMs);
    connect(&timer_, &QTimer::timeout, this, &BlinkLabel::Flip);
    Show(on_);
}

void BlinkLabel::setBlinking(bool blinking)
{
    if (blinking) {
        timer_.start();
        return;
    }
    timer_.stop();
    // Resetting the flag means the next start begins from the on colour, so its first flip after
    // half a period goes to off.
    showingOn_ = true;
    Show(on_);
}

QColor BlinkLabel::textColour() const
{
    return palette().color(QPalette::WindowText);
}

void BlinkLabel::Flip()
{
    showingOn_ = !showingOn_;
    Show(showingOn_ ? on_ : off_);
}

void BlinkLabel::Show(const QColor& colour)
{
    // The palette is copied, changed and set back, because palette() returns a copy.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}
