/*
 * Tests PeriodStamp::forDate, which gives a date a four-character period stamp (two-digit year,
 * then period number) and a year stamp. The stamps depend on the months per period ("1", "3" or
 * "6") and the year kind ("Cal" or "Fin").
 */
#include <gtest/gtest.h>

#include "common/PeriodStamp.h"

namespace {

TEST(PeriodStamp, StampsFollowPeriodLengthAndYearKind)
{
    // A Fin year runs July to June, and its year stamp joins the two-digit years it spans: August
    // 2016 gives 1617 and June 2016 gives 1516. Monthly stamps keep the calendar year 2016 even
    // under Fin. Period numbers count from January whatever the year kind, so August is quarter 03
    // and half 02. Any setting other than "1", "3", "6", or exactly "Fin", acts as "3" or "Cal".
    // 2099 under Fin wraps to 9900.
    const struct {
        QDate date;
        const char* months;
        const char* fiscal;
        const char* period;
        const char* year;
    } cases[] = {
        {QDate(2016, 3, 15), "3", "Cal", "1601", "2016"},
        {QDate(2016, 3, 15), "3", "Fin", "1601", "1516"},
        {QDate(2016, 8, 15), "3", "Cal", "1603", "2016"},
        {QDate(2016, 8, 15), "3", "Fin", "1603", "1617"},
        {QDate(2016, 8, 15), "6", "Fin", "1602", "1617"},
        {QDate(2016, 8, 15), "1", "Cal", "1608", "2016"},
        {QDate(2016, 8, 15), "1", "Fin", "1608", "2016"},
        {QDate(2016, 12, 31), "6", "Fin", "1602", "1617"},
        {QDate(2016, 7, 1), "3", "Fin", "1603", "1617"},
        {QDate(2016, 6, 30), "3", "Fin", "1602", "1516"},
        {QDate(2016, 6, 30), "6", "Cal", "1601", "2016"},
        {QDate(2016, 10, 1), "3", "Cal", "1604", "2016"},
        {QDate(2002, 1, 5), "3", "Fin", "0201", "0102"},
        {QDate(2009, 11, 5), "1", "Cal", "0911", "2009"},
        {QDate(2099, 7, 1), "6", "Fin", "9902", "9900"},
        {QDate(2016, 8, 15), "12", "Cal", "1603", "2016"}, // unknown settings count as the defaults
        {QDate(2016, 8, 15), "3", "fin", "1603", "2016"},
    };
    for (const auto& c : cases) {
        const auto stamp =
            PeriodStamp::forDate(c.date, QString::fromLatin1(c.months), QString::fromLatin1(c.fiscal));
        ASSERT_TRUE(stamp.has_value()) << c.date.toString().toStdString();
        EXPECT_EQ(stamp->period, QString::fromLatin1(c.period))
            << c.date.toString().toStdString() << c.months;
        EXPECT_EQ(stamp->year, QString::fromLatin1(c.year)) << c.date.toString().toStdString() << c.fiscal;
    }
}

TEST(PeriodStamp, DatesWithoutATwoDigitYearGetNoStamp)
{
    // Both 2000 and 2001 are refused here, as are years outside 2000 to 2099 and an invalid date.
    for (const QDate& date : {QDate(), QDate(2000, 1, 1), QDate(2001, 12, 31), QDate(1999, 6, 30),
                              QDate(1899, 12, 30), QDate(2100, 1, 1)})
        EXPECT_FALSE(PeriodStamp::forDate(date, "3", "Fin").has_value()) << date.toString().toStdString();
}

} // namespace
