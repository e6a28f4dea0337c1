#include "platform/data/IndexFieldOrder.h"

#include "platform/data/ParallelWork.h"
#include "platform/data/PrefixSort.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>

namespace {

// A held value reduced to what its place in the order depends on, read once
// per value: a sort compares each value some twenty times.
// Trivial, so that the keys of a large sort are written once, by the
// threads reading them, and not cleared first; SortKey{} is a null.
struct SortKey {
    const void* ref; // the text's characters, or the blob's bytes
    union {
        qint64 whole;   // whole numbers, dates as day numbers
        double number;  // floating numbers
        qsizetype size; // the text's length, the blob's size
    };
    quint8 rank; // null, number, date, text, blob
    bool isDouble;
};

enum Rank : quint8 { Null, Number, Day, Text, Blob };

SortKey wholeKey(Rank rank, qint64 whole)
{
    SortKey key{};
    key.rank = rank;
    key.whole = whole;
    return key;
}

SortKey doubleKey(double number)
{
    SortKey key{};
    key.rank = Number;
    key.isDouble = true;
    key.number = number;
    return key;
}

SortKey spanKey(Rank rank, const void* data, qsizetype size)
{
    SortKey key{};
    key.rank = rank;
    key.ref = data;
    key.size = size;
    return key;
}

// A text held in another form (a variant of some other type) is converted
// into `holder`, which must outlive the key (moving it keeps its characters).
SortKey keyOf(const QVariant& value, QString& holder)
{
    // Held values are never null pointers, so an invalid variant is the only null.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return SortKey{};
    case QMetaType::Int:
        return wholeKey(Number, *static_cast<const int*>(value.constData()));
    case QMetaType::LongLong:
        return wholeKey(Number, *static_cast<const qlonglong*>(value.constData()));
    case QMetaType::Double:
        return doubleKey(*static_cast<const double*>(value.constData()));
    case QMetaType::QDate:
        return wholeKey(Day, static_cast<const QDate*>(value.constData())->toJulianDay());
    case QMetaType::QByteArray: {
        const auto* bytes = static_cast<const QByteArray*>(value.constData());
        return spanKey(Blob, bytes->constData(), bytes->size());
    }
    case QMetaType::QString: {
        const auto* text = static_cast<const QString*>(value.constData());
        return spanKey(Text, text->constData(), text->size());
    }
    default:
        holder = value.toString();
        return spanKey(Text, holder.constData(), holder.size());
    }
}

SortKey keyOf(const StoredCell& cell, QString& holder)
{
    switch (cell.kind) {
    case CellKind::Null:
        break;
    case CellKind::Int:
    case CellKind::LongLong:
        return wholeKey(Number, cell.whole);
    case CellKind::Double:
        return doubleKey(cell.number);
    case CellKind::Date:
        return wholeKey(Day, cell.whole);
    case CellKind::Text:
        return spanKey(Text, cell.text, qsizetype(cell.size));
    case CellKind::Blob:
        return spanKey(Blob, cell.bytes, qsizetype(cell.size));
    case CellKind::Boxed:
        return keyOf(*cell.boxed, holder);
    }
    return SortKey{};
}

char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

template <typename T> int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// As the engine's NOCASE collation: ASCII letters without case, the rest by code.
int compareNoCase(const char16_t* pa, qsizetype na, const char16_t* pb, qsizetype nb)
{
    if (pa == pb && na == nb)
        return 0; // one shared text (see TextInterner)
    const qsizetype n = std::min(na, nb);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = foldAscii(pa[i]);
        const char16_t cb = foldAscii(pb[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return threeWay(na, nb);
}

int compareBlobs(const SortKey& a, const SortKey& b)
{
    const std::size_t n = std::size_t(std::min(a.size, b.size));
    const int c = n == 0 ? 0 : std::memcmp(a.ref, b.ref, n);
    return c != 0 ? (c < 0 ? -1 : 1) : threeWay(a.size, b.size);
}

int compareKeys(const SortKey& a, const SortKey& b)
{
    if (a.rank != b.rank)
        return a.rank < b.rank ? -1 : 1;
    switch (a.rank) {
    case Null:
        return 0;
    case Number:
        if (!a.isDouble && !b.isDouble)
            return threeWay(a.whole, b.whole);
        return threeWay(a.isDouble ? a.number : double(a.whole), b.isDouble ? b.number : double(b.whole));
    case Day:
        return threeWay(a.whole, b.whole);
    case Text:
        return compareNoCase(static_cast<const char16_t*>(a.ref), a.size, static_cast<const char16_t*>(b.ref),
                             b.size);
    default:
        return compareBlobs(a, b);
    }
}

// Where the key stands in 64 bits, for SortByPrefix: the rank, then the
// number, the day or the first three characters folded as compareNoCase
// folds them.
std::uint64_t prefixOf(const SortKey& key)
{
    const std::uint64_t rank = std::uint64_t(key.rank) << 61;
    switch (key.rank) {
    case Number:
        return rank | NumberPrefix(key.isDouble ? key.number : double(key.whole));
    case Day:
        // Days beyond the years any book holds share the two ends.
        return rank |
               std::uint64_t(std::clamp(key.whole, -(qint64(1) << 40), qint64(1) << 40) + (qint64(1) << 40));
    case Text: {
        const auto* chars = static_cast<const char16_t*>(key.ref);
        std::uint64_t first = 0;
        for (qsizetype i = 0; i < 3; ++i)
            first = (first << 16) | (i < key.size ? foldAscii(chars[i]) : 0u);
        return rank | first;
    }
    default:
        return rank;
    }
}

} // namespace

int CompareValues(const QVariant& a, const QVariant& b)
{
    QString heldA, heldB;
    return compareKeys(keyOf(a, heldA), keyOf(b, heldB));
}

bool IndexFieldOrder::less(const StoredRow& a, const StoredRow& b) const
{
    for (int field : fields_) {
        QString heldA, heldB;
        const int c = compareKeys(keyOf(a.cells[field], heldA), keyOf(b.cells[field], heldB));
        if (c != 0)
            return c < 0;
    }
    return a.seq < b.seq;
}

void IndexFieldOrder::sort(std::vector<StoredRow>& rows) const
{
    if (rows.size() < 2)
        return;
    // Rows are often in this order already: fetched by these fields (the
    // SQL's ORDER BY, done as the engine does it), or a page asking for the
    // order it holds. That shows on the cells, row after row, before a single
    // key is read, and then the one order is enough.
    if (std::is_sorted(rows.begin(), rows.end(),
                       [this](const StoredRow& a, const StoredRow& b) { return less(a, b); }))
        return;
    // The keys of every row are read once, row by row; the sort then moves
    // row numbers, and the rows themselves move once at the end. Without
    // fields the rows go back to the order they arrived in.
    const std::size_t width = fields_.size();
    const std::size_t n = rows.size();
    const std::size_t threads = ThreadsFor(n);
    const auto keys = std::make_unique_for_overwrite<SortKey[]>(n * width);
    std::vector<quint64> seqs(n);
    std::vector<std::vector<QString>> spills(threads); // texts converted for a key, kept while it is
    RunRangesOnThreads(n, threads, [&](std::size_t k, std::size_t begin, std::size_t end) {
        for (std::size_t r = begin; r < end; ++r) {
            for (std::size_t f = 0; f < width; ++f) {
                QString held;
                keys[r * width + f] = keyOf(rows[r].cells[fields_[f]], held);
                if (!held.isNull())
                    spills[k].push_back(std::move(held));
            }
            seqs[r] = rows[r].seq;
        }
    });
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        const SortKey* ka = keys.get() + a * width;
        const SortKey* kb = keys.get() + b * width;
        for (std::size_t f = 0; f < width; ++f) {
            const int c = compareKeys(ka[f], kb[f]);
            if (c != 0)
                return c < 0;
        }
        return seqs[a] < seqs[b];
    };
    // Or they are in this order as they arrived, the SQL's (the Ref the start
    // queries are read by and a page reads the last Ref by), when they stand
    // in another now.
    std::vector<std::uint32_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::uint32_t(0));
    const auto byArrival = [&](std::uint32_t a, std::uint32_t b) { return seqs[a] < seqs[b]; };
    const bool inArrivalOrder = std::is_sorted(order.begin(), order.end(), byArrival);
    if (!inArrivalOrder)
        std::sort(order.begin(), order.end(), byArrival);
    if (inArrivalOrder || !std::is_sorted(order.begin(), order.end(), before))
        order = SortByPrefix(
            n, [&](std::uint32_t r) { return prefixOf(keys[r * width]); }, before, threads);
    PlaceStoredRows(rows, order, false);
}

std::size_t IndexFieldOrder::placeOf(const std::vector<StoredRow>& rows, const StoredRow& row) const
{
    const auto at = std::lower_bound(rows.begin(), rows.end(), row,
                                     [this](const StoredRow& a, const StoredRow& b) { return less(a, b); });
    return std::size_t(at - rows.begin());
}
