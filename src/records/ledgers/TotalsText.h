#pragma once

#include <QString>

// How the ledger footers write their totals.
namespace TotalsText {
// Fixed point without decimals, at most 7 significant digits.
QString Count(double count);
// The currency format with two decimals, at most 11 significant digits.
QString Money(double amount);
} // namespace TotalsText
