#pragma once

#include "platform/data/FieldType.h"

struct sqlite3_stmt;
struct HeldCell;
class HeldRows;
class TextInterner;

// Puts the value of one column of the statement's current row into the cell,
// in the form a data set holds for a field of this type (see FieldValue.h). A
// value whose stored form does not fit the type is kept as the engine gives
// it. Short texts of string fields go through the column's interner.
void ReadColumnCell(sqlite3_stmt* stmt, int column, FieldType type, TextInterner& texts, HeldRows& rows,
                    HeldCell& cell);

// The type an expression column (one without a declared type) takes from the
// storage class of a value of it.
FieldType TypeOfStoredValue(sqlite3_stmt* stmt, int column);
