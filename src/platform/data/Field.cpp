/*
 * Turns a field handle into calls on its Dataset. The name, type and size come from the field's
 * FieldDef after checkField. Reads convert the current row's value through the FieldValue
 * functions, and each setter converts to the field's type before Dataset::setValue. AsFloat alone
 * reads a stored cell directly when one is available.
 */
#include "platform/data/Field.h"

#include "platform/data/Dataset.h"
#include "platform/data/FieldValue.h"

const QString& Field::FieldName() const
{
    dataset_->checkField(index_);
    return dataset_->fieldDef(index_).name;
}

FieldType Field::DataType() const
{
    dataset_->checkField(index_);
    return dataset_->fieldDef(index_).type.type;
}

int Field::Size() const
{
    dataset_->checkField(index_);
    return dataset_->fieldDef(index_).type.size;
}

QString Field::AsString() const
{
    const QVariant& v = dataset_->value(index_);
    return ValueAsString(v, dataset_->fieldDef(index_));
}

double Field::AsFloat() const
{
    // Read for every row a "Sum" or a walk's summary check passes: a held
    // number is read in place, without making a variant of it.
    const StoredCell* cell = dataset_->currentCell(index_);
    // Numbers and nulls are read straight from the cell. Text, dates and other kinds, or a missing
    // cell, take the variant path below.
    if (cell) {
        switch (cell->kind) {
        case CellKind::Double:
            return cell->number;
        // Null gives 0, as ValueAsFloat does for a null value.
        case CellKind::Null: // an empty amount, as many are
            return 0.0;
        case CellKind::Int:
        case CellKind::LongLong:
            return double(cell->whole);
        default:
            break;
        }
    }
    const QVariant& v = dataset_->value(index_);
    return ValueAsFloat(v, dataset_->fieldDef(index_));
}

int Field::AsInteger() const
{
    const QVariant& v = dataset_->value(index_);
    return ValueAsInteger(v, dataset_->fieldDef(index_));
}

QDate Field::AsDate() const
{
    const QVariant& v = dataset_->value(index_);
    return ValueAsDate(v, dataset_->fieldDef(index_));
}

QVariant Field::AsVariant() const
{
    return dataset_->value(index_);
}

bool Field::IsNull() const
{
    const QVariant& v = dataset_->value(index_);
    // An invalid variant and a null one both count as null.
    return !v.isValid() || v.isNull();
}

QString Field::DisplayText() const
{
    const QVariant& v = dataset_->value(index_);
    return ValueDisplayText(v, dataset_->fieldDef(index_));
}

void Field::setAsString(const QString& text)
{
    dataset_->checkField(index_);
    // Conversion happens before setValue, so a text that does not convert throws and the field
    // keeps its value.
    dataset_->setValue(index_, ValueFromString(text, dataset_->fieldDef(index_)));
}

void Field::setAsFloat(double value)
{
    dataset_->checkField(index_);
    dataset_->setValue(index_, ValueFromFloat(value, dataset_->fieldDef(index_)));
}

void Field::setAsInteger(int value)
{
    dataset_->checkField(index_);
    dataset_->setValue(index_, ValueFromInteger(value, dataset_->fieldDef(index_)));
}

void Field::setAsDate(const QDate& date)
{
    dataset_->checkField(index_);
    dataset_->setValue(index_, ValueFromDate(date, dataset_->fieldDef(index_)));
}

void Field::setValue(const QVariant& value)
{
    dataset_->checkField(index_);
    dataset_->setValue(index_, ValueFromVariant(value, dataset_->fieldDef(index_)));
}

void Field::Clear()
{
    // Stores a null variant directly, with no conversion and no checkField of its own.
    dataset_->setValue(index_, QVariant());
}
