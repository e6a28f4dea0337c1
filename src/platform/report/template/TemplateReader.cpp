/*
 * Reads a template's XML into a TemplateNode tree that keeps the text standing around the
 * elements, so that what the designer leaves unedited can be written back as it was. The
 * constructor settles the encoding. read then takes, in this order, the prolog up to the <Report>
 * start tag, that element with all it holds by recursion, and what follows it. Elements, objects
 * and depth are counted while reading, and every fault raises TemplateFault at the reader's
 * current line.
 */
#include "platform/report/template/TemplateReader.h"

#include "platform/report/template/TemplateFault.h"
#include "platform/report/template/TemplateLimits.h"
#include "platform/report/template/TemplateWriter.h"

namespace {

// Far more than any real template holds; a file beyond it is refused before
// it fills memory, whatever its elements are.
constexpr int kMaxElements = 10 * TemplateLimits::kMaxObjects;
// Nesting deeper than any template needs (child bands inside child bands).
constexpr int kMaxDepth = 200;

bool isObjectElement(QStringView name)
{
    return name == QLatin1String("Memo") || name == QLatin1String("Picture") ||
           name == QLatin1String("Line") || name == QLatin1String("Shape") ||
           name == QLatin1String("Gradient");
}

// UTF-8 (or ASCII) unless a byte order mark or the declaration says otherwise.
bool isUtf8(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return false;
    // Without an XML declaration at the very start, after an optional UTF-8 mark, the text is
    // taken as UTF-8.
    if (!bytes.startsWith("<?xml") && !bytes.startsWith("\xEF\xBB\xBF<?xml"))
        return true;
    const QByteArray declaration = bytes.left(bytes.indexOf("?>")).toLower();
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return true;
    // 8 skips the word "encoding". Any text after it naming utf-8 or utf8 counts, so
    // encoding="UTF-8" gives true and encoding="ISO-8859-1" gives false.
    const QByteArray rest = declaration.mid(at + 8);
    return rest.contains("utf-8") || rest.contains("utf8");
}

} // namespace

TemplateReader::TemplateReader(const QByteArray& bytes)
{
    // UTF-8 text is decoded here and kept in source_, so the prolog and the epilog can be cut from
    // it exactly. Other encodings go to the parser as bytes for it to decode, and source_ stays
    // empty.
    if (isUtf8(bytes)) {
        source_ = QString::fromUtf8(bytes);
        xml_.addData(source_);
    } else
        xml_.addData(bytes);
}

TemplateDocument TemplateReader::read(QIODevice& device)
{
    TemplateReader reader(device.readAll());
    TemplateDocument document;
    reader.readProlog(document);
    document.root = reader.readElement(0);
    reader.readEpilog(document);
    return document;
}

void TemplateReader::readProlog(TemplateDocument& into)
{
    while (!xml_.atEnd()) {
        switch (xml_.readNext()) {
        case QXmlStreamReader::StartDocument:
            // The declaration is written again with its version; any encoding it named is written
            // as UTF-8, and standalone appears only when it was yes.
            if (!xml_.documentVersion().isEmpty())
                into.prolog +=
                    QStringLiteral("<?xml version=\"%1\"%2%3?>")
                        .arg(xml_.documentVersion(),
                             xml_.documentEncoding().isEmpty() ? QString()
                                                               : QStringLiteral(" encoding=\"UTF-8\""),
                             xml_.isStandaloneDocument() ? QStringLiteral(" standalone=\"yes\"")
                                                         : QString()) +
                    QLatin1Char('\n');
            break;
        case QXmlStreamReader::StartElement:
            if (xml_.name() != QLatin1String("Report"))
                fail(QStringLiteral("the file is not a report template (no <Report> element)"));
            // A start tag's values hold no '<', so the last one opens it.
            if (!source_.isEmpty())
                into.prolog = source_.left(source_.lastIndexOf(QLatin1Char('<'), xml_.characterOffset() - 1));
            return;
        case QXmlStreamReader::Invalid:
            break;
        default:
            into.prolog += rawToken() + QLatin1Char('\n');
        }
    }
    fail(QStringLiteral("the file is not a report template (no <Report> element)"));
}

// Reads the element whose start tag was just read, up to its end tag.
std::unique_ptr<TemplateNode> TemplateReader::readElement(int depth)
{
    // depth is 0 for <Report> and fails only above 200, so 201 levels of elements are accepted.
    if (++elements_ > kMaxElements)
        fail(QStringLiteral("the template holds more than %1 elements").arg(kMaxElements));
    if (depth > kMaxDepth)
        fail(QStringLiteral("the elements are nested more than %1 deep").arg(kMaxDepth));
    auto node = std::make_unique<TemplateNode>(xml_.name().toString());
    if (isObjectElement(xml_.name()) && ++objects_ > TemplateLimits::kMaxObjects)
        fail(QStringLiteral("the template holds more than %1 objects").arg(TemplateLimits::kMaxObjects));
    for (const QXmlStreamAttribute& a : xml_.attributes())
        node->setAttribute(a.qualifiedName().toString(), a.value().toString());
    const qint64 line = xml_.lineNumber();
    const qint64 opened = xml_.characterOffset();
    if (node->is("Memo")) {
        // As the text is taken: character data only, entities resolved.
        node->setText(xml_.readElementText());
        if (xml_.hasError())
            fail(xml_.errorString());
        node->setSelfClosing(xml_.characterOffset() == opened);
        node->setLines(line, xml_.lineNumber());
        return node;
    }
    // Gathers the raw text since the last tag. Each child takes it as its leading text, and what
    // is left before the end tag becomes this node's trailing text.
    QString between;
    bool empty = true;
    while (!xml_.atEnd()) {
        const auto token = xml_.readNext();
        if (token == QXmlStreamReader::EndElement) {
            node->setTrailing(between);
            // empty alone cannot tell them apart: <Band></Band> has no tokens between either, but
            // its end tag moves the offset, so only <Band/> comes out self-closing.
            node->setSelfClosing(empty && xml_.characterOffset() == opened);
            node->setLines(line, xml_.lineNumber());
            return node;
        }
        if (token == QXmlStreamReader::Invalid)
            break;
        empty = false;
        if (token == QXmlStreamReader::StartElement) {
            auto child = readElement(depth + 1);
            child->setLeading(between);
            between.clear();
            node->appendChild(std::move(child));
        } else
            between += rawToken();
    }
    // Also reached when the text ends before the end tag without a parser error; the fault then
    // names the open element.
    fail(xml_.hasError() ? xml_.errorString()
                         : QStringLiteral("the file ends inside <%1>").arg(node->element()));
}

// What follows the <Report> element is kept as it stands; a fault there is
// no fault of the template, which has ended.
void TemplateReader::readEpilog(TemplateDocument& into)
{
    if (!source_.isEmpty()) {
        // The epilog is everything after the </Report> end tag exactly as written, with no further
        // parsing.
        into.epilog = source_.mid(xml_.characterOffset());
        return;
    }
    while (!xml_.atEnd()) {
        const auto token = xml_.readNext();
        // Without the text, tokens are rebuilt one by one, stopping quietly at the first error or
        // at the document's end.
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            return;
        into.epilog += rawToken();
    }
}

QString TemplateReader::rawToken() const
{
    switch (xml_.tokenType()) {
    case QXmlStreamReader::Characters:
        // Plain text comes with its entities resolved, so it is escaped again; CDATA is wrapped
        // back as it stood.
        return xml_.isCDATA() ? QStringLiteral("<![CDATA[%1]]>").arg(xml_.text())
                              : TemplateWriter::escapeText(xml_.text().toString());
    case QXmlStreamReader::Comment:
        return QStringLiteral("<!--%1-->").arg(xml_.text());
    case QXmlStreamReader::ProcessingInstruction:
        return xml_.processingInstructionData().isEmpty()
                   ? QStringLiteral("<?%1?>").arg(xml_.processingInstructionTarget())
                   : QStringLiteral("<?%1 %2?>")
                         .arg(xml_.processingInstructionTarget(), xml_.processingInstructionData());
    case QXmlStreamReader::DTD:
        return xml_.text().toString();
    case QXmlStreamReader::EntityReference:
        return QStringLiteral("&%1;").arg(xml_.name());
    default:
        return {};
    }
}

void TemplateReader::fail(const QString& reason) const
{
    throw TemplateFault{xml_.lineNumber(), reason};
}
