#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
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
    // One breakdown row: a column's total, its percentage and the amount.
    struct Row {
        const char* caption;    // the fixed caption; nullptr where the footer's column caption stands
        const char* totalBox;   // the column's total
        const char* percentBox; // the percentage the user edits
        const char* key;        // the percentage's settings key
        const char* amountBox;  // total x percentage / 100
        bool zeroWhenEmpty;     // an empty percentage shows "0" here, not an empty box
    };
    static constexpr int ExpenseRows = 10;
    static constexpr int IncomeRows = 7;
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
    // What one computation writes, in the order it writes it.
    struct Outcome {
        QString heading;
        QList<QPair<QString, QString>> texts; // box name and its new text
        QColor balanceColour;                 // set with Balance's text
        QColor gstBalColour;                  // set with GSTBal's text
    };

    // Computes the whole window into `out`. A percentage that is neither
    // empty nor a number raises ConvertError when its row is reached; `out`
    // then holds what was written before that row, and the boxes after it
    // keep their texts.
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
