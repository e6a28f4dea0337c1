#pragma once

#include "calculators/CalcInputs.h"
#include "calculators/Figures.h"

// The formulas of the annuity and investment windows. With the rate per
// period i = rate / (100 f), the number of payments n = f x term (not
// necessarily whole) and g = (1 + i)^n:
namespace AnnuityFormulas {

// Future value of a payment made at the end of every period:
// FV = (g - 1) / i x PMT.
Figures Rising(const CalcInputs& inputs);
// The payment at the end of every period that grows to a future value:
// PMT = i x FV / (g - 1).
Figures Sinking(const CalcInputs& inputs);
// Compound growth of a principal: A = P x g.
Figures Investing(const CalcInputs& inputs);

} // namespace AnnuityFormulas
