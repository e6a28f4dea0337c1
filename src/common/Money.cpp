/*
 * Rounds amounts to whole cents and writes them through FloatToStrF, as field text and as grid
 * currency text.
 */
#include "common/Money.h"

#include <cmath>

#include "common/NumberText.h"

double RoundCents(double amount)
{
    if (amount > 0)
        return std::trunc(amount * 100 + 0.5) / 100;
    if (amount < 0)
        return std::trunc(amount * 100 - 0.5) / 100;
    // Zero comes back as 0, and so does NaN, since it fails both comparisons.
    return 0;
}

QString MoneyText(double amount)
{
    return FloatToStrF(amount, FloatFormat::Fixed, 11, 2);
}

QString CurrencyText(double amount)
{
    return FloatToStrF(amount, FloatFormat::Currency, 15, 2);
}
