#pragma once

#include "calculators/Figures.h"

// A loan repaid in equal instalments with interest charged on the reducing
// balance: the repayment PMT = i / (1 - (1 + i)^-n) x P for the rate per
// period i and n repayments, and the totals and averages that follow. Both
// loan windows write these results alike.
struct LoanFormula {
    double principal = 0;
    double term = 0;    // years
    double rate = 0;    // per period
    double count = 0;   // repayments, not necessarily whole
    double repayment = 0;

    // Computes the repayment (CalcFailure for a zero rate or term, or an overflow).
    static LoanFormula Compute(double principal, double yearlyRate, double term, double perYear);

    // EdPays, EdR, EdInt, EdAI, EdAAI, EdTot, in that order.
    void addResults(Figures& figures) const;
};
