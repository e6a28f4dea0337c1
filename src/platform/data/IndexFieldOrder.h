#pragma once

#include <vector>

#include <QVariant>

#include "platform/data/RowStore.h"

// Orders values as the client index does: null first, then numbers by value,
// dates by day, texts as the engine's NOCASE collation does (ASCII letters
// without case, everything else by code), blobs by their bytes.
int CompareValues(const QVariant& a, const QVariant& b);

// The order of a data set's rows by its index fields, ties broken by arrival.
class IndexFieldOrder {
public:
    IndexFieldOrder() = default;
    explicit IndexFieldOrder(std::vector<int> fieldIndexes) : fields_(std::move(fieldIndexes)) {}

    bool less(const StoredRow& a, const StoredRow& b) const;
    bool empty() const { return fields_.empty(); }
    const std::vector<int>& fields() const { return fields_; }

    // Sorts the rows, keeping ties in arrival order.
    void sort(std::vector<StoredRow>& rows) const;
    // Where a row belongs among rows already in this order.
    std::size_t placeOf(const std::vector<StoredRow>& rows, const StoredRow& row) const;

private:
    std::vector<int> fields_;
};
