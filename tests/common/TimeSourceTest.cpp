/*
 * Checks that FixedClock reports the date of the moment it holds, and that set replaces that
 * moment.
 */
#include <gtest/gtest.h>

#include "common/TimeSource.h"

TEST(TimeSource, FixedClockGivesItsDayAndMovesWhenSet)
{
    FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 31)));
    EXPECT_EQ(clock.today(), QDate(2026, 12, 14));
    clock.set(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    EXPECT_EQ(clock.today(), QDate(2027, 1, 1));
}
