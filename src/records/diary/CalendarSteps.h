#pragma once

#include <QDate>
#include <vector>

// The month and year steps that the diary's calendar and the look-up calendar
// window share, so both land on the same day.
class CalendarSteps {
public:
    // The same day that many months on (negative: back); a day the target
    // month lacks becomes that month's last day (31 January gives the end of
    // February).
    static QDate Months(const QDate& from, int months);
    // The days a year step shows, in turn. From 29 February the step passes
    // through the 28th of the same year first, so it lands on 28 February
    // whether or not the target year is a leap year.
    static std::vector<QDate> Years(const QDate& from, int years);
};
