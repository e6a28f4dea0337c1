#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QPixmap>

struct PreparedReport;

// The preview's page thumbnails: one row per page, its number as text and a
// small picture of it. A page is drawn only when a view asks for its picture,
// so a report of thousands of pages opens the panel at once, and only the
// pictures drawn last are kept, so scrolling through them all stays within
// bounded memory.
class PageThumbnails : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int Width = 120; // pixels
    // A page far taller than wide (a saved report opened from anywhere may
    // say 1 by 100,000 mm) is drawn narrower, not as a strip of gigabytes.
    static constexpr int MostHeight = 10 * Width;
    static constexpr int KeptKilobytes = 32 * 1024; // some 400 A4 pictures

    explicit PageThumbnails(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    void setReport(const PreparedReport* report);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QPixmap draw(int page) const;

    const PreparedReport* report_ = nullptr;
    mutable QCache<int, QPixmap> drawn_{KeptKilobytes};
};
