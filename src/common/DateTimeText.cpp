/*
 * Writes dates and times through the pattern language described in the header, and reads
 * short-format dates back. FormatDateTime walks the pattern left to right, copying quoted text and
 * separators and turning each run of one letter into a field. It remembers the last letter, so
 * that m after h means minutes, and looks ahead from an hour to find a 12-hour mark. DateToStr,
 * TimeToStr and DateTimeToStr only pick formats from FormatSettings. TryStrToDate reads three
 * numbers in the order set by the first date letter of the short format, stepping through the text
 * with DateScanner.
 */
#include "common/DateTimeText.h"

#include "common/AppError.h"
#include "common/FormatSettings.h"

namespace {

const char* const kShortDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kLongDayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};
const char* const kShortMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// Zero-pads to the width; a wider value is not cut, so padded(5, 2) is "05" and padded(2026, 2)
// stays "2026".
QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Restricts pattern letters to ASCII, so a letter such as 'é' is copied as text.
bool isAsciiLetter(QChar c)
{
    return c.unicode() < 128 && c.isLetter();
}

// Counts the run of the letter at from, ignoring case, so "dD" is one run of two and "ddmm" gives
// 2 at 0.
int runLength(const QString& pattern, int from)
{
    const QChar letter = pattern[from].toLower();
    int end = from;
    while (end < pattern.size() && pattern[end].toLower() == letter)
        ++end;
    return end - from;
}

// The three spellings of the 12-hour mark; returns its length at pos, or 0.
int amPmLength(const QString& pattern, int pos)
{
    const auto at = [&](const char* word) {
        return QStringView(pattern).mid(pos).startsWith(QLatin1String(word), Qt::CaseInsensitive);
    };
    if (at("am/pm"))
        return 5;
    if (at("a/p"))
        return 3;
    if (at("ampm"))
        return 4;
    return 0;
}

// An hour runs on the 12-hour clock when the first 'a' after it (outside
// quotes, and before any further hour) starts a 12-hour mark.
bool hourUsesTwelveHourClock(const QString& pattern, int from)
{
    // Holds the open quote character while inside literal text; a null QChar means outside.
    QChar quote;
    for (int i = from; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c.toLower() == QLatin1Char('h')) {
            // A later hour claims any mark that follows it, so this hour stays on the 24-hour
            // clock.
            return false;
        } else if (c.toLower() == QLatin1Char('a')) {
            // Only the first unquoted 'a' decides: in "hh:nn a" the lone "a" is no mark, so 13:00
            // prints as 13.
            return amPmLength(pattern, i) > 0;
        }
    }
    return false;
}

QString amPmText(const QString& pattern, int pos, int length, bool afternoon)
{
    // With "AM/PM" at 13:00 the pattern's own "PM" is returned, and "a/p" likewise gives "a" or
    // "p" as written; "ampm" always gives upper-case AM or PM.
    if (length == 5) // am/pm keeps the letter case written in the pattern
        return afternoon ? pattern.mid(pos + 3, 2) : pattern.mid(pos, 2);
    if (length == 3)
        return afternoon ? pattern.mid(pos + 2, 1) : pattern.mid(pos, 1);
    return afternoon ? QStringLiteral("PM") : QStringLiteral("AM");
}

} // namespace

QDate ZeroDate()
{
    return QDate(1899, 12, 30);
}

QString FormatDateTime(const QString& pattern, const QDateTime& when)
{
    // A null date stands for ZeroDate, and then the time is dropped too: an invalid date with a
    // valid time still prints midnight.
    const QDate date = when.date().isValid() ? when.date() : ZeroDate();
    const QTime time = when.date().isValid() && when.time().isValid() ? when.time() : QTime(0, 0);

    QString out;
    QChar lastLetter; // upper case; decides whether m after h means minutes
    int i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // An unclosed quote takes the rest of the pattern as text; i then passes the end and
            // the loop stops.
            const int close = pattern.indexOf(c, i + 1);
            const int end = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == QLatin1Char('/')) {
            out += FormatSettings::dateSeparator();
            ++i;
            continue;
        }
        if (c == QLatin1Char(':')) {
            out += FormatSettings::timeSeparator();
            ++i;
            continue;
        }
        // Digits, blanks and other marks are copied without touching lastLetter, so in "h:mm" or
        // "hh' 'mm" the m still follows h and means minutes.
        if (!isAsciiLetter(c)) {
            out += c;
            ++i;
            continue;
        }

        QChar token = c.toUpper();
        // Only the letter just before counts: in "hh mm" m means minutes, but in "hh dd mm" the d
        // in between makes it the month.
        if (token == QLatin1Char('M') && lastLetter == QLatin1Char('H'))
            token = QLatin1Char('N');
        // Set for every letter, marks included, so an m after "am/pm" is a month again.
        lastLetter = token;

        if (token == QLatin1Char('A')) {
            const int length = amPmLength(pattern, i);
            // An 'a' that starts no mark is copied as one character, and it still counts as a
            // letter for lastLetter.
            if (length == 0) {
                out += c;
                ++i;
            } else {
                out += amPmText(pattern, i, length, time.hour() >= 12);
                i += length;
            }
            continue;
        }

        // Any run length is accepted and only picks a form: "yyy" prints four digits and "mmmmm"
        // the long month name.
        const int count = runLength(pattern, i);
        switch (token.unicode()) {
        case 'Y':
            out += count <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
            break;
        case 'M':
            if (count == 1)
                out += QString::number(date.month());
            else if (count == 2)
                out += padded(date.month(), 2);
            else if (count == 3)
                out += QLatin1String(kShortMonthNames[date.month() - 1]);
            else
                out += QLatin1String(kLongMonthNames[date.month() - 1]);
            break;
        case 'D':
            if (count == 1)
                out += QString::number(date.day());
            else if (count == 2)
                out += padded(date.day(), 2);
            else if (count == 3)
                out += QLatin1String(kShortDayNames[date.dayOfWeek() - 1]);
            else
                out += QLatin1String(kLongDayNames[date.dayOfWeek() - 1]);
            break;
        case 'H': {
            int hour = time.hour();
            // The look-ahead starts after the whole run. On the 12-hour clock hours 0 and 12 both
            // print as 12, so 00:30 with "h:nn am/pm" is "12:30 am".
            if (hourUsesTwelveHourClock(pattern, i + count)) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += count == 1 ? QString::number(hour) : padded(hour, 2);
            break;
        }
        case 'N':
            out += count == 1 ? QString::number(time.minute()) : padded(time.minute(), 2);
            break;
        case 'S':
            out += count == 1 ? QString::number(time.second()) : padded(time.second(), 2);
            break;
        case 'Z':
            // Two or more z give three digits: "zz" at 7 ms prints "007".
            out += count == 1 ? QString::number(time.msec()) : padded(time.msec(), 3);
            break;
        default:
            // Letters with no meaning in the pattern language are copied as the run written.
            out += pattern.mid(i, count);
            break;
        }
        i += count;
    }
    return out;
}

QString FormatDateTime(const QString& pattern, const QDate& date)
{
    // Midnight on the given day; a null date becomes ZeroDate.
    return FormatDateTime(pattern, QDateTime(date.isValid() ? date : ZeroDate(), QTime(0, 0)));
}

QString DateToStr(const QDate& date)
{
    return FormatDateTime(FormatSettings::shortDateFormat(), date);
}

QString TimeToStr(const QTime& time)
{
    // ZeroDate only completes the QDateTime; the long time format reads just the time.
    return FormatDateTime(FormatSettings::longTimeFormat(),
                          QDateTime(ZeroDate(), time.isValid() ? time : QTime(0, 0)));
}

QString DateTimeToStr(const QDateTime& when)
{
    return FormatDateTime(
        FormatSettings::shortDateFormat() + QLatin1Char(' ') + FormatSettings::longTimeFormat(), when);
}

namespace {

class DateScanner {
public:
    // Holds a reference, so the scanned text must outlive the scanner, as it does for the local in
    // TryStrToDate.
    explicit DateScanner(const QString& text) : text_(text) {}

    void skipBlanks()
    {
        // Only the space character is skipped, not tabs.
        while (pos_ < text_.size() && text_[pos_] == QLatin1Char(' '))
            ++pos_;
    }
    bool number(int maxDigits, int& value, int& digits)
    {
        skipBlanks();
        value = 0;
        digits = 0;
        while (pos_ < text_.size() && text_[pos_] >= QLatin1Char('0') && text_[pos_] <= QLatin1Char('9')) {
            // More digits than allowed fail at once: "123" as a day fails rather than reading 12.
            if (++digits > maxDigits)
                return false;
            value = value * 10 + (text_[pos_].unicode() - '0');
            ++pos_;
        }
        // A part with no digits fails; a sign or a letter is never consumed.
        return digits > 0;
    }
    bool separator(QChar sep)
    {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == sep) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool atEnd()
    {
        skipBlanks();
        return pos_ == text_.size();
    }

private:
    const QString& text_;
    int pos_ = 0;
};

enum class DateOrder { DMY, MDY, YMD };

DateOrder shortDateOrder()
{
    // The first d, m or y in the short date format, in either case, fixes the order; a format with
    // none of them reads day first.
    for (const QChar c : FormatSettings::shortDateFormat()) {
        const QChar lower = c.toLower();
        if (lower == QLatin1Char('d'))
            return DateOrder::DMY;
        if (lower == QLatin1Char('m'))
            return DateOrder::MDY;
        if (lower == QLatin1Char('y'))
            return DateOrder::YMD;
    }
    return DateOrder::DMY;
}

int fullYear(int year, int digits)
{
    // A year written with three or more digits is taken as it stands.
    if (digits > 2)
        return year;
    // In 2026 the window starts at 1976, so "30" gives 1930, which is below the window and becomes
    // 2030, while "80" gives 1980.
    const int windowStart = QDate::currentDate().year() - 50;
    int full = windowStart / 100 * 100 + year;
    if (full < windowStart)
        full += 100;
    return full;
}

} // namespace

bool TryStrToDate(const QString& text, QDate& date)
{
    const DateOrder order = shortDateOrder();
    const QChar sep = FormatSettings::dateSeparator();
    // Only the year-first order puts the year in part 0; the day-first and month-first orders both
    // end with it.
    const int yearAt = order == DateOrder::YMD ? 0 : 2;
    int values[3];
    int digits[3];
    DateScanner scan(text);
    for (int part = 0; part < 3; ++part) {
        if (part > 0 && !scan.separator(sep))
            return false;
        // Each part is limited separately, four digits for the year and two for the others, so
        // "1/2/26" and "01/02/2026" both read.
        if (!scan.number(part == yearAt ? 4 : 2, values[part], digits[part]))
            return false;
    }
    // Any trailing text other than blanks rejects the whole date.
    if (!scan.atEnd())
        return false;

    const int year = fullYear(values[yearAt], digits[yearAt]);
    int month = 0;
    int day = 0;
    switch (order) {
    case DateOrder::DMY:
        day = values[0];
        month = values[1];
        break;
    case DateOrder::MDY:
        month = values[0];
        day = values[1];
        break;
    case DateOrder::YMD:
        month = values[1];
        day = values[2];
        break;
    }
    // QDate::isValid rejects impossible days such as 31/02, and year 0 is refused separately. On
    // failure date keeps its old value.
    if (year < 1 || !QDate::isValid(year, month, day))
        return false;
    date = QDate(year, month, day);
    return true;
}

QDate StrToDate(const QString& text)
{
    QDate date;
    if (!TryStrToDate(text, date))
        throw ConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return date;
}
