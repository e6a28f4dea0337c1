/*
 * Turns one column of the current SQLite row into a StoredCell. The field's declared type picks a
 * typed form when the stored value fits it; a value that does not fit, such as text in an integer
 * field, is kept in its own storage class through storeAsGiven. String-field texts go through the
 * TextInterner; other texts and blobs go to RowStore.
 */
#include "platform/data/ColumnReader.h"

#include <QDate>
#include <limits>
#include <sqlite3.h>

#include "platform/data/RowStore.h"
#include "platform/data/TextInterner.h"

namespace {

int digit(char c)
{
    return (c >= '0' && c <= '9') ? c - '0' : -1;
}

// "YYYY-MM-DD", optionally followed by " HH:MM:SS" or "THH:MM:SS", which is dropped.
QDate isoDate(const char* text, int size)
{
    // Rejects the text before reading any digit when it is shorter than 10 characters, has a
    // character other than space or T after the day, or lacks a dash at index 4 or 7.
    if (size < 10 || (size > 10 && text[10] != ' ' && text[10] != 'T') || text[4] != '-' || text[7] != '-')
        return {};
    int y = 0;
    for (int i = 0; i < 4; ++i) {
        const int d = digit(text[i]);
        if (d < 0)
            return {};
        y = y * 10 + d;
    }
    const int m1 = digit(text[5]), m2 = digit(text[6]), d1 = digit(text[8]), d2 = digit(text[9]);
    if (m1 < 0 || m2 < 0 || d1 < 0 || d2 < 0)
        return {};
    // QDate gives an invalid date for a month of 13 or day 31 of a 30-day month, and the caller
    // then keeps the text as given.
    return QDate(y, m1 * 10 + m2, d1 * 10 + d2);
}

void storeAsGiven(sqlite3_stmt* stmt, int column, int storage, RowStore& rows, StoredCell& cell)
{
    switch (storage) {
    case SQLITE_INTEGER:
        cell.kind = CellKind::LongLong;
        cell.whole = sqlite3_column_int64(stmt, column);
        return;
    case SQLITE_FLOAT:
        cell.kind = CellKind::Double;
        cell.number = sqlite3_column_double(stmt, column);
        return;
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(stmt, column);
        rows.setBlob(cell, data, sqlite3_column_bytes(stmt, column));
        return;
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        rows.setText(cell, text, sqlite3_column_bytes(stmt, column));
        return;
    }
    }
}

} // namespace

void ReadColumnCell(sqlite3_stmt* stmt, int column, FieldType type, TextInterner& texts, RowStore& rows,
                    StoredCell& cell)
{
    const int storage = sqlite3_column_type(stmt, column);
    // A NULL value gives a default StoredCell, whatever the field type.
    if (storage == SQLITE_NULL) {
        cell = StoredCell();
        return;
    }
    switch (type) {
    case FieldType::ftString:
        if (storage == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            cell.kind = CellKind::Text;
            // The interner returns the text pointer and writes its length into cell.size.
            cell.text = texts.text(text, sqlite3_column_bytes(stmt, column), rows, cell.size);
            return;
        }
        break;
    case FieldType::ftInteger:
        if (storage == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(stmt, column);
            // An integer outside int's range falls to storeAsGiven, which keeps it whole as a
            // LongLong instead of cutting it down.
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                cell.kind = CellKind::Int;
                cell.whole = value;
                return;
            }
        }
        break;
    case FieldType::ftFloat:
    case FieldType::ftCurrency:
        // Integer storage is accepted for float and currency fields and read as a double.
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
            cell.kind = CellKind::Double;
            cell.number = sqlite3_column_double(stmt, column);
            return;
        }
        break;
    case FieldType::ftDate:
        if (storage == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            const QDate date = isoDate(text, sqlite3_column_bytes(stmt, column));
            if (date.isValid()) {
                cell.kind = CellKind::Date;
                // A date is kept as its Julian day number in whole.
                cell.whole = date.toJulianDay();
                return;
            }
        }
        break;
    // Memo and blob fields always fall through to storeAsGiven, whatever their storage class.
    case FieldType::ftWideMemo: // a memo's text, and a blob's bytes, as given
    case FieldType::ftBlob:
        break;
    }
    storeAsGiven(stmt, column, storage, rows, cell);
}

// Infers a field type from this row's storage class only; both text and NULL map to ftWideMemo.
FieldType TypeOfStoredValue(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return FieldType::ftInteger;
    case SQLITE_FLOAT:
        return FieldType::ftFloat;
    case SQLITE_BLOB:
        return FieldType::ftBlob;
    default:
        return FieldType::ftWideMemo;
    }
}
