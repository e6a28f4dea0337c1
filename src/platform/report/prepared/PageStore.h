#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/report/prepared/PreparedPage.h"

class PageCacheFile;
class PageCodec;

// The pages of one prepared report, in order; the preview, the printer, the
// exports and the saved report all read them through here. A report of a few
// pages stays in memory. Once a report has more pages than the window, every
// page goes into a private cache file (PageCacheFile) as it is added, and
// only the pages read last stay in memory, so a report of any length runs in
// bounded memory. The file goes when the store does.
class PageStore {
public:
    using Page = std::shared_ptr<const PreparedPage>;
    static constexpr int Window = 8; // the pages kept in memory

    // The cache file is made in `folder`, by default the user's cache folder.
    explicit PageStore(QString folder = {}, int window = Window);
    ~PageStore();
    PageStore(PageStore&& other) noexcept;
    PageStore& operator=(PageStore&& other) noexcept;

    int count() const { return int(sizes_.size()); }
    bool empty() const { return sizes_.empty(); }

    // Adds a page after the last. Raises ReportError when the cache file
    // cannot be made or written (a full disk); the store then takes no more.
    void append(PreparedPage page);
    // After the last page: writes what is still buffered, raising ReportError
    // as append does, and from then on shows the page count wherever a text
    // holds `pageCountMark` (the pages are prepared before their number is known).
    void finish(const QString& pageCountMark = {});

    // The page at a 0-based index, read back from the cache when it is not in
    // memory; it stays valid while held. Raises std::out_of_range for a page
    // the report does not have and ReportError when the cache cannot be read
    // or holds other bytes than were written there.
    Page at(int index) const;
    Page operator[](int index) const { return at(index); }
    Page front() const { return at(0); }
    Page back() const { return at(count() - 1); }
    // A page's paper size, without reading the page.
    QSizeF pageSize(int index) const { return sizes_.at(std::size_t(index)); }
    // The cache file; empty while every page is in memory.
    QString cacheFilePath() const;

    // Walks the pages in order, each read as the walk reaches it.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = PreparedPage;
        using difference_type = std::ptrdiff_t;
        using pointer = const PreparedPage*;
        using reference = const PreparedPage&;

        Iterator(const PageStore* store, int index) : store_(store), index_(index) {}
        reference operator*() const;
        pointer operator->() const { return &**this; }
        Iterator& operator++()
        {
            ++index_;
            page_.reset();
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const PageStore* store_;
        int index_;
        mutable Page page_;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, count()); }

private:
    struct Extent {
        qint64 offset;
        qint64 length;
    };
    class Pictures;

    void spill();
    void write(const PreparedPage& page);
    quint32 storeImage(const QImage& image);
    QImage loadImage(quint32 number) const;
    void showPageCount(PreparedPage& page) const;

    QString folder_;
    int window_;
    std::vector<QSizeF> sizes_;
    std::vector<std::shared_ptr<PreparedPage>> held_; // every page, until there are more than the window
    std::unique_ptr<PageCacheFile> file_;
    std::unique_ptr<PageCodec> codec_;
    std::vector<Extent> pages_, images_;               // where each page and picture lies in the file
    std::unordered_map<qint64, quint32> imageNumbers_; // by QImage::cacheKey
    std::unique_ptr<Pictures> pictures_;               // pictures read back, the last used kept
    mutable std::vector<std::pair<int, std::shared_ptr<PreparedPage>>> recent_; // least recently read first
    QByteArray scratch_;
    QString pageCountMark_;
};
