#include "records/ledgers/SummaryCheck.h"

#include <cmath>

#include "common/Dialogs.h"
#include "platform/data/Dataset.h"

const QStringList SummaryCheck::ExpenseColumns = {"Office", "Other", "Phone", "F1", "F2", "F3",
                                                  "F4",     "F5",    "F6",    "F7", "Tax"};
const QStringList SummaryCheck::IncomeColumns = {"Interest", "Sales", "F1", "F2", "F3", "F4", "F5", "Tax"};

const QString SummaryCheck::ExpenseWarning = QStringLiteral(
    "Expense Summary (Banked) amount did not equate with sum of expense columns. on the last record.\r\n\r\n"
    "THE RECORD MUST BE CORRECTED or the program may function incorrectly.\r\n\r\n"
    "After editing a record, click either the \"Copy\", \"Add\" or \"Split\" button.");
const QString SummaryCheck::IncomeWarning = QStringLiteral(
    "Income Summary amount did not equate with sum of income columns on the last record.\r\n\r\n"
    "THE RECORD MUST BE CORRECTED or the program may function incorrectly.\r\n\r\n"
    "After editing the record, click one of the \"Copy\", \"Add\", \"Split\" or \"With-Held\" buttons.");

namespace {

// Int(x * 100 + 0.5) / 100 with Int dropping the fraction toward zero, the
// same formula on both sides and for negative values too.
double Cents(double amount)
{
    return std::trunc(amount * 100 + 0.5) / 100;
}

} // namespace

bool SummaryCheck::IsBalanced(Dataset& dataset, const QStringList& columns)
{
    double sum = 0;
    for (const QString& column : columns)
        sum += dataset.FieldByName(column).AsFloat();
    const Field bank = dataset.FieldByName(QStringLiteral("Bank"));
    const double s = Cents(sum);
    return Cents(bank.AsFloat()) == s && s != 0 && !bank.IsNull();
}

void SummaryCheck::CheckRowLeft(Dataset& dataset, const QStringList& columns, const QString& warning,
                                Dialogs& dialogs)
{
    if (dataset.state() == DatasetState::Edit)
        dataset.Post();
    if (dataset.Eof() || dataset.IsEmpty())
        return;
    if (!IsBalanced(dataset, columns))
        dialogs.MessageDlg(warning, MsgType::Warning, mbOK);
}
