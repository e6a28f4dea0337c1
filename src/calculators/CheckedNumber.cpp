/*
 * Turns input texts and computed values into finite numbers, throwing CalcFailure at an unparsable
 * text, an infinite or NaN value, or a power SignedPower cannot give.
 */
#include "calculators/CheckedNumber.h"

#include <cmath>

#include "calculators/CalcFailure.h"
#include "common/NumberText.h"
#include "common/SignedPower.h"

double CalcNumber(const QString& text)
{
    double value = 0.0;
    if (!TryStrToFloat(text, value))
        throw CalcFailure();
    return Checked(value);
}

double Checked(double value)
{
    if (!std::isfinite(value))
        throw CalcFailure();
    return value;
}

double CheckedPower(double base, double exponent)
{
    double result = 0.0;
    if (!TrySignedPower(Checked(base), Checked(exponent), result))
        throw CalcFailure();
    return result;
}
