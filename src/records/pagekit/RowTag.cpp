/*
 * Marks or unmarks the current row's Tag field, making each change in its own Edit and Post.
 */
#include "records/pagekit/RowTag.h"

#include "platform/data/Dataset.h"

namespace {

const QString kTag = QStringLiteral("Tag");

} // namespace

void RowTag::Mark(Dataset& row)
{
    row.Edit();
    row.FieldByName(kTag).setAsString(QStringLiteral("y"));
    row.Post();
}

void RowTag::Clear(Dataset& row)
{
    // An already empty Tag is left alone, so that row is neither edited nor posted.
    if (row.FieldByName(kTag).AsString().isEmpty())
        return;
    row.Edit();
    row.FieldByName(kTag).Clear();
    row.Post();
}
