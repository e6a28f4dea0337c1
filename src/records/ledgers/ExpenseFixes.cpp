/*
 * Two bulk corrections of the expense dataset, both run through BulkEdit.
 */
#include "records/ledgers/ExpenseFixes.h"

#include "platform/data/Dataset.h"
#include "records/ledgers/LedgerTools.h"
#include "records/ledgers/SummaryCheck.h"
#include "records/pagekit/BulkEdit.h"

void ExpenseFixes::BlankZeroAmounts(Dataset& expend)
{
    // Uses the same column list that the summary check uses for expense amounts.
    LedgerTools::BlankZeroAmounts(expend, SummaryCheck::ExpenseColumns);
}

void ExpenseFixes::RenameRepairsCategory(Dataset& expend)
{
    BulkEdit::Run(expend, [](Dataset& row) {
        Field cat = row.FieldByName(QStringLiteral("Cat"));
        // An exact match only: "r&m" or "R&M " stay as they are.
        if (cat.AsString() != QLatin1String("R&M"))
            return;
        row.Edit();
        cat.setAsString(QStringLiteral("RM"));
        row.Post();
    });
}
