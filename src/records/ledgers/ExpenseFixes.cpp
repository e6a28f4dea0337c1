#include "records/ledgers/ExpenseFixes.h"

#include <QStringList>

#include "platform/data/Dataset.h"
#include "records/page/BulkEdit.h"

void ExpenseFixes::BlankZeroAmounts(Dataset& expend)
{
    static const QStringList amounts = {"Tax", "Office", "Other", "Phone", "F1", "F2",
                                        "F3",  "F4",     "F5",    "F6",    "F7"};
    BulkEdit::Run(expend, [](Dataset& row) {
        for (const QString& name : amounts) {
            Field field = row.FieldByName(name);
            if (field.AsString().isEmpty() || field.AsFloat() != 0)
                continue;
            if (row.state() == DatasetState::Browse)
                row.Edit();
            field.Clear();
        }
        if (row.state() == DatasetState::Edit)
            row.Post();
    });
}

void ExpenseFixes::RenameRepairsCategory(Dataset& expend)
{
    BulkEdit::Run(expend, [](Dataset& row) {
        Field cat = row.FieldByName(QStringLiteral("Cat"));
        if (cat.AsString() != QLatin1String("R&M"))
            return;
        row.Edit();
        cat.setAsString(QStringLiteral("RM"));
        row.Post();
    });
}
