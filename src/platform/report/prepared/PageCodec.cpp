/*
 * Turns prepared pages and images into records and back. Each record is a CRC-32 followed by its
 * body, written by Put in the machine's own byte order and read by Reader, which checks every
 * length so that a damaged record raises DamagedRecord instead of reading past its end. A page
 * stores each item as a look number, its rectangle, and optional lines and an image number. The
 * look is an item's appearance without those parts; it is kept once in looks_, and fonts likewise
 * get numbers in fonts_. decode resolves these numbers against this codec's own tables, so pages
 * are read back by the codec that encoded them. Past maxLooks_ or maxFonts_, looks and fonts go
 * inline, marked by kInline.
 */
#include "platform/report/prepared/PageCodec.h"

#include <QColorSpace>
#include <cstring>
#include <type_traits>
#include <zlib.h>

namespace {

// Table numbers stay below the caps, which are ints, so they never reach this value.
constexpr quint32 kInline = 0xFFFFFFFFu; // the look or font follows in the item itself

enum LookFlag : quint8 {
    FromDataBand = 1,
    KeepAspect = 2,
    Centred = 4,
    FrameLeft = 8,
    FrameTop = 16,
    FrameRight = 32,
    FrameBottom = 64,
};
enum ItemPart : quint8 { HasLines = 1, HasImage = 2 };

// A record begins with the CRC-32 of the bytes after it.
constexpr qsizetype kCheckBytes = sizeof(quint32);

quint32 Checksum(QByteArrayView bytes)
{
    // Seeds with the checksum of no bytes, zlib's starting value for a CRC-32.
    return quint32(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()),
                           z_size_t(bytes.size())));
}

template <class Out, class T> void Put(Out& out, T value)
{
    // Writes raw bytes in the machine's layout, with no byte-order conversion. Only trivially
    // copyable values may go in this way.
    static_assert(std::is_trivially_copyable_v<T>);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class Out> void PutText(Out& out, const QString& text)
{
    // The length in UTF-16 code units, then the units themselves, two bytes each.
    Put(out, quint32(text.size()));
    out.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
}

// Colours keep their 16 bits a channel; a colour of another model than RGB
// goes in as the RGB it paints as.
template <class Out> void PutColour(Out& out, const QColor& colour)
{
    // A validity byte comes first; the 64-bit colour follows only when the colour is valid.
    Put(out, quint8(colour.isValid()));
    if (colour.isValid())
        Put(out, quint64(colour.rgba64()));
}

[[noreturn]] void Damaged()
{
    PageCodec::damaged();
}

// Makes room for the checksum of a record that starts at the end of `out`;
// EndRecord fills it in once the record is written.
qsizetype BeginRecord(QByteArray& out)
{
    const qsizetype start = out.size();
    // Four placeholder bytes. The record's body must be appended right after them, since EndRecord
    // sums everything from there to the end of `out`.
    out.resize(start + kCheckBytes);
    return start;
}

void EndRecord(QByteArray& out, qsizetype start)
{
    const quint32 sum = Checksum(QByteArrayView(out).sliced(start + kCheckBytes));
    std::memcpy(out.data() + start, &sum, sizeof sum);
}

// The bytes of a record whose checksum holds.
QByteArrayView RecordBytes(QByteArrayView record)
{
    if (record.size() < kCheckBytes)
        Damaged();
    quint32 sum;
    std::memcpy(&sum, record.data(), sizeof sum);
    const QByteArrayView bytes = record.sliced(kCheckBytes);
    if (Checksum(bytes) != sum)
        Damaged();
    return bytes;
}

// Reads what Put wrote, every length checked against what is left.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : data_(bytes.data()), left_(bytes.size()) {}

    template <class T> T get()
    {
        T value;
        std::memcpy(&value, take(sizeof value), sizeof value);
        return value;
    }
    QString text()
    {
        const quint32 length = get<quint32>();
        // Checked against what is left before the string is allocated, so a damaged length cannot
        // ask for a huge buffer.
        if (length > quint32(left_) / sizeof(QChar))
            Damaged();
        QString out(qsizetype(length), Qt::Uninitialized);
        std::memcpy(out.data(), take(length * sizeof(QChar)), length * sizeof(QChar));
        return out;
    }
    QColor colour()
    {
        const quint8 valid = get<quint8>();
        // Anything but 0 or 1 means the bytes are not a colour written by PutColour.
        if (valid > 1)
            Damaged();
        return valid ? QColor::fromRgba64(QRgba64::fromRgba64(get<quint64>())) : QColor();
    }
    QByteArrayView bytes(qsizetype size) { return QByteArrayView(take(size), size); }
    bool atEnd() const { return left_ == 0; }

private:
    const char* take(qsizetype size)
    {
        // A negative size can come from a damaged signed field. Both it and a size running past
        // the end raise DamagedRecord.
        if (size < 0 || size > left_)
            Damaged();
        const char* at = data_;
        data_ += size;
        left_ -= size;
        return at;
    }

    const char* data_;
    qsizetype left_;
};

QFont ReadFont(Reader& in, const std::vector<QFont>& fonts)
{
    const quint32 number = in.get<quint32>();
    // A number indexes fonts_; kInline means the font's toString text follows.
    if (number != kInline) {
        if (number >= fonts.size())
            Damaged();
        return fonts[number];
    }
    QFont font;
    if (!font.fromString(in.text()))
        Damaged();
    return font;
}

PreparedItem ReadLook(Reader& in, const std::vector<QFont>& fonts)
{
    PreparedItem item;
    const quint8 kind = in.get<quint8>(), flags = in.get<quint8>();
    const quint8 shape = in.get<quint8>(), direction = in.get<quint8>();
    // The enum bytes are range-checked before the casts: values above Gradient or Ellipse, and any
    // orientation other than the two, are refused.
    if (kind > quint8(PreparedItem::Kind::Gradient) || shape > quint8(PreparedItem::ShapeKind::Ellipse) ||
        (direction != Qt::Horizontal && direction != Qt::Vertical))
        Damaged();
    item.kind = PreparedItem::Kind(kind);
    item.shape = PreparedItem::ShapeKind(shape);
    item.direction = Qt::Orientation(direction);
    item.fromDataBand = flags & FromDataBand;
    item.keepAspect = flags & KeepAspect;
    item.centred = flags & Centred;
    item.frame.left = flags & FrameLeft;
    item.frame.top = flags & FrameTop;
    item.frame.right = flags & FrameRight;
    item.frame.bottom = flags & FrameBottom;
    item.alignment = Qt::Alignment(in.get<quint32>());
    item.lineHeight = in.get<double>();
    item.paddingX = in.get<double>();
    item.paddingY = in.get<double>();
    item.frame.width = in.get<double>();
    item.lineWidth = in.get<double>();
    item.textColor = in.colour();
    item.frame.color = in.colour();
    item.fillColor = in.colour();
    item.lineColor = in.colour();
    item.font = ReadFont(in, fonts);
    item.name = in.text();
    return item;
}

} // namespace

PageCodec::DamagedRecord::DamagedRecord()
    : ReportError(QStringLiteral("The cached pages of the report are damaged."))
{
}

void PageCodec::damaged()
{
    throw DamagedRecord();
}

PageCodec::PageCodec(int maxLooks, int maxFonts) : maxLooks_(maxLooks), maxFonts_(maxFonts) {}

quint32 PageCodec::fontNumber(const QFont& font)
{
    // The items of one object share one font, so most turns end at the first
    // entry on a pointer comparison inside QFont.
    for (std::size_t i = fonts_.size(); i-- > 0;)
        if (fonts_[i] == font && fonts_[i].resolveMask() == font.resolveMask())
            return quint32(i);
    if (int(fonts_.size()) >= maxFonts_)
        return kInline;
    fonts_.push_back(font);
    return quint32(fonts_.size() - 1);
}

void PageCodec::writeLook(const PreparedItem& item, std::string& out)
{
    // The look's bytes are its identity: two items whose looks write the same bytes, font number
    // included, share one entry in looks_. Numbering the font here can add it to fonts_ even when
    // the look itself goes inline.
    const FrameStyle& frame = item.frame;
    const quint8 flags = (item.fromDataBand ? FromDataBand : 0) | (item.keepAspect ? KeepAspect : 0) |
                         (item.centred ? Centred : 0) | (frame.left ? FrameLeft : 0) |
                         (frame.top ? FrameTop : 0) | (frame.right ? FrameRight : 0) |
                         (frame.bottom ? FrameBottom : 0);
    Put(out, quint8(item.kind));
    Put(out, flags);
    Put(out, quint8(item.shape));
    Put(out, quint8(item.direction));
    Put(out, quint32(item.alignment.toInt()));
    Put(out, item.lineHeight);
    Put(out, item.paddingX);
    Put(out, item.paddingY);
    Put(out, frame.width);
    Put(out, item.lineWidth);
    PutColour(out, item.textColor);
    PutColour(out, frame.color);
    PutColour(out, item.fillColor);
    PutColour(out, item.lineColor);
    const quint32 font = fontNumber(item.font);
    Put(out, font);
    if (font == kInline)
        PutText(out, item.font.toString());
    PutText(out, item.name);
}

void PageCodec::encode(const PreparedPage& page, QByteArray& out, const StoreImage& storeImage)
{
    // Appends to `out`, which may already hold other records; the checksum covers only this one.
    const qsizetype start = BeginRecord(out);
    Put(out, page.size.width());
    Put(out, page.size.height());
    Put(out, quint32(page.items.size()));
    for (const PreparedItem& item : page.items) {
        look_.clear();
        writeLook(item, look_);
        auto found = lookNumbers_.find(std::string_view(look_));
        // A new look is stored without its rectangle, lines and image, which every item writes for
        // itself, so the stored copy serves any item with the same bytes.
        if (found == lookNumbers_.end() && int(looks_.size()) < maxLooks_) {
            PreparedItem look = item;
            look.rect = QRectF();
            look.lines.clear();
            look.image = QImage();
            looks_.push_back(std::move(look));
            found = lookNumbers_.emplace(look_, quint32(looks_.size() - 1)).first;
        }
        if (found != lookNumbers_.end()) {
            Put(out, found->second);
        } else {
            // The look table is full, so the look's bytes follow inline after their length, and
            // decode can read them in a Reader of their own.
            Put(out, kInline);
            Put(out, quint32(look_.size()));
            out.append(look_.data(), qsizetype(look_.size()));
        }
        Put(out, item.rect.x());
        Put(out, item.rect.y());
        Put(out, item.rect.width());
        Put(out, item.rect.height());
        // One byte tells decode which of the optional parts follow.
        const quint8 parts = (item.lines.isEmpty() ? 0 : HasLines) | (item.image.isNull() ? 0 : HasImage);
        Put(out, parts);
        if (parts & HasLines) {
            Put(out, quint32(item.lines.size()));
            for (const QString& line : item.lines)
                PutText(out, line);
        }
        if (parts & HasImage)
            Put(out, storeImage(item.image));
    }
    EndRecord(out, start);
}

PreparedPage PageCodec::decode(QByteArrayView record, const LoadImage& loadImage) const
{
    // The checksum is verified before any field is read.
    const QByteArrayView bytes = RecordBytes(record);
    Reader in(bytes);
    PreparedPage page;
    const double width = in.get<double>();
    page.size = QSizeF(width, in.get<double>());
    const quint32 count = in.get<quint32>();
    // Each item takes at least its look's number and its place.
    if (count > quint32(bytes.size() / 36))
        Damaged();
    page.items.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        const quint32 number = in.get<quint32>();
        if (number == kInline) {
            Reader look(in.bytes(in.get<quint32>()));
            page.items.push_back(ReadLook(look, fonts_));
            // The inline look must use exactly the length it was given.
            if (!look.atEnd())
                Damaged();
        } else if (number < looks_.size()) {
            // A copy of the stored look, whose empty rectangle, and lines and image when present,
            // are filled in from the record below.
            page.items.push_back(looks_[number]);
        } else {
            Damaged();
        }
        PreparedItem& item = page.items.back();
        const double x = in.get<double>(), y = in.get<double>();
        const double w = in.get<double>(), h = in.get<double>();
        item.rect = QRectF(x, y, w, h);
        const quint8 parts = in.get<quint8>();
        if (parts & HasLines) {
            const quint32 lines = in.get<quint32>();
            // Each line takes at least its 4-byte length, so a count above a quarter of the
            // record's bytes cannot be real.
            if (lines > quint32(bytes.size() / 4))
                Damaged();
            item.lines.reserve(lines);
            for (quint32 l = 0; l < lines; ++l)
                item.lines.append(in.text());
        }
        if (parts & HasImage)
            item.image = loadImage(in.get<quint32>());
    }
    // Bytes left after the last item mean the record does not match what encode writes.
    if (!in.atEnd())
        Damaged();
    return page;
}

QByteArray PageCodec::encodeImage(const QImage& image)
{
    QByteArray out;
    const QList<QRgb> colours = image.colorTable();
    const QByteArray profile = image.colorSpace().isValid() ? image.colorSpace().iccProfile() : QByteArray();
    // Reserves room for the fixed fields, colour table, profile and pixels, so the appends below
    // do not reallocate.
    out.reserve(64 + colours.size() * 4 + profile.size() + image.sizeInBytes());
    const qsizetype start = BeginRecord(out);
    Put(out, qint32(image.width()));
    Put(out, qint32(image.height()));
    Put(out, qint32(image.format()));
    // Only the bytes of the pixels: a line's padding is the image's own.
    const qsizetype lineBytes = (qsizetype(image.width()) * image.depth() + 7) / 8;
    Put(out, qint32(lineBytes));
    Put(out, qint32(image.dotsPerMeterX()));
    Put(out, qint32(image.dotsPerMeterY()));
    Put(out, image.devicePixelRatio());
    Put(out, quint32(colours.size()));
    for (QRgb colour : colours)
        Put(out, quint32(colour));
    Put(out, quint32(profile.size()));
    out.append(profile);
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), lineBytes);
    EndRecord(out, start);
    return out;
}

QImage PageCodec::decodeImage(QByteArrayView record)
{
    const QByteArrayView bytes = RecordBytes(record);
    Reader in(bytes);
    const qint32 width = in.get<qint32>(), height = in.get<qint32>();
    const qint32 format = in.get<qint32>(), lineBytes = in.get<qint32>();
    const qint32 dpmX = in.get<qint32>(), dpmY = in.get<qint32>();
    const double ratio = in.get<double>();
    // The sizes are checked before the QImage is made. lineBytes times height is taken in 64 bits,
    // so a damaged pair cannot overflow past the check.
    if (width <= 0 || height <= 0 || format <= QImage::Format_Invalid || format >= QImage::NImageFormats ||
        lineBytes <= 0 || qint64(lineBytes) * height > bytes.size())
        Damaged();
    QImage image(width, height, QImage::Format(format));
    // A null image means the size or format could not be allocated. A line shorter than the stored
    // one would overflow the copy below.
    if (image.isNull() || image.bytesPerLine() < lineBytes)
        Damaged();
    const quint32 colours = in.get<quint32>();
    if (colours > 256)
        Damaged();
    QList<QRgb> table;
    for (quint32 i = 0; i < colours; ++i)
        table.append(in.get<quint32>());
    if (!table.isEmpty())
        image.setColorTable(table);
    const QByteArrayView profile = in.bytes(in.get<quint32>());
    // Only a stored profile sets the colour space; an empty one leaves the image's own.
    if (!profile.isEmpty())
        image.setColorSpace(QColorSpace::fromIccProfile(profile.toByteArray()));
    image.setDotsPerMeterX(dpmX);
    image.setDotsPerMeterY(dpmY);
    image.setDevicePixelRatio(ratio);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), in.bytes(lineBytes).data(), std::size_t(lineBytes));
    if (!in.atEnd())
        Damaged();
    return image;
}
