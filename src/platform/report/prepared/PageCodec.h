#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFont>
#include <QImage>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/report/ReportError.h"
#include "platform/report/prepared/PreparedPage.h"

// Turns prepared pages into compact bytes for the page cache and back, every
// value exactly as it was. The items of one template object look alike on
// every page: what an item looks like (kind, name, font, colours, frame,
// alignment, everything but its place, its text and its picture) is kept
// once in a table in memory and each item names its entry, so a page of a
// long list is a few dozen bytes an item. A report with more distinct looks
// than the table holds writes the rest into the items themselves. Pictures
// are stored apart, through the functions given, so one logo on every page
// is written once. Each page and each picture is one record: the CRC-32 of
// its bytes, then the bytes, so that bytes changed after they were written
// (a bad sector, a flipped bit) are refused before they are read as another
// page.
class PageCodec {
public:
    // Raised for bytes that are no record this codec wrote, or that changed since.
    class DamagedRecord : public ReportError {
    public:
        DamagedRecord();
    };

    using StoreImage = std::function<quint32(const QImage&)>; // stores a picture, returns its number
    using LoadImage = std::function<QImage(quint32)>;

    explicit PageCodec(int maxLooks = 1 << 16, int maxFonts = 256);

    // Appends the page's record to `out`.
    void encode(const PreparedPage& page, QByteArray& out, const StoreImage& storeImage);
    // Raises DamagedRecord when the bytes are not a page record this codec wrote
    // as it wrote it.
    PreparedPage decode(QByteArrayView record, const LoadImage& loadImage) const;

    // A picture as a record (size, format, colours and pixels as they are)
    // and back; decodeImage raises as decode does.
    static QByteArray encodeImage(const QImage& image);
    static QImage decodeImage(QByteArrayView record);
    // Raises DamagedRecord.
    [[noreturn]] static void damaged();

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    void writeLook(const PreparedItem& item, std::string& out);
    quint32 fontNumber(const QFont& font);

    int maxLooks_;
    int maxFonts_;
    std::vector<QFont> fonts_;
    std::unordered_map<std::string, quint32, TextHash, std::equal_to<>> lookNumbers_;
    std::vector<PreparedItem> looks_; // an item of each look, without place, text or picture
    std::string look_;                // the look being encoded
};
