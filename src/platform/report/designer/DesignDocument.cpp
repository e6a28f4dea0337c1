/*
 * open either makes a blank design or reads the file and builds it once, so a file the loader
 * refuses raises before any document exists. bytes, build and problem all work from the same
 * element tree: they either write it or build it as the loader would.
 */
#include "platform/report/designer/DesignDocument.h"

#include <QFileInfo>

#include "platform/report/ReportError.h"
#include "platform/report/template/ReportTemplate.h"
#include "platform/report/template/TemplateBuilder.h"
#include "platform/report/template/TemplateFault.h"
#include "platform/report/template/TemplateLoader.h"
#include "platform/report/template/TemplateWriter.h"

namespace {

TemplateDocument emptyDesign(const QString& path)
{
    TemplateDocument document;
    // The prolog and the newlines give a new file laid-out text, and the root is named after the
    // file's base name.
    document.prolog = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    document.root = std::make_unique<TemplateNode>(QStringLiteral("Report"));
    document.root->setAttribute(QStringLiteral("name"), QFileInfo(path).completeBaseName());
    document.root->setTrailing(QStringLiteral("\n"));
    auto page = std::make_unique<TemplateNode>(QStringLiteral("Page"));
    page->setAttribute(QStringLiteral("paper"), QStringLiteral("A4"));
    page->setAttribute(QStringLiteral("orientation"), QStringLiteral("portrait"));
    page->setLeading(QStringLiteral("\n"));
    page->setSelfClosing(true);
    document.root->appendChild(std::move(page));
    document.epilog = QStringLiteral("\n");
    return document;
}

} // namespace

std::unique_ptr<DesignDocument> DesignDocument::open(const QString& path, const ProgramFiles& files)
{
    // The save target is decided even for a missing file.
    const QString saveTo = files.targetFor(path);
    if (!QFileInfo(path).isFile())
        return std::make_unique<DesignDocument>(emptyDesign(path), saveTo, files);
    TemplateDocument document = TemplateLoader::read(path);
    ReportTemplate check;
    // The build result is discarded; it only raises for a refused file.
    TemplateLoader::build(document, path, check, files);
    return std::make_unique<DesignDocument>(std::move(document), saveTo, files);
}

DesignDocument::DesignDocument(TemplateDocument document, QString path, ProgramFiles files)
    : document_(std::move(document)), path_(std::move(path)), files_(std::move(files))
{
}

QString DesignDocument::folder() const
{
    return QFileInfo(path_).absolutePath();
}

QByteArray DesignDocument::bytes() const
{
    return TemplateWriter::write(document_);
}

ReportTemplate DesignDocument::build() const
{
    ReportTemplate design;
    // The design is built from the written bytes, so the preview sees exactly what would be saved.
    TemplateLoader::loadBytes(bytes(), path_, design, files_);
    return design;
}

QString DesignDocument::problem() const
{
    try {
        ReportTemplate design;
        // The build starts from the element tree with the document's folder for relative pictures,
        // and both kinds of failure become a message.
        TemplateBuilder(folder(), files_).buildReport(root(), design);
    } catch (const TemplateFault& fault) {
        return fault.reason;
    } catch (const ReportError& e) {
        return e.message();
    }
    return {};
}
