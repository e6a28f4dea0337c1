/*
 * Turns data set notices into refreshField calls. A change of data set, field name or row passes
 * true; a change to one field's value passes false.
 */
#include "platform/ui/db/FieldDataLink.h"

#include "platform/data/Dataset.h"

void FieldDataLink::setFieldName(const QString& name)
{
    fieldName_ = name;
    refreshField(true);
}

int FieldDataLink::field() const
{
    const Dataset* ds = dataset();
    return ds && ds->active() ? ds->fieldIndex(fieldName_) : -1;
}

void FieldDataLink::datasetChanged()
{
    refreshField(true);
}

void FieldDataLink::recordChanged(int fieldIndex)
{
    // -1 stands for the whole record, so it always refreshes; a change to any other field is
    // ignored.
    if (fieldIndex < 0 || fieldIndex == field())
        refreshField(false);
}

void FieldDataLink::scrolled()
{
    refreshField(true);
}
