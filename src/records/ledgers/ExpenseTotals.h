#pragma once

#include <QString>
#include <array>

class Dataset;

// The column totals of the rows the Expenses page held when its "Sum" last
// ran; all zero until then.
struct ExpenseTotals {
    double Count = 0;
    double Tax = 0;
    double Bank = 0;
    double Office = 0;
    double Other = 0;
    double Phone = 0;
    double F1 = 0;
    double F2 = 0;
    double F3 = 0;
    double F4 = 0;
    double F5 = 0;
    double F6 = 0;
    double F7 = 0;
    double Total = 0; // the amount columns, without Tax and Bank

    // Sums every row of the query into `held` (empty fields add 0). `held`
    // is emptied first and replaced only by a finished walk, so a walk that
    // throws leaves no partial sum behind; the error goes on to the caller.
    static void Recompute(Dataset& expend, ExpenseTotals& held);

    // What the Expenses footer shows of the totals: the count, and each
    // total as money.
    struct Texts {
        QString count, tax, bank, office, other, phone;
        std::array<QString, 7> f; // F1 ... F7
        QString total;
    };
    Texts FooterTexts() const;
};
