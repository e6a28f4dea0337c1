#pragma once

#include <QString>

#include "platform/data/DataLink.h"

// The link of a control that shows one field of a data set's current row.
// The field is looked up by name at each notice, so the control follows the
// data set through closing and opening again; every notice that can change
// what the field holds for the current row ends in refreshField.
class FieldDataLink : public DataLink {
public:
    void setFieldName(const QString& name);
    const QString& fieldName() const { return fieldName_; }

protected:
    // The field's position in the open data set; -1 when there is no data
    // set, it is closed or it has no such field.
    int field() const;
    // Show the field again. newRow: the row (or the field) is another one, or
    // the data set was read again, so anything typed for the old one is void;
    // false: only the value of the current row's field changed.
    virtual void refreshField(bool newRow) = 0;

private:
    void datasetChanged() final;
    void recordChanged(int fieldIndex) final;
    void scrolled() final;

    QString fieldName_;
};
