/*
 * Adapts a Dataset to the report's data source: its cursor is walked with controls disabled
 * between beginWalk and endWalk, and places are dataset bookmarks. An inactive dataset reads as
 * empty: at end, no records, null values.
 */
#include "platform/report/prepare/DatasetReportSource.h"

#include "platform/data/Dataset.h"
#include "platform/report/ReportError.h"

void DatasetReportSource::beginWalk()
{
    dataset_.DisableControls();
}

void DatasetReportSource::endWalk()
{
    dataset_.EnableControls();
}

void DatasetReportSource::first()
{
    dataset_.First();
}

void DatasetReportSource::next()
{
    dataset_.Next();
}

bool DatasetReportSource::eof() const
{
    // An inactive dataset counts as at its end, so a walk over it stops at once.
    return !dataset_.active() || dataset_.Eof();
}

int DatasetReportSource::recordCount() const
{
    return dataset_.active() ? dataset_.RecordCount() : 0;
}

QVariant DatasetReportSource::fieldValue(const QString& field) const
{
    if (!dataset_.active())
        return {};
    const std::optional<Field> found = dataset_.FindField(field);
    if (!found)
        throw ReportError(QStringLiteral("Field \"%1\" not found.").arg(field));
    // A null field comes back as an invalid QVariant, not as its type's default value.
    return found->IsNull() ? QVariant() : found->AsVariant();
}

QStringList DatasetReportSource::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < dataset_.FieldCount(); ++i)
        names << dataset_.fieldDef(i).name;
    return names;
}

ReportDataSource::Place DatasetReportSource::place() const
{
    return dataset_.Bookmark();
}

void DatasetReportSource::returnTo(const Place& place)
{
    // Nothing is done for an empty place, an inactive dataset, or a cursor already at the place.
    if (place && dataset_.active() && dataset_.Bookmark() != place)
        dataset_.GotoBookmark(*place);
}
