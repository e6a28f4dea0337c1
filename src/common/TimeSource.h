/*
 * TimeSource derives today() from now(), so a subclass supplies only now(). SystemClock reads the
 * system clock, and FixedClock returns a stored time that set() can move.
 */
#pragma once

#include <QDate>
#include <QDateTime>

// Today and now, injectable so tests run on a fixed day.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock : public TimeSource {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock : public TimeSource {
public:
    explicit FixedClock(QDateTime at) : at_(std::move(at)) {}
    QDateTime now() const override { return at_; }
    void set(QDateTime at) { at_ = std::move(at); }

private:
    QDateTime at_;
};
