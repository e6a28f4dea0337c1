/*
 * Holds a row's pending values in vectors sized by begin, with the list of fields set, so clear
 * and applyTo visit only those fields and not the whole row.
 */
#include "platform/data/PendingEdit.h"

#include "platform/data/RowStore.h"

void PendingEdit::begin(int fields)
{
    clear();
    values_.resize(std::size_t(fields));
    isSet_.assign(std::size_t(fields), 0);
}

void PendingEdit::clear()
{
    for (int field : fieldsSet_) {
        values_[std::size_t(field)] = QVariant();
        isSet_[std::size_t(field)] = 0;
    }
    fieldsSet_.clear();
}

void PendingEdit::set(int field, QVariant value)
{
    const auto f = std::size_t(field);
    // Setting a field twice keeps its first place in fieldsSet_ and only replaces the value.
    if (!isSet_[f]) {
        isSet_[f] = 1;
        fieldsSet_.push_back(field);
    }
    values_[f] = std::move(value);
}

QVariant PendingEdit::valueOver(const RowStore& rows, std::size_t row, int field) const
{
    return isSet(field) ? values_[std::size_t(field)] : rows.value(row, field);
}

void PendingEdit::applyTo(RowStore& rows, std::size_t row) const
{
    StoredCell* cells = rows[row].cells;
    for (int field : fieldsSet_)
        rows.setValue(cells[field], values_[std::size_t(field)]);
}
