#pragma once

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

#include "records/ledgers/ExpenseTotals.h"
#include "records/ledgers/IncomeTotals.h"

// The arithmetic of the taxation breakdown window, apart from its boxes: the
// column totals of both ledgers split into the business share the user gives
// for each column (deductible for an expense column, taxable for an income
// column), with the sums, the two balances and the heading. It reads only
// the totals of the last two "Sum"s, never the rows, so an edited percentage
// costs seventeen multiplications.
class TaxationBreakdown {
public:
    // One breakdown row: a column's total, its percentage and the amount,
    // total x percentage / 100.
    struct Row {
        const char* key;    // the percentage's settings key
        bool zeroWhenEmpty; // an empty percentage gives the amount "0", not an empty text
    };
    static constexpr int ExpenseRows = 10;
    static constexpr int IncomeRows = 7;
    static constexpr int AllRows = ExpenseRows + IncomeRows;
    // The ten expense rows (Office, Other, Phone, F1 ... F7), then the seven
    // income rows (Interest, Sales, F1 ... F5).
    static std::span<const Row> Rows();

    // The page selections the heading names.
    struct Selection {
        QString expendSel, expendFilter, incomeSel, incomeFilter;
    };
    struct Inputs {
        ExpenseTotals expenses;
        IncomeTotals income;
        QStringList percentages; // the 17 percentage texts, in Rows() order
        Selection selection;
    };
    // What one computation gives, each as the text the window shows. A text
    // left unset was not reached: its box keeps what it showed.
    using Text = std::optional<QString>;
    struct Outcome {
        QString heading;
        std::array<Text, AllRows> totals;  // each row's column total, in Rows() order
        std::array<Text, AllRows> amounts; // each row's deductible or taxable amount
        // Under each side: its row count, the sum of its columns and the sum of its amounts.
        Text expenseCount, expenseTotal, deductible;
        Text incomeCount, incomeTotal, taxable;
        Text expenseBank, incomeBank;
        // Income less expenses, and the tax paid on expenses less the tax owed on income.
        Text balance, gstBal;
        QColor balanceColour; // set with balance
        QColor gstBalColour;  // set with gstBal
    };

    // Computes the whole window into `out`: the expense side first, then the
    // income side, the banked totals and the balances. A percentage that is
    // neither empty nor a number raises ConvertError when its row is reached;
    // `out` then holds what came before that row, and nothing after it.
    static void Compute(const Inputs& in, Outcome& out);

    // "Taxation Breakdown for " and the Income selector, followed by its filter
    // text when both pages stand on the same selector text with the same filter
    // text and that filter is not the tag "y". The selectors are compared by
    // text: their lists differ from the fifth item on.
    static QString Heading(const Selection& selection);

    // A percentage text that converts back when it is read: empty, or a number.
    static bool Readable(const QString& percentage);
    // The stored percentage of `key` when it is readable, else the key's default.
    static QString StoredPercentage(const QMap<QString, QString>& stored, const QString& key);
};
