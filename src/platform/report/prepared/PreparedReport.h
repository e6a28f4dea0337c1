#pragma once

#include <QString>
#include <vector>

#include "platform/report/prepared/OutlineEntry.h"
#include "platform/report/prepared/PreparedPage.h"

// The outcome of preparing a report: what the preview shows, the printer
// prints and the exports write.
struct PreparedReport {
    QString name; // the report component's name, offered as the export file name
    std::vector<PreparedPage> pages;
    // The group headers in the order they printed.
    std::vector<OutlineEntry> outline;

    int pageCount() const { return int(pages.size()); }
    bool isEmpty() const { return pages.empty(); }
};
