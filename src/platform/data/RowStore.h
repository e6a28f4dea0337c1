#pragma once

#include <QVariant>
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data/BlockArena.h"

// How a held value is kept (see FieldValue.h for the values a data set holds).
enum class CellKind : quint8 { Null, Int, LongLong, Double, Date, Text, Blob, Boxed };

// One held value in sixteen bytes: numbers and dates in place, the characters
// of a text and the bytes of a blob in the rows' arena, any other value boxed.
struct StoredCell {
    union {
        qint64 whole = 0;      // Int, LongLong; the day number of a Date
        double number;         // Double
        const char16_t* text;  // Text (null for a null text)
        const char* bytes;     // Blob (null for a null blob)
        const QVariant* boxed; // Boxed
    };
    quint32 size = 0; // characters of a text, bytes of a blob
    CellKind kind = CellKind::Null;
};

// The value a cell holds, as the data set hands it out.
QVariant CellValue(const StoredCell& cell);

// One row a data set holds: its cells in field order, and the order in which
// it arrived (fetched or posted), which breaks ties of the client index.
struct StoredRow {
    StoredCell* cells = nullptr;
    quint64 seq = 0;
};

// Moves the rows into the order given by their positions (`order[i]` is the
// row that goes to place i), all at once. With `renumber` the arrival
// numbers stay in their places, so they count the rows in the new order.
inline void PlaceStoredRows(std::vector<StoredRow>& rows, const std::vector<std::uint32_t>& order,
                            bool renumber)
{
    std::vector<StoredRow> placed;
    placed.reserve(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        placed.push_back({rows[order[i]].cells, renumber ? rows[i].seq : rows[order[i]].seq});
    rows.swap(placed);
}

// The rows of a data set's result, in the data set's current order. A large
// result is a handful of memory blocks rather than a few allocations per
// value, so fetching, sorting and dropping it stays quick: cells and texts
// live in one arena for as long as the rows do (a row removed or rewritten
// leaves its old cells there until the rows go).
class RowStore {
public:
    RowStore() = default;
    explicit RowStore(int columns) : columns_(columns) {}
    // Rows that fill the blocks of an arena an earlier result gave up.
    RowStore(int columns, BlockArena recycled) : columns_(columns), arena_(std::move(recycled))
    {
        arena_.recycle();
    }
    RowStore(RowStore&&) noexcept = default;
    RowStore& operator=(RowStore&&) noexcept = default;

    // Ends the rows and gives their arena's blocks for the next ones.
    BlockArena releaseArena() &&
    {
        rows_.clear();
        boxed_.clear();
        return std::move(arena_);
    }

    int columns() const { return columns_; }
    // Changes whenever a row may have changed, come or gone, or moved (also
    // through order()); never the same for two states of any rows.
    quint64 version() const { return version_; }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const StoredRow& operator[](std::size_t row) const { return rows_[row]; }
    // The rows in order, for sorting and placing them; the cells stay put.
    std::vector<StoredRow>& order()
    {
        touch();
        return rows_;
    }
    const std::vector<StoredRow>& order() const { return rows_; }

    // Adds the other's rows after these, in their order, cells and all
    // (the same columns); the other is left empty.
    void append(RowStore&& other);

    // A row of nulls at that position (the end: size()).
    StoredRow& insert(std::size_t at, quint64 seq);
    void erase(std::size_t at);

    QVariant value(std::size_t row, int field) const { return CellValue(rows_[row].cells[field]); }

    // Filling cells (the fetch): texts from the engine's UTF-8 and blobs are
    // copied into the arena; copyText gives the characters for a Text cell.
    const char16_t* copyText(const char* utf8, int bytes, quint32& characters);
    void setText(StoredCell& cell, const char* utf8, int bytes);
    void setBlob(StoredCell& cell, const void* data, int bytes);
    void setValue(StoredCell& cell, const QVariant& value);

private:
    void touch();
    const char16_t* copyChars(const char16_t* chars, std::size_t count);

    int columns_ = 0;
    quint64 version_ = 0;
    std::vector<StoredRow> rows_;
    BlockArena arena_;
    std::vector<std::unique_ptr<QVariant>> boxed_;
};
