/*
 * Puts fetched rows in the order the engine's ORDER BY would give them, working from copies of the
 * engine's own values. readRow copies each term's type code and its integer, real, or text/blob
 * bytes into the arena, as one fixed array per row. compareRows compares two rows term by term,
 * first by storage rank and then by value or collation. apply keeps the rows as they are if they
 * are already in order; otherwise it sorts row numbers by a 64-bit prefix of the first term, with
 * compareRows settling ties, and moves the rows once. readRow, and append for later batches, must
 * cover every row in arrival order before apply runs.
 */
#include "platform/data/OrderBySort.h"

#include "platform/data/ParallelWork.h"
#include "platform/data/PrefixSort.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <numeric>
#include <sqlite3.h>
#include <stdexcept>

namespace {

template <typename T> int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A whole number against a real one, exactly: the real is not rounded to a
// whole number nor the whole number to a real before they are compared.
int compareWholeToReal(qint64 whole, double real)
{
    // Reals at or beyond the qint64 range lie past every whole number; both bounds are 2^63, which
    // a double holds exactly.
    if (real < -9223372036854775808.0)
        return 1;
    if (real >= 9223372036854775808.0)
        return -1;
    // Truncation is toward zero. For whole 4 and real 3.5, truncated is 3, so the result is 1. For
    // whole 3 and real 3.5, the two are equal after truncation, so the exact comparison 3.0 < 3.5
    // gives -1.
    const auto truncated = static_cast<qint64>(real);
    if (whole != truncated)
        return whole < truncated ? -1 : 1;
    return threeWay(static_cast<double>(whole), real);
}

int compareBytes(const unsigned char* a, quint32 na, const unsigned char* b, quint32 nb)
{
    const quint32 n = std::min(na, nb);
    const int c = n == 0 ? 0 : std::memcmp(a, b, n);
    return c != 0 ? (c < 0 ? -1 : 1) : threeWay(na, nb);
}

unsigned char lowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// As the engine's NOCASE: byte by byte with ASCII letters folded to lower
// case, stopping at a NUL byte of the first text, then the shorter first.
int compareNoCase(const unsigned char* a, quint32 na, const unsigned char* b, quint32 nb)
{
    const quint32 n = std::min(na, nb);
    for (quint32 i = 0; i < n; ++i) {
        const int ca = lowerAscii(a[i]);
        const int cb = lowerAscii(b[i]);
        // If both texts hold a NUL at the same place, they match up to it, and the loop stops with
        // only their byte counts left to decide.
        if (a[i] == 0 || ca != cb) {
            if (ca != cb)
                return ca < cb ? -1 : 1;
            break;
        }
    }
    return threeWay(na, nb);
}

quint32 trimmedSize(const unsigned char* text, quint32 size)
{
    // RTRIM ignores trailing spaces only, so "ab  " and "ab" compare equal.
    while (size > 0 && text[size - 1] == ' ')
        --size;
    return size;
}

int rank(int storage)
{
    // Integers and reals share one rank so they compare by value; any other type code counts as a
    // blob.
    switch (storage) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return 1;
    case SQLITE_TEXT:
        return 2;
    default:
        return 3;
    }
}

} // namespace

// Any name besides these three gives no collation, and OrderByInMemory then sends the text
// unchanged.
std::optional<Collation> CollationNamed(const QString& name)
{
    if (name.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) == 0)
        return Collation::Binary;
    if (name.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0)
        return Collation::NoCase;
    if (name.compare(QLatin1String("RTRIM"), Qt::CaseInsensitive) == 0)
        return Collation::RTrim;
    return std::nullopt;
}

void OrderBySort::readRow(sqlite3_stmt* stmt)
{
    // Each row's values lie in the arena, so a large result never copies
    // them into a vector growing to its size.
    Value* values = bytes_.allocateArray<Value>(terms_.size());
    rowValues_.push_back(values);
    for (const Term& term : terms_) {
        // The arena memory is raw, so each Value is constructed in place; Value() zeroes whole and
        // size, and a NULL stays in that state.
        Value& value = *new (values++) Value();
        // The type is read before any value call, because the text or blob calls can convert the
        // value the engine holds.
        value.storage = quint8(sqlite3_column_type(stmt, term.column));
        switch (value.storage) {
        case SQLITE_INTEGER:
            value.whole = sqlite3_column_int64(stmt, term.column);
            break;
        case SQLITE_FLOAT:
            value.number = sqlite3_column_double(stmt, term.column);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void* data = value.storage == SQLITE_TEXT ? sqlite3_column_text(stmt, term.column)
                                                            : sqlite3_column_blob(stmt, term.column);
            value.size = quint32(sqlite3_column_bytes(stmt, term.column));
            // An empty text or blob copies nothing; every comparison is bounded by size, so its
            // pointer is never read.
            if (value.size > 0) {
                auto* copy = bytes_.allocateArray<unsigned char>(value.size);
                std::memcpy(copy, data, value.size);
                value.bytes = copy;
            }
            break;
        }
        default:
            break;
        }
    }
}

void OrderBySort::append(OrderBySort&& other)
{
    rowValues_.insert(rowValues_.end(), other.rowValues_.begin(), other.rowValues_.end());
    // The other's arena blocks move here, so the value pointers just appended stay valid.
    bytes_.adopt(std::move(other.bytes_));
    other.rowValues_.clear();
}

int OrderBySort::compareRows(std::size_t a, std::size_t b) const
{
    const std::size_t width = terms_.size();
    for (std::size_t t = 0; t < width; ++t) {
        const Value& va = rowValues_[a][t];
        const Value& vb = rowValues_[b][t];
        int c = threeWay(rank(va.storage), rank(vb.storage));
        if (c == 0) {
            switch (va.storage) {
            case SQLITE_NULL:
                break;
            case SQLITE_INTEGER:
                // An integer against a real goes through the exact mixed comparison instead of
                // converting the integer to double.
                c = vb.storage == SQLITE_INTEGER ? threeWay(va.whole, vb.whole)
                                                 : compareWholeToReal(va.whole, vb.number);
                break;
            case SQLITE_FLOAT:
                c = vb.storage == SQLITE_FLOAT ? threeWay(va.number, vb.number)
                                               : -compareWholeToReal(vb.whole, va.number);
                break;
            case SQLITE_TEXT:
                switch (terms_[t].collation) {
                case Collation::Binary:
                    c = compareBytes(va.bytes, va.size, vb.bytes, vb.size);
                    break;
                case Collation::NoCase:
                    c = compareNoCase(va.bytes, va.size, vb.bytes, vb.size);
                    break;
                case Collation::RTrim:
                    c = compareBytes(va.bytes, trimmedSize(va.bytes, va.size), vb.bytes,
                                     trimmedSize(vb.bytes, vb.size));
                    break;
                }
                break;
            default:
                c = compareBytes(va.bytes, va.size, vb.bytes, vb.size);
                break;
            }
        }
        if (c != 0)
            return terms_[t].descending ? -c : c;
    }
    return 0;
}

std::uint64_t OrderBySort::prefixOf(std::size_t row) const
{
    // The rank, then the number or the first seven bytes as the collation
    // compares them; reversed for DESC.
    const Term& term = terms_.front();
    const Value& value = rowValues_[row][0];
    // Ranks 0 to 3 fit in the top three bits; the 56 bits of seven text bytes sit below them.
    // Under NOCASE, "Ab" becomes the bytes 'a','b' followed by five zeros.
    std::uint64_t prefix = std::uint64_t(rank(value.storage)) << 61;
    switch (value.storage) {
    case SQLITE_INTEGER:
        prefix |= NumberPrefix(double(value.whole));
        break;
    case SQLITE_FLOAT:
        prefix |= NumberPrefix(value.number);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const bool text = value.storage == SQLITE_TEXT;
        const quint32 size =
            text && term.collation == Collation::RTrim ? trimmedSize(value.bytes, value.size) : value.size;
        std::uint64_t first = 0;
        bool stopped = false;
        for (quint32 i = 0; i < 7; ++i) {
            unsigned char c = i < size && !stopped ? value.bytes[i] : 0;
            if (text && term.collation == Collation::NoCase) {
                c = lowerAscii(c);
                stopped = stopped || c == 0; // NOCASE reads no further than a NUL
            }
            first = (first << 8) | c;
        }
        prefix |= first;
        break;
    }
    default:
        break;
    }
    // Inverting every bit reverses the prefix order for DESC; rows with equal prefixes are still
    // ordered by compareRows.
    return term.descending ? ~prefix : prefix;
}

void OrderBySort::apply(std::vector<StoredRow>& rows)
{
    // Each row must have exactly one readRow entry, matched by position.
    if (rows.size() != rowValues_.size())
        throw std::logic_error("OrderBySort: the rows are not the ones read");
    if (rows.size() < 2)
        return;
    const auto before = [this](std::uint32_t a, std::uint32_t b) {
        const int c = compareRows(a, b);
        // Rows equal in every term keep their arrival order, which makes the sort stable.
        return c != 0 ? c < 0 : a < b;
    };
    std::vector<std::uint32_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::uint32_t(0));
    // The start queries' order (by Ref) is mostly the order the rows were written in.
    if (std::is_sorted(order.begin(), order.end(), before))
        return;
    // The sort is spread over threads only when ThreadsFor finds the row count large enough.
    order = SortByPrefix(
        rows.size(), [this](std::uint32_t r) { return prefixOf(r); }, before, ThreadsFor(rows.size()));
    PlaceStoredRows(rows, order, true);
}
