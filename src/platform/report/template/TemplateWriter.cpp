#include "platform/report/template/TemplateWriter.h"

#include "platform/report/template/TemplateNode.h"

namespace {

// Control characters other than tab and line breaks cannot stand in XML 1.0
// at all; they are left out rather than written into a file no one can read.
bool writable(QChar c)
{
    return c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

void writeElement(const TemplateNode& node, QString& out)
{
    out += QLatin1Char('<') + node.element();
    for (const auto& [name, value] : node.attributes()) {
        // Single quotes only where they spare escaping, as a hand-written
        // condition='[DS."Code"]' has them.
        const QChar quote = value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\''))
                                ? QLatin1Char('\'')
                                : QLatin1Char('"');
        out += QLatin1Char(' ') + name + QLatin1Char('=') + quote +
               TemplateWriter::escapeAttribute(value, quote) + quote;
    }
    const bool empty = node.children().empty() && node.text().isEmpty() && node.trailing().isEmpty();
    if (empty && node.selfClosing()) {
        out += QStringLiteral("/>");
        return;
    }
    out += QLatin1Char('>');
    out += TemplateWriter::escapeText(node.text());
    for (const auto& child : node.children()) {
        out += child->leading();
        writeElement(*child, out);
    }
    out += node.trailing();
    out += QStringLiteral("</") + node.element() + QLatin1Char('>');
}

} // namespace

QByteArray TemplateWriter::write(const TemplateDocument& document)
{
    QString out = document.prolog;
    if (document.root)
        writeElement(*document.root, out);
    out += document.epilog;
    return out.toUtf8();
}

QString TemplateWriter::element(const TemplateNode& node)
{
    QString out;
    writeElement(node, out);
    return out;
}

QString TemplateWriter::escapeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            out += QStringLiteral("&gt;");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("&#13;"); // a reader turns a bare one into a line feed
        else if (writable(c))
            out += c;
    }
    return out;
}

QString TemplateWriter::escapeAttribute(const QString& value, QChar quote)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == quote)
            out += c == QLatin1Char('"') ? QStringLiteral("&quot;") : QStringLiteral("&apos;");
        // A reader turns line breaks and tabs in a value into blanks.
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("&#10;");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("&#13;");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("&#9;");
        else if (writable(c))
            out += c;
    }
    return out;
}
