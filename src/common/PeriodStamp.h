#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The Period and Year an expense or income row is stamped with, from its date
// and the settings PeriodMonths ("1", "3" or "6") and FiscalYr ("Cal" for
// calendar years, "Fin" for years running July to June). Period is the
// two-digit year and the period's number ("1603": the third quarter of 2016);
// Year is the four-digit year, or for a financial year its two two-digit
// years ("1617").
struct PeriodStamp {
    QString period;
    QString year;

    // No stamp for a null date, for dates in 2000 and 2001, and for dates
    // outside 2002 to 2099, where two-digit years no longer tell the years
    // apart. A PeriodMonths other than "1" or "6" counts as "3", and a FiscalYr
    // other than "Fin" as "Cal" (the settings' defaults). The financial year
    // from July 2099 is "9900", so Year never grows past four characters.
    static std::optional<PeriodStamp> forDate(const QDate& date, const QString& periodMonths,
                                              const QString& fiscalYr);
};
