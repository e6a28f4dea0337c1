/*
 * Finds a page's items by template object name, ignoring case, and gathers the texts of its text
 * items, each item's lines joined by newlines into one entry.
 */
#include "platform/report/prepared/PreparedPage.h"

// The pointers point into items and stay valid only while that vector is unchanged.
std::vector<const PreparedItem*> PreparedPage::itemsNamed(const QString& name) const
{
    std::vector<const PreparedItem*> found;
    for (const PreparedItem& item : items)
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            found.push_back(&item);
    return found;
}

const PreparedItem* PreparedPage::firstNamed(const QString& name) const
{
    for (const PreparedItem& item : items)
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

QStringList PreparedPage::texts() const
{
    QStringList out;
    for (const PreparedItem& item : items)
        if (item.kind == PreparedItem::Kind::Text)
            out << item.text();
    return out;
}
