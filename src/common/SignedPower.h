#pragma once

// Base raised to a real exponent, with fixed answers where exp(e * ln b)
// has none:
//   exponent 0 gives 1 (also for base 0); base 0 gives 0 (also for a
//   negative exponent); a negative base gives the power of its magnitude,
//   negated when the exponent rounded to the nearest whole number (halves to
//   the even one) is odd, so a fractional exponent is no error.
// SignedPower answers 0 for a power that overflows or is not a number.
double SignedPower(double base, double exponent);

// The same power, false when it overflows or is not a number: the
// calculators stop their run there instead of going on with 0.
bool TrySignedPower(double base, double exponent, double& result);
