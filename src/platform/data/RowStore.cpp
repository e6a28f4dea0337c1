/*
 * Fills and reads the compact cells of a RowStore. Texts (as UTF-16) and blobs are copied into the
 * store's arena, and other values are boxed in QVariants the store owns; CellValue turns a cell
 * back into a QVariant. Every change goes through touch, which takes a fresh version from one
 * counter shared by all stores.
 */
#include "platform/data/RowStore.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <atomic>
#include <cstring>

namespace {

// Where an empty (but not null) text or blob points.
const char16_t kNoChars[1] = {0};
// Empty texts and blobs point here rather than being null, since a null pointer marks a null
// value.
const char kNoBytes[1] = {0};

} // namespace

QVariant CellValue(const StoredCell& cell)
{
    switch (cell.kind) {
    case CellKind::Null:
        return {};
    case CellKind::Int:
        return QVariant(int(cell.whole));
    case CellKind::LongLong:
        return QVariant(qlonglong(cell.whole));
    case CellKind::Double:
        return QVariant(cell.number);
    case CellKind::Date:
        return QVariant(QDate::fromJulianDay(cell.whole));
    case CellKind::Text:
        return QVariant(QString(reinterpret_cast<const QChar*>(cell.text), qsizetype(cell.size)));
    case CellKind::Blob:
        return QVariant(QByteArray(cell.bytes, qsizetype(cell.size)));
    case CellKind::Boxed:
        return *cell.boxed;
    }
    return {};
}

void RowStore::touch()
{
    static std::atomic<quint64> versions{0};
    version_ = ++versions;
}

StoredRow& RowStore::insert(std::size_t at, quint64 seq)
{
    touch();
    StoredCell* cells = arena_.allocateArray<StoredCell>(std::size_t(columns_));
    for (int c = 0; c < columns_; ++c)
        new (cells + c) StoredCell();
    return *rows_.insert(rows_.begin() + std::ptrdiff_t(at), StoredRow{cells, seq});
}

void RowStore::append(RowStore&& other)
{
    touch();
    // The copied rows' cell pointers stay valid because the other's arena blocks and boxed values
    // move here with them.
    rows_.insert(rows_.end(), other.rows_.begin(), other.rows_.end());
    arena_.adopt(std::move(other.arena_));
    for (auto& boxed : other.boxed_)
        boxed_.push_back(std::move(boxed));
    other.rows_.clear();
    other.boxed_.clear();
}

void RowStore::erase(std::size_t at)
{
    touch();
    // Only the row entry goes; its cells and texts stay in the arena until the store releases it.
    rows_.erase(rows_.begin() + std::ptrdiff_t(at));
}

const char16_t* RowStore::copyChars(const char16_t* chars, std::size_t count)
{
    if (count == 0)
        return kNoChars;
    char16_t* copy = arena_.allocateArray<char16_t>(count);
    std::memcpy(copy, chars, count * sizeof(char16_t));
    return copy;
}

const char16_t* RowStore::copyText(const char* utf8, int bytes, quint32& characters)
{
    if (utf8 == nullptr) {
        characters = 0;
        return nullptr;
    }
    int ascii = 0;
    // Example: "abc" is three ASCII bytes, so it widens byte by byte into three chars without the
    // UTF-8 decoder.
    while (ascii < bytes && static_cast<unsigned char>(utf8[ascii]) < 0x80)
        ++ascii;
    if (ascii < bytes) {
        // Anything beyond plain ASCII is decoded as the rest of the program
        // decodes UTF-8, bad sequences included.
        const QString text = QString::fromUtf8(utf8, bytes);
        // characters counts the decoded text's UTF-16 units, which may be fewer than the bytes:
        // "é" is 2 bytes but 1 unit.
        characters = quint32(text.size());
        return copyChars(reinterpret_cast<const char16_t*>(text.constData()), std::size_t(text.size()));
    }
    characters = quint32(bytes);
    if (bytes == 0)
        return kNoChars;
    char16_t* chars = arena_.allocateArray<char16_t>(std::size_t(bytes));
    for (int i = 0; i < bytes; ++i)
        chars[i] = char16_t(static_cast<unsigned char>(utf8[i]));
    return chars;
}

void RowStore::setText(StoredCell& cell, const char* utf8, int bytes)
{
    cell.kind = CellKind::Text;
    cell.text = copyText(utf8, bytes, cell.size);
}

void RowStore::setBlob(StoredCell& cell, const void* data, int bytes)
{
    cell.kind = CellKind::Blob;
    // A null blob has size 0 and a null pointer; an empty one has size 0 and points at kNoBytes,
    // so the two stay apart.
    cell.size = quint32(data ? bytes : 0);
    if (data == nullptr) {
        cell.bytes = nullptr;
    } else if (bytes == 0) {
        cell.bytes = kNoBytes;
    } else {
        char* copy = arena_.allocateArray<char>(std::size_t(bytes));
        std::memcpy(copy, data, std::size_t(bytes));
        cell.bytes = copy;
    }
}

void RowStore::setValue(StoredCell& cell, const QVariant& value)
{
    touch();
    // The cell is reset first, so any kind not handled below starts from a null cell; an old text
    // or blob is left in the arena.
    cell = StoredCell();
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return;
    case QMetaType::Int:
        cell.kind = CellKind::Int;
        cell.whole = *static_cast<const int*>(value.constData());
        return;
    case QMetaType::LongLong:
        cell.kind = CellKind::LongLong;
        cell.whole = *static_cast<const qlonglong*>(value.constData());
        return;
    case QMetaType::Double:
        cell.kind = CellKind::Double;
        cell.number = *static_cast<const double*>(value.constData());
        return;
    case QMetaType::QDate: {
        const QDate date = *static_cast<const QDate*>(value.constData());
        if (date.isValid()) {
            cell.kind = CellKind::Date;
            cell.whole = date.toJulianDay();
            return;
        }
        // An invalid date falls through and is boxed rather than kept as a day number.
        break;
    }
    case QMetaType::QString: {
        const auto* text = static_cast<const QString*>(value.constData());
        cell.kind = CellKind::Text;
        cell.size = quint32(text->size());
        cell.text = text->isNull() ? nullptr
                                   : copyChars(reinterpret_cast<const char16_t*>(text->constData()),
                                               std::size_t(text->size()));
        return;
    }
    case QMetaType::QByteArray: {
        const auto* bytes = static_cast<const QByteArray*>(value.constData());
        setBlob(cell, bytes->isNull() ? nullptr : bytes->constData(), int(bytes->size()));
        return;
    }
    default:
        break;
    }
    // Other types, such as bool, are copied into a QVariant the store owns for as long as its
    // rows.
    boxed_.push_back(std::make_unique<QVariant>(value));
    cell.kind = CellKind::Boxed;
    cell.boxed = boxed_.back().get();
}
