#include "records/ledgers/SummaryCheck.h"

#include <cmath>
#include <vector>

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

// Where the columns and Bank stand in the data set. A "Sum" checks every row
// it leaves, a hundred thousand of them, so the positions are found by name
// once and then only confirmed: the field at a kept position must still
// carry the name found there, or they are looked up again.
class ColumnPositions {
public:
    const std::vector<Field>& of(Dataset& dataset, const QStringList& columns)
    {
        if (!holds(dataset, columns)) {
            dataset_ = &dataset;
            columns_ = &columns;
            fields_.clear();
            names_.clear();
            for (const QString& column : columns)
                add(dataset.FieldByName(column));
            add(dataset.FieldByName(QStringLiteral("Bank")));
        }
        return fields_;
    }

private:
    void add(const Field& field)
    {
        fields_.push_back(field);
        names_ << field.FieldName();
    }

    bool holds(const Dataset& dataset, const QStringList& columns) const
    {
        if (dataset_ != &dataset || columns_ != &columns || !dataset.active())
            return false;
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const int index = fields_[i].Index();
            if (index >= dataset.FieldCount() || dataset.fieldDef(index).name != names_[qsizetype(i)])
                return false;
        }
        return true;
    }

    const Dataset* dataset_ = nullptr;
    const QStringList* columns_ = nullptr;
    std::vector<Field> fields_; // the columns, then Bank
    QStringList names_;
};

} // namespace

bool SummaryCheck::IsBalanced(Dataset& dataset, const QStringList& columns)
{
    static ColumnPositions positions;
    const std::vector<Field>& fields = positions.of(dataset, columns);
    double sum = 0;
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        sum += fields[i].AsFloat();
    const Field& bank = fields.back();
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
