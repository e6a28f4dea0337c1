/*
 * Keeps a template's pages together with a lower-case name index over their bands and objects,
 * which find uses for lookups that ignore case.
 */
#include "platform/report/template/ReportTemplate.h"

void ReportTemplate::addPage(std::unique_ptr<ReportPage> page)
{
    // Indexes the title, page header, summary and page footer first, then each section's headers
    // and master; indexBand descends into children and footers.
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
    // The pages own every indexed component, so the index is cleared with them to leave no
    // dangling pointers.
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
    // Unnamed components stay out of the index. A repeated key replaces the earlier entry.
    if (!component->name().isEmpty())
        byName_.insert(component->name().toLower(), component);
}
