/*
 * Turns the borrowing window's inputs into its results and into the values its straight-line
 * listing needs. Compute takes the repayment and the payment count from LoanFormula, adds
 * LoanFormula's results, and keeps the share and the rounded line count. Lines then prints one
 * balance line per repayment from those kept values.
 */
#include "calculators/BorrowingRun.h"

#include <cmath>

#include "calculators/CheckedNumber.h"
#include "calculators/LoanFormula.h"

BorrowingRun BorrowingRun::Compute(const CalcInputs& inputs)
{
    BorrowingRun run;
    run.figures.run([&] {
        const double principal = CalcNumber(inputs.amount);
        const double rate = CalcNumber(inputs.rate);
        const double term = CalcNumber(inputs.term);
        const LoanFormula loan = LoanFormula::Compute(principal, rate, term, inputs.perYear);
        loan.addResults(run.figures);
        const double n = loan.count;
        // The repayment less its average interest, (n x repayment - P) / n, reduces to P / n; for
        // P 12,000 and n 12 the share is 1,000.
        const double share = Checked(loan.repayment - (n * loan.repayment - principal) / n);
        run.repayment = loan.repayment;
        run.principal = principal;
        run.share = share;
        // For example, 12.5 gives 13 lines.
        run.lines = std::round(n); // halves away from zero
    });
    return run;
}

QStringList BorrowingsListing::Lines(double principal, double share, double lines, bool* cut)
{
    // A line count below 1, including the 0 left by a failed run, still gives one line; int()
    // drops any fraction.
    const double wanted = std::max(1.0, lines);
    const int count = wanted > MaxLines ? MaxLines : int(wanted);
    if (cut)
        *cut = wanted > MaxLines;
    const FigureFormat money = FigureFormat::Money(15, 2);
    QStringList out;
    out.reserve(count);
    const QString gap(9, QLatin1Char(' '));
    for (int k = 1; k <= count; ++k)
        out << QString::number(k).rightJustified(5) + gap + money.text(principal - k * share);
    return out;
}
