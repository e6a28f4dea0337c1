#pragma once

#include <QColor>
#include <QLabel>
#include <QTimer>

// A label whose text can blink: it shows in its font colour for the visible
// time, then in the blink colour for the invisible time (with no blink colour
// the text is hidden then), and over again until blinking stops. Stopping
// shows the text steady in its font colour at once.
class BlinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit BlinkLabel(QWidget* parent = nullptr);
    explicit BlinkLabel(const QString& text, QWidget* parent = nullptr);

    bool blinking() const { return timer_.isActive(); }
    void setBlinking(bool on);
    // The phase the label shows now: true while the text is in its font colour.
    bool textLit() const { return lit_; }

    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& colour);
    QColor blinkColor() const { return blinkColor_; }
    // An invalid colour hides the text in the invisible phase.
    void setBlinkColor(const QColor& colour);
    int visibleMs() const { return visibleMs_; }
    int invisibleMs() const { return invisibleMs_; }
    void setBlinkTimes(int visibleMs, int invisibleMs);

private:
    void toggle();
    void showPhase(bool lit);

    QTimer timer_;
    QColor fontColor_;
    QColor blinkColor_;
    int visibleMs_ = 500;
    int invisibleMs_ = 500;
    bool lit_ = true;
};
