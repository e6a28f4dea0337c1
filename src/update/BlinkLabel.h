#pragma once

#include <QColor>
#include <QLabel>
#include <QTimer>

// A label whose text flips between two colours, half a second each, while
// it blinks; once stopped it stays in its first colour.
class BlinkLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int HalfPeriodMs = 500;

    BlinkLabel(const QString& text, const QColor& on, const QColor& off, QWidget* parent = nullptr);

    void setBlinking(bool blinking);
    bool isBlinking() const { return timer_.isActive(); }
    // The colour the text shows right now.
    QColor textColour() const;

private:
    void Flip();
    void Show(const QColor& colour);

    QColor on_;
    QColor off_;
    bool showingOn_ = true;
    QTimer timer_;
};
