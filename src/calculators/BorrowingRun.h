#pragma once

#include <QStringList>

#include "calculators/CalcInputs.h"
#include "calculators/Figures.h"

// One run of the borrowing window: its results, and what it keeps for the
// straight-line listing: the repayment, the principal, the share S = P / n
// each repayment takes off the balance, and the number of lines N (n rounded,
// halves away from zero). The kept values stay 0 when the run fails first.
struct BorrowingRun {
    Figures figures;
    double repayment = 0;
    double principal = 0;
    double share = 0;
    double lines = 0;

    static BorrowingRun Compute(const CalcInputs& inputs);
};

// The straight-line listing: line k = 1 .. N (at least one) with k right-
// aligned in five characters, nine blanks and the balance P - k x S as money.
// The listing stops at MaxLines; `cut` tells whether it did.
class BorrowingsListing {
public:
    static constexpr int MaxLines = 40000;
    static QStringList Lines(double principal, double share, double lines, bool* cut = nullptr);
};
