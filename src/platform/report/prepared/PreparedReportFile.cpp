/*
 * Saves a prepared report as an XML document and opens it again with the same values. Save writes
 * the root with its format, version, name and announced page count, then the outline, then each
 * page read through the PageStore iterator, with one Item element per item. An item attribute
 * whose text equals that of a default PreparedItem is left out, and Reader fills in the same
 * default from kDefault, so both sides depend on one set of defaults. Reader checks every value
 * against a range or a list of names and raises ReportError with the path and line at the first
 * fault.
 */
#include "platform/report/prepared/PreparedReportFile.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <optional>

#include "platform/report/ReportError.h"
#include "platform/report/export/ExportFile.h"
#include "platform/report/prepared/PreparedReport.h"

const QString PreparedReportFile::Extension = QStringLiteral("prr");

namespace {

// Reader refuses a root element of another name or another format attribute.
const QString kRoot = QStringLiteral("PreparedReport");
const QString kFormat = QStringLiteral("prepared-report");
// What a file may hold at most: the engine's own page limit, and sizes far
// past any paper, so a damaged count cannot make us allocate without end.
constexpr int kMaxPages = 100000;
// Positions may also be negative, down to -kMaxMm.
constexpr double kMaxMm = 100000;
// The deepest outline level a file may hold.
constexpr int kMaxLevel = 100;

// WriteItem leaves out any attribute equal to this item's value, and Reader takes its defaults
// from the same item.
const PreparedItem kDefault;

// Pairs a name used in the file with the enum or flag value it stands for.
struct Named {
    const char* name;
    int value;
};

// NameOf falls back to the first entry of a table, and Reader uses the tables to refuse any name
// they do not list.
const Named kKinds[] = {{"text", int(PreparedItem::Kind::Text)},
                        {"picture", int(PreparedItem::Kind::Picture)},
                        {"line", int(PreparedItem::Kind::Line)},
                        {"shape", int(PreparedItem::Kind::Shape)},
                        {"gradient", int(PreparedItem::Kind::Gradient)}};
const Named kShapes[] = {{"rectangle", int(PreparedItem::ShapeKind::Rectangle)},
                         {"roundRectangle", int(PreparedItem::ShapeKind::RoundRectangle)},
                         {"ellipse", int(PreparedItem::ShapeKind::Ellipse)}};
const Named kHorizontal[] = {{"left", Qt::AlignLeft},
                             {"right", Qt::AlignRight},
                             {"center", Qt::AlignHCenter},
                             {"justify", Qt::AlignJustify}};
const Named kVertical[] = {{"top", Qt::AlignTop}, {"bottom", Qt::AlignBottom}, {"center", Qt::AlignVCenter}};
const Named kDirections[] = {{"vertical", Qt::Vertical}, {"horizontal", Qt::Horizontal}};

// This is a linear search. A value in no entry gives the first name, e.g. a horizontal alignment
// of 0 is written as left.
template <std::size_t N> QString NameOf(const Named (&names)[N], int value)
{
    for (const Named& n : names)
        if (n.value == value)
            return QString::fromLatin1(n.name);
    return QString::fromLatin1(names[0].name);
}

// FloatingPointShortest gives the shortest text that reads back as the same double, so 0.26 is
// written as 0.26 and comes back exactly.
QString Number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// An invalid colour becomes an empty string, which Reader::colour turns back into an invalid
// colour; Qt::black gives #ff000000.
QString ColourText(const QColor& colour)
{
    return colour.isValid() ? colour.name(QColor::HexArgb) : QString();
}

// XML 1.0 cannot carry most control characters, even escaped.
bool XmlSafe(const QString& text)
{
    // Newline and carriage return are below 0x20, so a line holding them is sent as base64. Any
    // surrogate, even one of a valid pair, is also refused, so characters outside the Basic
    // Multilingual Plane go as base64 too.
    for (QChar c : text)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0xFFFE ||
            c.unicode() == 0xFFFF || c.isSurrogate())
            return false;
    return true;
}

void WriteText(QXmlStreamWriter& xml, const QString& element, const QString& text)
{
    xml.writeStartElement(element);
    // Text that XML cannot carry is written as the base64 of its UTF-8 bytes under an encoding
    // attribute, which Reader::lineText decodes.
    if (XmlSafe(text)) {
        xml.writeCharacters(text);
    } else {
        xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        xml.writeCharacters(QString::fromLatin1(text.toUtf8().toBase64()));
    }
    xml.writeEndElement();
}

void WriteItem(QXmlStreamWriter& xml, const PreparedItem& item)
{
    xml.writeStartElement(QStringLiteral("Item"));
    // kind is always written because Reader::item requires it instead of falling back to text.
    xml.writeAttribute(QStringLiteral("kind"), NameOf(kKinds, int(item.kind)));
    auto put = [&xml](const char* name, const QString& value, const QString& defaultValue) {
        if (value != defaultValue)
            xml.writeAttribute(QString::fromLatin1(name), value);
    };
    put("name", item.name, kDefault.name);
    // Position and size are always written because Reader::number has no default for them and
    // treats a missing one as damage.
    xml.writeAttribute(QStringLiteral("x"), Number(item.rect.x()));
    xml.writeAttribute(QStringLiteral("y"), Number(item.rect.y()));
    xml.writeAttribute(QStringLiteral("width"), Number(item.rect.width()));
    xml.writeAttribute(QStringLiteral("height"), Number(item.rect.height()));
    put("dataBand", Flag(item.fromDataBand), Flag(kDefault.fromDataBand));
    put("lineHeight", Number(item.lineHeight), Number(kDefault.lineHeight));
    put("paddingX", Number(item.paddingX), Number(kDefault.paddingX));
    put("paddingY", Number(item.paddingY), Number(kDefault.paddingY));
    // A text item always gets a font: Reader passes an absent font to QFont::fromString as an
    // empty string, which fails.
    if (item.kind == PreparedItem::Kind::Text)
        xml.writeAttribute(QStringLiteral("font"), item.font.toString());
    put("textColor", ColourText(item.textColor), ColourText(kDefault.textColor));
    // Each half of the alignment goes through its own table, so Qt::AlignLeft | Qt::AlignTop gives
    // left and top, and the default writes neither attribute.
    put("alignH", NameOf(kHorizontal, int(item.alignment & Qt::AlignHorizontal_Mask)),
        NameOf(kHorizontal, int(kDefault.alignment & Qt::AlignHorizontal_Mask)));
    put("alignV", NameOf(kVertical, int(item.alignment & Qt::AlignVertical_Mask)),
        NameOf(kVertical, int(kDefault.alignment & Qt::AlignVertical_Mask)));
    // The sides become letters in the order l, t, r, b, so left and bottom give lb. No sides give
    // an empty string, which is left out like a default.
    QString sides;
    for (const auto& [on, letter] : {std::pair{item.frame.left, 'l'}, std::pair{item.frame.top, 't'},
                                     std::pair{item.frame.right, 'r'}, std::pair{item.frame.bottom, 'b'}})
        if (on)
            sides += QLatin1Char(letter);
    put("frame", sides, QString());
    put("frameWidth", Number(item.frame.width), Number(kDefault.frame.width));
    put("frameColor", ColourText(item.frame.color), ColourText(kDefault.frame.color));
    put("fillColor", ColourText(item.fillColor), ColourText(kDefault.fillColor));
    put("lineColor", ColourText(item.lineColor), ColourText(kDefault.lineColor));
    put("lineWidth", Number(item.lineWidth), Number(kDefault.lineWidth));
    put("shape", NameOf(kShapes, int(item.shape)), NameOf(kShapes, int(kDefault.shape)));
    put("direction", NameOf(kDirections, item.direction), NameOf(kDirections, kDefault.direction));
    put("keepAspect", Flag(item.keepAspect), Flag(kDefault.keepAspect));
    put("centred", Flag(item.centred), Flag(kDefault.centred));
    // Each laid-out line becomes its own Line element, in order, so the line breaks come back
    // exactly.
    for (const QString& line : item.lines)
        WriteText(xml, QStringLiteral("Line"), line);
    // A picture is embedded as base64 PNG. One that cannot be saved stops the whole Save with the
    // item's name.
    if (!item.image.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!item.image.save(&buffer, "PNG"))
            throw ReportError(QStringLiteral("The picture \"%1\" cannot be saved.").arg(item.name));
        xml.writeTextElement(QStringLiteral("Image"), QString::fromLatin1(png.toBase64()));
    }
    xml.writeEndElement();
}

// Reads one file, every value checked; the first fault stops it.
class Reader {
public:
    Reader(const QString& path, QIODevice& device) : path_(path), xml_(&device) {}

    // The first start element must be the root with the expected format; anything else is not a
    // saved report at all.
    PreparedReport read()
    {
        if (!xml_.readNextStartElement() || xml_.name() != kRoot ||
            xml_.attributes().value(QStringLiteral("format")) != kFormat)
            throw ReportError(QStringLiteral("%1 is not a saved report.").arg(path_));
        // The version must be an integer of at least 1. Versions above PreparedReportFile::Version
        // get their own message, and lower ones are read.
        const int version = integer(QStringLiteral("version"), 1, 1000000);
        if (version > PreparedReportFile::Version)
            throw ReportError(
                QStringLiteral(
                    "%1 was saved by a newer version of the program (format %2) and cannot be opened.")
                    .arg(path_)
                    .arg(version));
        PreparedReport report;
        // A file without a name attribute gives an empty name.
        report.name = xml_.attributes().value(QStringLiteral("name")).toString();
        // The announced count caps the Page elements accepted and the outline's page numbers, so
        // the outline may come before the pages, as Save writes it.
        const int pages = integer(QStringLiteral("pages"), 0, kMaxPages);
        // readNextStartElement returns false at the root's end and also on an XML error; checkXml
        // below tells these apart.
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("Page")) {
                // The count is checked before append, so a third Page in a file announcing 2 is
                // refused before the store takes it.
                if (report.pageCount() >= pages)
                    damaged(QStringLiteral("more pages than the file announces"));
                // PageStore spills to its cache file past its window, so a long saved report opens
                // in bounded memory; append can also raise ReportError.
                report.pages.append(page());
            } else if (xml_.name() == QLatin1String("Outline")) {
                while (xml_.readNextStartElement())
                    report.outline.push_back(outlineEntry(pages));
            } else {
                damaged(QStringLiteral("unknown element <%1>").arg(xml_.name()));
            }
        }
        // Anything after the root, or a root cut short, is an error of the reader.
        while (!xml_.atEnd())
            xml_.readNext();
        checkXml();
        // Too few pages are refused as well: a file announcing 3 with two Page elements reports 2
        // of 3 pages.
        if (report.pageCount() != pages)
            damaged(QStringLiteral("%1 of %2 pages").arg(report.pageCount()).arg(pages));
        // finish is called without a mark, so the texts stay exactly as they were saved.
        report.pages.finish();
        return report;
    }

private:
    // Every fault ends here, with a message naming the file, the fault and the line the reader had
    // reached.
    [[noreturn]] void damaged(const QString& what) const
    {
        throw ReportError(QStringLiteral("%1 is damaged and cannot be opened: %2 (line %3).")
                              .arg(path_, what)
                              .arg(xml_.lineNumber()));
    }

    void checkXml() const
    {
        if (xml_.hasError())
            damaged(xml_.errorString());
    }

    // A missing attribute gives defaultValue, and a present but empty one gives an empty string.
    QString text(const QString& name, const QString& defaultValue = QString()) const
    {
        const auto attributes = xml_.attributes();
        return attributes.hasAttribute(name) ? attributes.value(name).toString() : defaultValue;
    }

    // Without defaultValue the attribute is required. A default is returned unchecked, while a
    // given value must parse, be finite and lie in [low, high], so NaN and infinity are refused.
    double number(const QString& name, double low, double high, std::optional<double> defaultValue = {}) const
    {
        if (!xml_.attributes().hasAttribute(name)) {
            if (!defaultValue)
                damaged(QStringLiteral("\"%1\" is missing").arg(name));
            return *defaultValue;
        }
        bool ok = false;
        const double value = xml_.attributes().value(name).toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < low || value > high)
            damaged(QStringLiteral("\"%1\" is out of range").arg(name));
        return value;
    }

    // There is no default: a missing attribute reads as an empty string, which toInt refuses, so
    // every integer read here is required.
    int integer(const QString& name, int low, int high) const
    {
        bool ok = false;
        const int value = xml_.attributes().value(name).toInt(&ok);
        if (!ok || value < low || value > high)
            damaged(QStringLiteral("\"%1\" is missing or out of range").arg(name));
        return value;
    }

    // Only the exact words true and false are accepted; a missing attribute takes the default's
    // word.
    bool flag(const QString& name, bool defaultValue) const
    {
        const QString value = text(name, Flag(defaultValue));
        if (value != QLatin1String("true") && value != QLatin1String("false"))
            damaged(QStringLiteral("\"%1\" is no flag").arg(name));
        return value == QLatin1String("true");
    }

    // A missing attribute gives the default's text. For example, a text colour left invalid
    // differs from the default black, so Save writes an empty textColor, and here that empty value
    // gives an invalid QColor again.
    QColor colour(const QString& name, const QColor& defaultValue) const
    {
        const QString value = text(name, ColourText(defaultValue));
        if (value.isEmpty())
            return QColor();
        const QColor colour = QColor::fromString(value);
        if (!colour.isValid())
            damaged(QStringLiteral("\"%1\" is no colour").arg(name));
        return colour;
    }

    // A missing attribute gives the default's name, which the table holds. Any other name not in
    // the table is damage, so only listed values come back.
    template <std::size_t N> int named(const QString& name, const Named (&names)[N], int defaultValue) const
    {
        const QString value = text(name, NameOf(names, defaultValue));
        for (const Named& n : names)
            if (value == QLatin1String(n.name))
                return n.value;
        damaged(QStringLiteral("\"%1\" is unknown").arg(name));
    }

    PreparedPage page()
    {
        PreparedPage page;
        // Width and height are required and must be at least 1 mm.
        page.size =
            QSizeF(number(QStringLiteral("width"), 1, kMaxMm), number(QStringLiteral("height"), 1, kMaxMm));
        while (xml_.readNextStartElement()) {
            if (xml_.name() != QLatin1String("Item"))
                damaged(QStringLiteral("unknown element <%1>").arg(xml_.name()));
            page.items.push_back(item());
        }
        // readNextStartElement also stops on an XML error, which would otherwise pass as the end
        // of the page.
        checkXml();
        return page;
    }

    PreparedItem item()
    {
        PreparedItem item;
        // kind is checked first because named would otherwise read a missing kind as text.
        if (!xml_.attributes().hasAttribute(QStringLiteral("kind")))
            damaged(QStringLiteral("\"kind\" is missing"));
        item.kind = PreparedItem::Kind(named(QStringLiteral("kind"), kKinds, 0));
        item.name = text(QStringLiteral("name"));
        // x and y lie within plus or minus kMaxMm, and width and height lie from 0 to kMaxMm.
        item.rect =
            QRectF(number(QStringLiteral("x"), -kMaxMm, kMaxMm), number(QStringLiteral("y"), -kMaxMm, kMaxMm),
                   number(QStringLiteral("width"), 0, kMaxMm), number(QStringLiteral("height"), 0, kMaxMm));
        item.fromDataBand = flag(QStringLiteral("dataBand"), kDefault.fromDataBand);
        item.lineHeight = number(QStringLiteral("lineHeight"), 0, kMaxMm, kDefault.lineHeight);
        item.paddingX = number(QStringLiteral("paddingX"), 0, kMaxMm, kDefault.paddingX);
        item.paddingY = number(QStringLiteral("paddingY"), 0, kMaxMm, kDefault.paddingY);
        // Only text items read a font, as only they write one.
        if (item.kind == PreparedItem::Kind::Text && !item.font.fromString(text(QStringLiteral("font"))))
            damaged(QStringLiteral("\"font\" is no font"));
        item.textColor = colour(QStringLiteral("textColor"), kDefault.textColor);
        item.alignment = Qt::Alignment(
            named(QStringLiteral("alignH"), kHorizontal, int(kDefault.alignment & Qt::AlignHorizontal_Mask)) |
            named(QStringLiteral("alignV"), kVertical, int(kDefault.alignment & Qt::AlignVertical_Mask)));
        const QString sides = text(QStringLiteral("frame"));
        // Each letter must be l, t, r or b. A repeated letter such as ll gives the same single
        // side.
        for (QChar c : sides)
            if (!QStringLiteral("ltrb").contains(c))
                damaged(QStringLiteral("\"frame\" is unknown"));
        item.frame.left = sides.contains(QLatin1Char('l'));
        item.frame.top = sides.contains(QLatin1Char('t'));
        item.frame.right = sides.contains(QLatin1Char('r'));
        item.frame.bottom = sides.contains(QLatin1Char('b'));
        item.frame.width = number(QStringLiteral("frameWidth"), 0, kMaxMm, kDefault.frame.width);
        item.frame.color = colour(QStringLiteral("frameColor"), kDefault.frame.color);
        item.fillColor = colour(QStringLiteral("fillColor"), kDefault.fillColor);
        item.lineColor = colour(QStringLiteral("lineColor"), kDefault.lineColor);
        item.lineWidth = number(QStringLiteral("lineWidth"), 0, kMaxMm, kDefault.lineWidth);
        item.shape = PreparedItem::ShapeKind(named(QStringLiteral("shape"), kShapes, int(kDefault.shape)));
        item.direction = Qt::Orientation(named(QStringLiteral("direction"), kDirections, kDefault.direction));
        item.keepAspect = flag(QStringLiteral("keepAspect"), kDefault.keepAspect);
        item.centred = flag(QStringLiteral("centred"), kDefault.centred);
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("Line")) {
                item.lines << lineText();
            } else if (xml_.name() == QLatin1String("Image")) {
                // With AbortOnBase64DecodingErrors, bad base64 gives an empty array, so it fails
                // in loadFromData just as a bad PNG does.
                const QByteArray png = QByteArray::fromBase64(xml_.readElementText().toLatin1(),
                                                              QByteArray::AbortOnBase64DecodingErrors);
                if (!item.image.loadFromData(png, "PNG"))
                    damaged(QStringLiteral("a picture cannot be read"));
            } else {
                damaged(QStringLiteral("unknown element <%1>").arg(xml_.name()));
            }
        }
        checkXml();
        return item;
    }

    QString lineText()
    {
        // The encoding attribute is read first because readElementText moves the reader to the end
        // element, away from the start element's attributes.
        const bool base64 = text(QStringLiteral("encoding")) == QLatin1String("base64");
        const QString content = xml_.readElementText();
        checkXml();
        if (!base64)
            return content;
        const auto decoded =
            QByteArray::fromBase64Encoding(content.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // Bad base64 is treated as damage rather than read as an empty line.
        if (!decoded)
            damaged(QStringLiteral("a text cannot be read"));
        return QString::fromUtf8(*decoded);
    }

    OutlineEntry outlineEntry(int pages)
    {
        // The Outline element may hold only Entry elements.
        if (xml_.name() != QLatin1String("Entry"))
            damaged(QStringLiteral("unknown element <%1>").arg(xml_.name()));
        OutlineEntry entry;
        entry.level = integer(QStringLiteral("level"), 0, kMaxLevel);
        // Outline pages count from 1 and must lie within the announced count; when 0 pages are
        // announced, page 1 is still accepted.
        entry.page = integer(QStringLiteral("page"), 1, std::max(1, pages));
        // readElementText reports a child element inside the entry as an error, which checkXml
        // then raises.
        entry.text = xml_.readElementText();
        checkXml();
        return entry;
    }

    QString path_;
    QXmlStreamReader xml_;
};

} // namespace

// The document is written through ExportFile and committed only after it was written without a
// stream error.
void PreparedReportFile::Save(const PreparedReport& report, const QString& path)
{
    ExportFile file(path);
    QXmlStreamWriter xml(&file.device());
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(kRoot);
    xml.writeAttribute(QStringLiteral("format"), kFormat);
    xml.writeAttribute(QStringLiteral("version"), QString::number(Version));
    xml.writeAttribute(QStringLiteral("name"), report.name);
    // The page count goes into the root before any page, so Reader can cap what it accepts.
    xml.writeAttribute(QStringLiteral("pages"), QString::number(report.pageCount()));
    // An empty outline writes no Outline element, and Reader accepts a file either way.
    if (!report.outline.empty()) {
        xml.writeStartElement(QStringLiteral("Outline"));
        for (const OutlineEntry& entry : report.outline) {
            xml.writeStartElement(QStringLiteral("Entry"));
            xml.writeAttribute(QStringLiteral("level"), QString::number(entry.level));
            xml.writeAttribute(QStringLiteral("page"), QString::number(entry.page));
            // Outline text that XML cannot carry is saved empty, not as base64, so such an entry
            // opens with no text.
            xml.writeCharacters(XmlSafe(entry.text) ? entry.text : QString());
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // The iterator reads each page as it is reached, from the cache file for a long report, so
    // saving holds only a few pages at a time.
    for (const PreparedPage& page : report.pages) {
        xml.writeStartElement(QStringLiteral("Page"));
        xml.writeAttribute(QStringLiteral("width"), Number(page.size.width()));
        xml.writeAttribute(QStringLiteral("height"), Number(page.size.height()));
        for (const PreparedItem& item : page.items)
            WriteItem(xml, item);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // QXmlStreamWriter records a failed device write in hasError, so one check at the end covers
    // every element.
    if (xml.hasError())
        throw ReportError(QStringLiteral("Cannot write %1.").arg(path));
    file.commit();
}

PreparedReport PreparedReportFile::Open(const QString& path)
{
    QFile file(path);
    // The open error names the file and the reason QFile gives; faults in the content are raised
    // by Reader.
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    return Reader(path, file).read();
}
