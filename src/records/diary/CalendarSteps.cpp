/*
 * Steps calendar dates: months go by way of the first of the month, and years use QDate::addYears
 * after a 29 February is moved back one day.
 */
#include "records/diary/CalendarSteps.h"

QDate CalendarSteps::Months(const QDate& from, int months)
{
    // Example: from 31 March 2023 with -1, first is 1 February 2023, and the day is min(31, 28) =
    // 28.
    const QDate first = QDate(from.year(), from.month(), 1).addMonths(months);
    return QDate(first.year(), first.month(), qMin(from.day(), first.daysInMonth()));
}

std::vector<QDate> CalendarSteps::Years(const QDate& from, int years)
{
    std::vector<QDate> days;
    QDate date = from;
    if (date.month() == 2 && date.day() == 29) {
        date = date.addDays(-1);
        days.push_back(date);
    }
    days.push_back(date.addYears(years));
    return days;
}
