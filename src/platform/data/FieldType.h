#pragma once

#include <QString>

// The kind of value a field holds, decided by its column's declared type.
enum class FieldType {
    ftString,   // text of at most Size characters
    ftInteger,  // 32-bit whole number
    ftFloat,    // double-precision number
    ftCurrency, // a number shown in the currency format
    ftDate,     // calendar date, stored as ISO text "YYYY-MM-DD"
    ftWideMemo, // Unicode text of any length
    ftBlob,     // bytes of any length (pictures)
};

struct FieldTypeInfo {
    FieldType type = FieldType::ftWideMemo;
    int size = 0; // characters of an ftString; 0 for every other type

    bool operator==(const FieldTypeInfo&) const = default;
};

// The field type a declared column type presents:
//   VARCHAR(n), CHAR(n), TEXT(n), NVARCHAR(n)... -> ftString of n (20 without a width)
//   INTEGER, INT, SMALLINT                       -> ftInteger
//   FLOAT, DOUBLE, REAL                          -> ftFloat
//   MONEY, CURRENCY                              -> ftCurrency
//   DATE                                         -> ftDate
//   TEXT, MEMO, CLOB                             -> ftWideMemo
//   BLOB, IMAGE                                  -> ftBlob
// Anything else follows the engine's affinity rules (INT -> integer; CHAR,
// CLOB, TEXT -> long text; BLOB -> blob; REAL, FLOA, DOUB or other -> float).
// An empty declared type (an expression column) gives ftWideMemo; data sets
// type such columns from their values instead.
FieldTypeInfo FieldTypeOf(const QString& declaredType);

// "VARCHAR(30)", "INTEGER", ... for messages.
QString FieldTypeText(const FieldTypeInfo& info);
