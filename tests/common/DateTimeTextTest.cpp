/*
 * Tests the date and time text functions. FormatDateTime is checked with explicit patterns, and
 * DateToStr, TimeToStr, DateTimeToStr and StrToDate with the formats FormatSettings holds. Empty
 * dates and text that is no date are covered too. Changes to FormatSettings made by one test would
 * otherwise carry into the next, so the fixture resets them around every test.
 */
#include <gtest/gtest.h>

#include "common/AppError.h"
#include "common/DateTimeText.h"
#include "common/FormatSettings.h"

namespace {

// Every test here starts and ends with the program's start formats.
class DateTimeText : public ::testing::Test {
protected:
    // Resetting after the test as well keeps any later suite in the process from seeing formats a
    // test here changed.
    void SetUp() override { FormatSettings::restoreDefaults(); }
    void TearDown() override { FormatSettings::restoreDefaults(); }

    // The hour and minute have one digit and the milliseconds are 7, so padded codes (hh, nn, zzz
    // giving 007) and unpadded codes give visibly different texts.
    const QDateTime when{QDate(2026, 12, 14), QTime(9, 5, 31, 7)};
};

TEST_F(DateTimeText, PatternsGiveThePlatformsTexts)
{
    // Each case pairs a pattern with the text expected for `when`. Runs in single or double quotes
    // are copied as they stand, and characters that are no code, like '#' and '-', pass through
    // unchanged.
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"dddd d mmmm yyyy", "Monday 14 December 2026"},
        {"ddd dd mmm yy", "Mon 14 Dec 26"},
        {"d/m/yyyy", "14/12/2026"},
        {"hh:mm:ss", "09:05:31"}, // m after h means minutes
        {"h:n:s.zzz", "9:5:31.007"},
        {"mm/dd hh:nn", "12/14 09:05"},
        {"h:nn am/pm", "9:05 am"},
        {"hh AM/PM", "09 AM"},
        {"h a/p", "9 a"},
        {"'Todays Date' d mmmm", "Todays Date 14 December"},
        {"\"dd\" dd", "dd 14"},
        {"yyyy-mm-dd", "2026-12-14"},
        {"# dd #", "# 14 #"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromLatin1(c.pattern), when), QString::fromLatin1(c.text))
            << c.pattern;
}

TEST_F(DateTimeText, TwelveHourClockCountsNoonAndMidnightAsTwelve)
{
    const QDate day(2026, 1, 2);
    // Half past midnight shows as 12:30 am, not 0:30, and noon as 12:00 pm.
    EXPECT_EQ(FormatDateTime("h:nn am/pm", QDateTime(day, QTime(0, 30))), "12:30 am");
    EXPECT_EQ(FormatDateTime("h:nn am/pm", QDateTime(day, QTime(12, 0))), "12:00 pm");
    EXPECT_EQ(FormatDateTime("h:nn AM/PM", QDateTime(day, QTime(23, 59))), "11:59 PM");
    // "ampm" writes the mark as PM here and still switches hh to the 12-hour clock, so 13:00 gives
    // 01.
    EXPECT_EQ(FormatDateTime("hh ampm", QDateTime(day, QTime(13, 0))), "01 PM");
    // a 24-hour hour when the mark is not the first 'a' after it
    EXPECT_EQ(FormatDateTime("hh a am/pm", QDateTime(day, QTime(13, 0))), "13 a pm");
    // The quoted 'a' is literal text, so am/pm is again the first mark after hh and 13 becomes 01.
    EXPECT_EQ(FormatDateTime("hh 'a' am/pm", QDateTime(day, QTime(13, 0))), "01 a pm");
}

TEST_F(DateTimeText, ConversionsFollowTheCurrentFormats)
{
    // The defaults give day/month/year with '/' and a 24-hour time with seconds.
    EXPECT_EQ(DateToStr(when.date()), "14/12/2026");
    EXPECT_EQ(TimeToStr(when.time()), "09:05:31");
    EXPECT_EQ(DateTimeToStr(when), "14/12/2026 09:05:31");
    // DateTimeToStr keeps the time part even at midnight.
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2026, 12, 14), QTime(0, 0))), "14/12/2026 00:00:00");

    FormatSettings::setShortDateFormat("mm/dd/yyyy");
    EXPECT_EQ(DateToStr(when.date()), "12/14/2026");
    EXPECT_EQ(StrToDate("12/14/2026"), QDate(2026, 12, 14));

    // The separator setting replaces the '/' in the short format for both writing and reading, so
    // "12-14-2026" parses only after it is set.
    FormatSettings::setDateSeparator('-');
    EXPECT_EQ(DateToStr(when.date()), "12-14-2026");
    EXPECT_EQ(StrToDate("12-14-2026"), QDate(2026, 12, 14));
}

TEST_F(DateTimeText, EmptyDatesPrintAsTheZeroDate)
{
    EXPECT_EQ(ZeroDate(), QDate(1899, 12, 30));
    // An invalid QDate or QDateTime prints as the zero date, and FormatDateTime of an empty date
    // gives that date's weekday, Saturday.
    EXPECT_EQ(DateToStr(QDate()), "30/12/1899");
    EXPECT_EQ(DateToStr(ZeroDate()), "30/12/1899");
    EXPECT_EQ(DateTimeToStr(QDateTime()), "30/12/1899 00:00:00");
    EXPECT_EQ(FormatDateTime("dddd", QDate()), "Saturday");
}

TEST_F(DateTimeText, StrToDateReadsTheShortFormsThePlatformAccepts)
{
    // The current century, e.g. 2000 in 2026, so "5/6/16" is expected to read as 2016 then.
    const int century = QDate::currentDate().year() / 100 * 100;
    // Blanks around fields and separators, one-digit day and month, a leap day and the zero date
    // itself are all accepted.
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"14/12/2026", QDate(2026, 12, 14)},     {"1/2/2016", QDate(2016, 2, 1)},
        {" 01 / 02 / 2016 ", QDate(2016, 2, 1)}, {"29/02/2024", QDate(2024, 2, 29)},
        {"30/12/1899", QDate(1899, 12, 30)},     {"5/6/16", QDate(century + 16, 6, 5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToDate(QString::fromLatin1(c.text)), c.date) << c.text;
}

TEST_F(DateTimeText, TwoDigitYearsFallWithinFiftyYearsOfNow)
{
    const int now = QDate::currentDate().year();
    // The window runs from 50 years back to 49 ahead. In 2026, "76" reads as 1976 (50 back) and
    // "75" as 2075 (49 ahead).
    for (const int back : {0, 10, 49, 50}) {
        const int year = now - back;
        const QString text = QStringLiteral("01/01/%1").arg(year % 100, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(StrToDate(text).year(), year) << back;
    }
    const int ahead = now + 49;
    EXPECT_EQ(StrToDate(QStringLiteral("01/01/%1").arg(ahead % 100, 2, 10, QLatin1Char('0'))).year(), ahead);
}

TEST_F(DateTimeText, TextThatIsNoDateRaisesTheConversionError)
{
    // Refused: empty text, an impossible day, month 13, a separator other than the default '/', a
    // missing year, a trailing time, letters, a three-digit day, a five-digit year and day zero.
    for (const char* text : {"", "31/02/2016", "14/13/2026", "14-12-2026", "14/12", "14/12/2026 09:00",
                             "aa/bb/cccc", "123/1/2016", "1/2/20166", "0/1/2016"}) {
        // The date is preset so each case also proves that a failed TryStrToDate leaves its out
        // parameter untouched.
        QDate date(2000, 1, 1);
        EXPECT_FALSE(TryStrToDate(QString::fromLatin1(text), date)) << text;
        EXPECT_EQ(date, QDate(2000, 1, 1)) << text;
    }
    try {
        StrToDate("31/02/2016");
        FAIL() << "no error raised";
    } catch (const ConvertError& e) {
        // StrToDate raises ConvertError, and the message quotes the text it was given.
        EXPECT_EQ(e.message(), "'31/02/2016' is not a valid date");
    }
}

} // namespace
