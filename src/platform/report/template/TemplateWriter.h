#pragma once

#include <QByteArray>
#include <QString>

class TemplateNode;
struct TemplateDocument;

// Writes template elements back as XML (UTF-8): attributes in their order,
// texts and values escaped so they read back exactly, and the blanks and
// comments kept where they stood.
namespace TemplateWriter {
QByteArray write(const TemplateDocument& document);
// One element and everything in it, without what stands before it.
QString element(const TemplateNode& node);
QString escapeText(const QString& text);
QString escapeAttribute(const QString& value, QChar quote);
} // namespace TemplateWriter
