/*
 * Compares the pages of two report preparations for tests. PagesOf copies the pages out of a
 * PreparedReport so they outlive it. SamePages walks both lists page by page and item by item, and
 * stops at the first difference in page count, item count, item value or page size, which it
 * describes in the failure message.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/report/prepared/PreparedReport.h"

// The pages of a preparation, kept after the preparation goes (a preview's).
inline std::vector<PreparedPage> PagesOf(const PreparedReport& report)
{
    std::vector<PreparedPage> pages;
    // Each page is pushed by value, so the vector keeps no reference into the report.
    for (const PreparedPage& page : report.pages)
        pages.push_back(page);
    return pages;
}

// Whether two preparations gave the same pages, item for item with every
// value; else the first difference.
inline ::testing::AssertionResult SamePages(const std::vector<PreparedPage>& first,
                                            const std::vector<PreparedPage>& then)
{
    if (first.size() != then.size())
        return ::testing::AssertionFailure() << first.size() << " pages, then " << then.size();
    for (std::size_t p = 0; p < first.size(); ++p) {
        const std::vector<PreparedItem>& a = first[p].items;
        const std::vector<PreparedItem>& b = then[p].items;
        if (a.size() != b.size())
            return ::testing::AssertionFailure()
                   << "page " << p + 1 << ": " << a.size() << " items, then " << b.size();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i]))
                return ::testing::AssertionFailure()
                       << "page " << p + 1 << ", item " << i << " " << a[i].name.toStdString() << ": \""
                       << a[i].text().toStdString() << "\", then " << b[i].name.toStdString() << ": \""
                       << b[i].text().toStdString() << "\"";
        // Page size is checked only after the items, so a page whose items also differ reports the
        // item instead.
        if (first[p].size != then[p].size)
            return ::testing::AssertionFailure() << "page " << p + 1 << " changed its size";
    }
    return ::testing::AssertionSuccess();
}

// Copies both preparations' pages and defers to the vector overload.
inline ::testing::AssertionResult SamePages(const PreparedReport& first, const PreparedReport& then)
{
    return SamePages(PagesOf(first), PagesOf(then));
}
