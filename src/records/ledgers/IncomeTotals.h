#pragma once

#include <QColor>
#include <QString>
#include <array>

class Dataset;
struct ExpenseTotals;

// The column totals of the rows the Income page held when its "Sum" last
// ran; all zero until then.
struct IncomeTotals {
    double Count = 0;
    double Tax = 0;
    double Bank = 0;
    double Interest = 0;
    double Sales = 0;
    double F1 = 0;
    double F2 = 0;
    double F3 = 0;
    double F4 = 0;
    double F5 = 0;
    double Total = 0; // the amount columns, without Tax and Bank

    // As ExpenseTotals::Recompute, over the Income query.
    static void Recompute(Dataset& income, IncomeTotals& held);

    // Income less expenses, and tax paid on expenses less tax owed on income,
    // both against the expense totals as their own "Sum" last left them.
    double Balance(const ExpenseTotals& expenses) const;
    double GSTBal(const ExpenseTotals& expenses) const;
    // Blue when the balance is 0 or more at whole cents, red below.
    static QColor BalanceColour(double balance);

    // What the Income footer shows of the totals: the count, each total as
    // money, and the two balances against the expense totals.
    struct Texts {
        QString count, tax, bank, interest, sales;
        std::array<QString, 5> f; // F1 ... F5
        QString total, balance, gstBal;
    };
    Texts FooterTexts(const ExpenseTotals& expenses) const;
};
