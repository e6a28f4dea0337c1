#pragma once

#include <QString>

// The numbers a calculator run reads and makes, each checked before it is
// used, because C++ arithmetic does not stop on a division by zero or an
// overflow: a run must fail at its first bad value instead of showing NAN or
// INF. Each raises CalcFailure.

// An input text as a number: blanks around it allowed; "%", "$", thousands
// separators and anything read as infinite (1E400) are no number.
double CalcNumber(const QString& text);

// The value when it is a finite number.
double Checked(double value);

// Base to the exponent by SignedPower's rules, failing where it would answer 0
// for an overflow or a result that is no number.
double CheckedPower(double base, double exponent);
