#pragma once

#include <QSizeF>
#include <vector>

#include "platform/report/prepared/PreparedItem.h"

// A finished page: its paper size in millimetres and the items on it, in
// painting order.
struct PreparedPage {
    QSizeF size;
    std::vector<PreparedItem> items;

    // The items printed from one template object (a row's memo prints once per row).
    std::vector<const PreparedItem*> itemsNamed(const QString& name) const;
    const PreparedItem* firstNamed(const QString& name) const;
    // Every text on the page, one item per line, top to bottom as laid out.
    QStringList texts() const;
    bool operator==(const PreparedPage&) const = default;
};
