#include "platform/ui/widgets/BlinkLabel.h"

#include <QPalette>
#include <algorithm>

BlinkLabel::BlinkLabel(QWidget* parent) : BlinkLabel(QString(), parent) {}

BlinkLabel::BlinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), fontColor_(palette().color(QPalette::WindowText))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &BlinkLabel::toggle);
}

void BlinkLabel::setBlinking(bool on)
{
    // Every start begins with the text visible, so a heading that starts to
    // blink can be read at once.
    showPhase(true);
    if (on)
        timer_.start(visibleMs_);
    else
        timer_.stop();
}

void BlinkLabel::setFontColor(const QColor& colour)
{
    fontColor_ = colour.toRgb();
    showPhase(lit_);
}

void BlinkLabel::setBlinkColor(const QColor& colour)
{
    blinkColor_ = colour.isValid() ? colour.toRgb() : QColor();
    showPhase(lit_);
}

void BlinkLabel::setBlinkTimes(int visibleMs, int invisibleMs)
{
    // A zero time would spin the event loop without ever showing the phase.
    visibleMs_ = std::max(1, visibleMs);
    invisibleMs_ = std::max(1, invisibleMs);
}

void BlinkLabel::toggle()
{
    showPhase(!lit_);
    timer_.start(lit_ ? visibleMs_ : invisibleMs_);
}

void BlinkLabel::showPhase(bool lit)
{
    lit_ = lit;
    QColor colour = fontColor_;
    if (!lit)
        colour = blinkColor_.isValid() ? blinkColor_ : QColor(0, 0, 0, 0);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}
