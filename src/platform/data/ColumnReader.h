#pragma once

#include <vector>

#include "platform/data/FieldType.h"
#include "platform/data/RowStore.h"
#include "platform/data/TextInterner.h"

struct sqlite3_stmt;

// Puts the value of one column of the statement's current row into the cell,
// in the form a data set holds for a field of this type (see FieldValue.h). A
// value whose stored form does not fit the type is kept as the engine gives
// it. Short texts of string fields go through the column's interner.
void ReadColumnCell(sqlite3_stmt* stmt, int column, FieldType type, TextInterner& texts, RowStore& rows,
                    StoredCell& cell);

// The type an expression column (one without a declared type) takes from the
// storage class of a value of it.
FieldType TypeOfStoredValue(sqlite3_stmt* stmt, int column);

// Reads whole rows of a statement, each column as ReadColumnCell does with
// the column's type (from the list, which may still change before the first
// row), each string column through an interner of its own.
class RowReader {
public:
    explicit RowReader(const std::vector<FieldType>& types) : types_(types), texts_(types.size()) {}
    void read(sqlite3_stmt* stmt, RowStore& rows, StoredCell* cells)
    {
        for (std::size_t c = 0; c < types_.size(); ++c)
            ReadColumnCell(stmt, int(c), types_[c], texts_[c], rows, cells[c]);
    }

private:
    const std::vector<FieldType>& types_;
    std::vector<TextInterner> texts_;
};
