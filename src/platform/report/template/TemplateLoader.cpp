/*
 * Turns a template file, or bytes read as that file, into a ReportTemplate in two steps:
 * TemplateReader reads the text into nodes, then TemplateBuilder builds the design from them. Both
 * steps report a fault as TemplateFault, which is caught here and raised again as ReportError
 * naming the path and the line, so callers meet only one kind of error.
 */
#include "platform/report/template/TemplateLoader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include "platform/report/ReportError.h"
#include "platform/report/template/TemplateBuilder.h"
#include "platform/report/template/TemplateFault.h"
#include "platform/report/template/TemplateNode.h"
#include "platform/report/template/TemplateReader.h"

namespace {

ReportError faultError(const QString& path, const TemplateFault& fault)
{
    return ReportError(
        QStringLiteral("Report template \"%1\", line %2: %3").arg(path).arg(fault.line).arg(fault.reason));
}

TemplateDocument readDevice(QIODevice& device, const QString& path)
{
    try {
        return TemplateReader::read(device);
    } catch (const TemplateFault& fault) {
        throw faultError(path, fault);
    }
}

} // namespace

TemplateDocument TemplateLoader::read(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened raises before any reading, with the system's reason and no
    // line.
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(
            QStringLiteral("Cannot open report template \"%1\": %2").arg(path, file.errorString()));
    return readDevice(file, path);
}

void TemplateLoader::build(const TemplateDocument& document, const QString& path, ReportTemplate& into,
                           const ProgramFiles& files)
{
    try {
        // Relative picture names are looked for in the template's own folder, taken from its
        // absolute path.
        TemplateBuilder(QFileInfo(path).absolutePath(), files).buildReport(*document.root, into);
    } catch (const TemplateFault& fault) {
        throw faultError(path, fault);
    }
}

void TemplateLoader::load(const QString& path, ReportTemplate& into, const ProgramFiles& files)
{
    // A fault in reading raises before building starts, so `into` is not touched by a file that
    // cannot be read.
    build(read(path), path, into, files);
}

void TemplateLoader::load(const QString& path, ReportTemplate& into)
{
    load(path, into, ProgramFiles());
}

void TemplateLoader::loadBytes(const QByteArray& bytes, const QString& path, ReportTemplate& into,
                               const ProgramFiles& files)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    build(readDevice(buffer, path), path, into, files);
}
