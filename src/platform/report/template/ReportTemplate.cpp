#include "platform/report/template/ReportTemplate.h"

#include "platform/report/ReportError.h"

void ReportTemplate::addPage(std::unique_ptr<ReportPage> page)
{
    for (ReportBand* band :
         {page->title.get(), page->pageHeader.get(), page->summary.get(), page->pageFooter.get()})
        indexBand(band);
    for (const DataSection& section : page->sections) {
        for (const auto& header : section.groupHeaders)
            indexBand(header.get());
        indexBand(section.master.get());
    }
    pages_.push_back(std::move(page));
}

void ReportTemplate::clear()
{
    pages_.clear();
    byName_.clear();
}

ReportComponent* ReportTemplate::find(const QString& name) const
{
    return byName_.value(name.toLower(), nullptr);
}

void ReportTemplate::indexBand(ReportBand* band)
{
    if (!band)
        return;
    index(band);
    for (const auto& object : band->objects())
        index(object.get());
    indexBand(band->child());
    indexBand(band->footer());
}

void ReportTemplate::index(ReportComponent* component)
{
    if (component->name().isEmpty())
        return;
    const QString key = component->name().toLower();
    if (byName_.contains(key))
        throw ReportError(
            QStringLiteral("Duplicate name \"%1\" in the report template.").arg(component->name()));
    byName_.insert(key, component);
}
