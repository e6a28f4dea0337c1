#pragma once

#include <QVariant>
#include <vector>

class RowStore;

// The values set on a data set's current row since Edit, Append or Insert.
// Only the fields set are kept; every other field reads the row as held, so
// an edit that changes one field of a wide row copies nothing of the rest
// (a walk marking a hundred thousand rows would otherwise copy each of them
// in and out again).
class PendingEdit {
public:
    // Starts an edit of a row of that many fields, nothing set.
    void begin(int fields);
    // Drops the values set.
    void clear();

    bool isSet(int field) const { return std::size_t(field) < isSet_.size() && isSet_[std::size_t(field)]; }
    // The fields set, in the order first set.
    const std::vector<int>& fieldsSet() const { return fieldsSet_; }
    void set(int field, QVariant value);
    // The field's value: the one set, else the one the row holds.
    QVariant valueOver(const RowStore& rows, std::size_t row, int field) const;
    // Writes the values set into the held row.
    void applyTo(RowStore& rows, std::size_t row) const;

private:
    std::vector<QVariant> values_;
    std::vector<char> isSet_;
    std::vector<int> fieldsSet_;
};
