/*
 * Computes powers as exp(e × ln|b|), with fixed answers for a zero exponent and a zero base. For a
 * negative base, the sign comes from the rounded exponent. TrySignedPower reports overflow and NaN
 * as false; SignedPower turns both into 0.
 */
#include "common/SignedPower.h"

#include <cmath>

namespace {

// Halves go to the even neighbour, whatever rounding mode the process runs in.
bool RoundsToOdd(double exponent)
{
    double whole = std::floor(exponent);
    const double fraction = exponent - whole;
    // Half-to-even by hand: 2.5 keeps 2 and 3.5 moves from 3 to 4, so both count as even, while
    // 1.4 stays 1 and counts as odd.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return std::fmod(whole, 2.0) != 0.0;
}

} // namespace

bool TrySignedPower(double base, double exponent, double& result)
{
    // The exponent is tested before the base, so 0 to the power 0 gives 1.
    if (exponent == 0.0) {
        result = 1.0;
        return true;
    }
    if (base == 0.0) {
        result = 0.0;
        return true;
    }
    double power = 0.0;
    if (base > 0.0)
        power = std::exp(exponent * std::log(base));
    else if (base < 0.0) {
        power = std::exp(exponent * std::log(-base));
        // An infinite exponent is not rounded: -2 to the power infinity stays a positive infinity
        // and fails below.
        if (std::isfinite(exponent) && RoundsToOdd(exponent))
            power = -power;
    } else
        power = base; // not a number
    if (!std::isfinite(power))
        return false;
    result = power;
    return true;
}

double SignedPower(double base, double exponent)
{
    double result = 0.0;
    return TrySignedPower(base, exponent, result) ? result : 0.0;
}
