#pragma once

#include <QAbstractListModel>
#include <QPixmap>
#include <vector>

struct PreparedReport;

// The preview's page thumbnails: one row per page, its number as text and a
// small picture of it. A page is drawn only when a view first asks for its
// picture, so a report of thousands of pages opens the panel at once.
class PageThumbnails : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int Width = 120; // pixels
    // A page far taller than wide (a saved report opened from anywhere may
    // say 1 by 100,000 mm) is drawn narrower, not as a strip of gigabytes.
    static constexpr int MostHeight = 10 * Width;

    explicit PageThumbnails(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    void setReport(const PreparedReport* report);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QPixmap draw(int page) const;

    const PreparedReport* report_ = nullptr;
    mutable std::vector<QPixmap> drawn_;
};
