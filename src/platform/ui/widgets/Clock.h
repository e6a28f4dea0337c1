#pragma once

#include <QColor>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <functional>

// An analogue clock: face, hour, minute and second hands. The hour hand takes
// the colour that the colour scheme gives it. The time comes from a source
// function (the system time unless one is set), and the clock repaints itself
// every second.
class Clock : public QWidget {
    Q_OBJECT
public:
    using TimeSource = std::function<QTime()>;

    explicit Clock(QWidget* parent = nullptr);

    // An empty source returns the clock to the system time.
    void setTimeSource(TimeSource source);
    QTime time() const;

    QColor hourHandColor() const { return hourHand_; }
    void setHourHandColor(const QColor& colour);

    QSize sizeHint() const override { return {100, 100}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TimeSource source_;
    QColor hourHand_;
    QTimer timer_;
};
