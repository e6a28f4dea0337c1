/*
 * Orders held values and rows. CompareValues ranks values by kind first (null, numbers, dates,
 * texts and other values, blobs), then compares within a kind. RowOrder applies it field by field
 * and falls back on the arrival seq when every field ties. sort and placeOf share that one order,
 * so placeOf finds where a row belongs among rows sorted by sort.
 */
#include "platform/data/RowOrder.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <algorithm>
#include <cstring>

namespace {

int rank(const QVariant& value)
{
    // Held values are never null pointers, so an invalid variant is the only null.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return 1;
    case QMetaType::QDate:
        return 2;
    case QMetaType::QByteArray:
        return 4;
    default:
        return 3;
    }
}

char16_t foldAscii(char16_t c)
{
    // Only A to Z are folded; other letters, accented ones included, compare by their UTF-16 code,
    // so É sorts after z.
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

int compareNoCase(const QString& a, const QString& b)
{
    if (a.constData() == b.constData() && a.size() == b.size())
        return 0; // one shared text (see TextInterner)
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = foldAscii(pa[i]);
        const char16_t cb = foldAscii(pb[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // When one text is the start of the other, the shorter sorts first: "ab" before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

template <typename T> int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

int CompareValues(const QVariant& a, const QVariant& b)
{
    const int ra = rank(a);
    const int rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (ra) {
    case 0:
        return 0;
    case 1:
        // Two whole numbers compare as 64-bit integers, so values beyond a double's 53-bit
        // precision still order exactly; a Double on either side makes both compare as doubles.
        if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double)
            return threeWay(a.toLongLong(), b.toLongLong());
        return threeWay(a.toDouble(), b.toDouble());
    case 2:
        return threeWay(*static_cast<const QDate*>(a.constData()), *static_cast<const QDate*>(b.constData()));
    case 3:
        if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
            return compareNoCase(*static_cast<const QString*>(a.constData()),
                                 *static_cast<const QString*>(b.constData()));
        // Any other rank 3 value, such as a bool, compares as its toString text, without case.
        return compareNoCase(a.toString(), b.toString());
    default: {
        const QByteArray x = a.toByteArray();
        const QByteArray y = b.toByteArray();
        // Bytes compare unsigned through memcmp; on a common prefix the shorter blob sorts first.
        const int c = std::memcmp(x.constData(), y.constData(), std::size_t(std::min(x.size(), y.size())));
        return c != 0 ? (c < 0 ? -1 : 1) : threeWay(x.size(), y.size());
    }
    }
}

bool RowOrder::less(const HeldRow& a, const HeldRow& b) const
{
    for (int field : fields_) {
        const int c = CompareValues(a.values[std::size_t(field)], b.values[std::size_t(field)]);
        if (c != 0)
            return c < 0;
    }
    return a.seq < b.seq;
}

void RowOrder::sort(std::vector<HeldRow>& rows) const
{
    std::sort(rows.begin(), rows.end(), [this](const HeldRow& a, const HeldRow& b) { return less(a, b); });
}

std::size_t RowOrder::placeOf(const std::vector<HeldRow>& rows, const HeldRow& row) const
{
    const auto at = std::lower_bound(rows.begin(), rows.end(), row,
                                     [this](const HeldRow& a, const HeldRow& b) { return less(a, b); });
    return std::size_t(at - rows.begin());
}
