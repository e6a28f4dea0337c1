/*
 * Copies a name-to-value map into the current row, with one FieldByName per key.
 */
#include "records/pagekit/RowValues.h"

#include "platform/data/Dataset.h"

void RowValues::Fill(Dataset& rows, const QVariantMap& values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        rows.FieldByName(it.key()).setValue(it.value());
}
