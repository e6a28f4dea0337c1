#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Date and time text in the pattern language the program's formats are
// written in (FormatSettings):
//   d dd ddd dddd       day, two-digit day, "Mon", "Monday"
//   m mm mmm mmmm       month, two-digit month, "Dec", "December"
//                       (m or mm right after h or hh means minutes)
//   yy yyyy             two- or four-digit year
//   h hh n nn s ss      hours, minutes, seconds, without or with a leading zero
//   z zzz               milliseconds
//   am/pm a/p ampm      12-hour clock for the hours before it, and its mark
//   /  :                the date and time separators of FormatSettings
//   '...' "..."         literal text
// Every other character is copied as it stands. Names are English.

// The day an empty date stands for: 30/12/1899. A null QDate or QDateTime
// prints as this day (at midnight).
QDate ZeroDate();

QString FormatDateTime(const QString& pattern, const QDateTime& when);
QString FormatDateTime(const QString& pattern, const QDate& date);

// In the short date format, such as 14/12/2026.
QString DateToStr(const QDate& date);
// In the long time format, such as 09:05:31.
QString TimeToStr(const QTime& time);
// The date, one blank and the time: 14/12/2026 09:05:31.
QString DateTimeToStr(const QDateTime& when);

// Reads a date typed in the order of the short date format: day, month and
// year (or month, day, year) separated by the date separator, blanks allowed
// around each part. Day and month take one or two digits; the year takes up to
// four, and a year of one or two digits falls in the hundred years that start
// fifty years before the current one. Raises ConvertError
// "'<text>' is not a valid date" for anything else.
QDate StrToDate(const QString& text);
bool TryStrToDate(const QString& text, QDate& date);
