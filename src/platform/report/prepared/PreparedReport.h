#pragma once

#include <QString>
#include <vector>

#include "platform/report/prepared/OutlineEntry.h"
#include "platform/report/prepared/PageStore.h"

// The outcome of preparing a report: what the preview shows, the printer
// prints and the exports write. A long report's pages live in a cache file
// (PageStore), so a report is moved, never copied.
struct PreparedReport {
    QString name; // the report component's name, offered as the export file name
    PageStore pages;
    // The group headers in the order they printed.
    std::vector<OutlineEntry> outline;

    int pageCount() const { return pages.count(); }
    bool isEmpty() const { return pages.empty(); }
};
