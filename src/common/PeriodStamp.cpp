/*
 * Derives the Period and Year texts of a row from its date, the months per period and the
 * fiscal-year setting.
 */
#include "common/PeriodStamp.h"

namespace {
QString twoDigits(int value)
{
    // `% 100` keeps the last two digits only, so after 2099 the next year 100 becomes "00".
    return QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0'));
}
} // namespace

std::optional<PeriodStamp> PeriodStamp::forDate(const QDate& date, const QString& periodMonths,
                                                const QString& fiscalYr)
{
    if (!date.isValid() || date.year() < 2002 || date.year() > 2099)
        return std::nullopt;
    const int yy = date.year() - 2000;
    const int month = date.month();
    const QString cur = twoDigits(yy);

    PeriodStamp stamp;
    if (periodMonths == QLatin1String("1")) {
        stamp.period = cur + twoDigits(month);
        stamp.year = QString::number(date.year());
        return stamp;
    }
    const int monthsPerPeriod = periodMonths == QLatin1String("6") ? 6 : 3;
    // Periods count from 1: with quarters, August gives (8 - 1) / 3 + 1 = 3, so August 2016 is
    // "1603".
    stamp.period = cur + twoDigits((month - 1) / monthsPerPeriod + 1);
    if (fiscalYr == QLatin1String("Fin"))
        stamp.year = month <= 6 ? twoDigits(yy - 1) + cur : cur + twoDigits(yy + 1);
    else
        stamp.year = QString::number(date.year());
    return stamp;
}
