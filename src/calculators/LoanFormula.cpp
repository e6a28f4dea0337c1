/*
 * Computes a reducing-balance loan's rate per period, repayment count and repayment, then writes
 * six figures from them.
 */
#include "calculators/LoanFormula.h"

#include "calculators/CheckedNumber.h"

LoanFormula LoanFormula::Compute(double principal, double yearlyRate, double term, double perYear)
{
    LoanFormula loan;
    loan.principal = principal;
    loan.term = term;
    // Example: 10,000 at 12 % a year, monthly for 1 year, gives i = 0.01, n = 12 and a repayment
    // near 888.49. A zero rate makes 0 / 0 and a zero term makes i / 0, and both fail Checked.
    loan.rate = Checked(yearlyRate / (100.0 * perYear));
    loan.count = Checked(perYear * term);
    loan.repayment =
        Checked(loan.rate / Checked(1.0 - CheckedPower(1.0 + loan.rate, -loan.count)) * principal);
    return loan;
}

void LoanFormula::addResults(Figures& figures) const
{
    const double total = count * repayment;
    const double interest = total - principal;
    figures.add("EdPays", count, FigureFormat::Number(14, 2));
    figures.add("EdR", repayment, FigureFormat::Money(14, 2));
    figures.add("EdInt", interest, FigureFormat::Money(11, 2));
    figures.add("EdAI", interest / count, FigureFormat::Money(11, 2));
    figures.add("EdAAI", interest / term, FigureFormat::Money(11, 2));
    figures.add("EdTot", total, FigureFormat::Money(14, 2));
}
