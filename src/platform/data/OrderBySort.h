#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "platform/data/BlockArena.h"
#include "platform/data/RowStore.h"

struct sqlite3_stmt;

// The engine's built-in text collations.
enum class Collation { Binary, NoCase, RTrim };

// The collation a name stands for (compared without case); none for any
// other, whose order only the engine knows.
std::optional<Collation> CollationNamed(const QString& name);

// Puts fetched rows in the order an ORDER BY over columns gives them in the
// engine, from the values the engine held: NULL first, then numbers (whole
// and real compared by value, exactly), then texts by the collation over
// their UTF-8 bytes, then blobs by their bytes; DESC reverses a term (so
// NULLs come last); rows equal in every term stay in the order they came,
// which is rowid order when the statement asked for that.
class OrderBySort {
public:
    struct Term {
        int column = 0; // in the statement's result
        Collation collation = Collation::Binary;
        bool descending = false;
    };

    explicit OrderBySort(std::vector<Term> terms) : terms_(std::move(terms)) {}
    OrderBySort(OrderBySort&&) noexcept = default;
    OrderBySort& operator=(OrderBySort&&) noexcept = default;

    // Keeps the terms' values of the statement's current row. Call it for
    // every row, in the order they come, before the row's values are read
    // any other way (reading a number as text would change what the engine
    // holds).
    void readRow(sqlite3_stmt* stmt);
    // Takes the other's rows as read after these (the same terms); the other
    // is left empty.
    void append(OrderBySort&& other);
    const std::vector<Term>& terms() const { return terms_; }
    // Orders the rows, one for each readRow, held in the order they came, and
    // hands their arrival numbers out again in the new order: a tie met later
    // (in the client index) then falls back to this order, as it would had
    // the engine sorted them.
    void apply(std::vector<StoredRow>& rows);

private:
    struct Value {
        union {
            qint64 whole = 0;
            double number;
            const unsigned char* bytes;
        };
        quint32 size = 0;
        quint8 storage = 0; // the engine's type code
    };
    int compareRows(std::size_t a, std::size_t b) const;
    std::uint64_t prefixOf(std::size_t row) const;

    std::vector<Term> terms_;
    std::vector<const Value*> rowValues_; // each row's, a value for each term
    BlockArena bytes_;
};
