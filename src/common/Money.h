#pragma once

#include <QString>

// Amounts rounded to whole cents, halves away from zero:
// Int(x * 100 + 0.5) / 100 above zero, Int(x * 100 - 0.5) / 100 below,
// where Int drops the fraction.
double RoundCents(double amount);

// The text a computed amount is written into its field with: fixed point,
// exactly two decimals, at most 11 significant digits ("1234.50").
QString MoneyText(double amount);

// How the grids show a money field: "$1,234.50", "-$1,234.50".
QString CurrencyText(double amount);
