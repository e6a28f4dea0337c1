/*
 * Holds a report's pages, first in held_ and, once they outnumber the window, in the cache file,
 * with the pages read last kept in recent_. The page after the window makes append call spill,
 * which writes every held page and moves it into recent_; write then encodes each later page
 * straight into the file. storeImage writes each picture once per QImage::cacheKey, before the
 * page that names it. at() decodes pages through loadImage, which keeps pictures in Pictures.
 * showPageCount writes in count() as it is when a page is shown.
 */
#include "platform/report/prepared/PageStore.h"

#include <algorithm>
#include <list>
#include <stdexcept>

#include "platform/report/prepared/PageCacheFile.h"
#include "platform/report/prepared/PageCodec.h"

namespace {

// Pictures read back are kept up to this many bytes: the logo every page
// shows is read once.
constexpr qint64 kPictureBytes = 64 * 1024 * 1024;

} // namespace

// The pictures read back, the one used last at the end.
class PageStore::Pictures {
public:
    // Moves the picture to the end so it is dropped last; splice relinks the node, so the iterator
    // kept in where_ stays valid.
    const QImage* find(quint32 number)
    {
        const auto found = where_.find(number);
        if (found == where_.end())
            return nullptr;
        order_.splice(order_.end(), order_, found->second);
        return &found->second->second;
    }

    // A number already kept is neither added twice nor moved. The oldest pictures are dropped
    // until the total fits kPictureBytes, but one is always left, so a picture larger than the
    // limit is still kept.
    void keep(quint32 number, const QImage& image)
    {
        if (where_.count(number))
            return;
        bytes_ += image.sizeInBytes();
        where_[number] = order_.insert(order_.end(), {number, image});
        while (bytes_ > kPictureBytes && order_.size() > 1) {
            bytes_ -= order_.front().second.sizeInBytes();
            where_.erase(order_.front().first);
            order_.pop_front();
        }
    }

private:
    std::list<std::pair<quint32, QImage>> order_;
    std::unordered_map<quint32, std::list<std::pair<quint32, QImage>>::iterator> where_;
    qint64 bytes_ = 0;
};

// A window below 1 becomes 1, so append holds at least one page before spilling.
PageStore::PageStore(QString folder, int window) : folder_(std::move(folder)), window_(std::max(1, window)) {}

PageStore::~PageStore() = default;
PageStore::PageStore(PageStore&& other) noexcept = default;
PageStore& PageStore::operator=(PageStore&& other) noexcept = default;

QString PageStore::cacheFilePath() const
{
    return file_ ? file_->path() : QString();
}

void PageStore::append(PreparedPage page)
{
    // With a window of 8, pages 0 to 7 go into held_ and page 8 spills.
    if (!file_ && count() < window_) {
        const QSizeF size = page.size;
        held_.push_back(std::make_shared<PreparedPage>(std::move(page)));
        sizes_.push_back(size);
        return;
    }
    if (!file_)
        spill();
    // The page is written before its size is counted, so a write that raises leaves count()
    // unchanged.
    write(page);
    sizes_.push_back(page.size);
    if (int(recent_.size()) >= window_)
        recent_.erase(recent_.begin());
    recent_.emplace_back(count() - 1, std::make_shared<PreparedPage>(std::move(page)));
}

// The report has grown past the window: its pages so far go into the file,
// and every page after them goes there as it comes.
void PageStore::spill()
{
    file_ = std::make_unique<PageCacheFile>(folder_.isEmpty() ? PageCacheFile::defaultFolder() : folder_);
    codec_ = std::make_unique<PageCodec>();
    pictures_ = std::make_unique<Pictures>();
    try {
        for (const auto& page : held_)
            write(*page);
    } catch (...) {
        // The pages stay in memory as they were; the file is gone.
        file_.reset();
        pages_.clear();
        images_.clear();
        imageNumbers_.clear();
        throw;
    }
    // The held pages are moved only after every write succeeded; append then trims recent_ back to
    // the window.
    for (int i = 0; i < count(); ++i)
        recent_.emplace_back(i, std::move(held_[std::size_t(i)]));
    held_.clear();
}

void PageStore::write(const PreparedPage& page)
{
    scratch_.resize(0);
    // Pictures go through storeImage during encoding, so they come before the page record in the
    // file.
    codec_->encode(page, scratch_, [this](const QImage& image) { return storeImage(image); });
    const qint64 offset = file_->append(scratch_);
    pages_.push_back({offset, scratch_.size()});
}

quint32 PageStore::storeImage(const QImage& image)
{
    // A picture shared by many pages, such as one logo QImage, keeps its first number and is
    // written once.
    const auto found = imageNumbers_.find(image.cacheKey());
    if (found != imageNumbers_.end())
        return found->second;
    const QByteArray bytes = PageCodec::encodeImage(image);
    const qint64 offset = file_->append(bytes);
    images_.push_back({offset, bytes.size()});
    const quint32 number = quint32(images_.size() - 1);
    imageNumbers_.emplace(image.cacheKey(), number);
    // The page read back then holds this very picture, as the one prepared did.
    pictures_->keep(number, image);
    return number;
}

QImage PageStore::loadImage(quint32 number) const
{
    if (const QImage* kept = pictures_->find(number))
        return *kept;
    // A number that storeImage never gave out is treated as damage.
    if (number >= images_.size())
        PageCodec::damaged();
    QByteArray bytes;
    file_->read(images_[number].offset, qsizetype(images_[number].length), bytes);
    const QImage image = PageCodec::decodeImage(bytes);
    pictures_->keep(number, image);
    return image;
}

void PageStore::finish(const QString& pageCountMark)
{
    if (file_)
        file_->flush();
    // The mark is set before the loops because showPageCount does nothing while it is empty. Pages
    // in memory get the count now; pages still in the file get it from at() each time they are
    // read back.
    pageCountMark_ = pageCountMark;
    for (const auto& page : held_)
        showPageCount(*page);
    for (const auto& [index, page] : recent_)
        showPageCount(*page);
}

void PageStore::showPageCount(PreparedPage& page) const
{
    if (pageCountMark_.isEmpty())
        return;
    // Every occurrence is replaced, e.g. Page 3 of followed by the mark reads Page 3 of 120 in a
    // report of 120 pages.
    const QString total = QString::number(count());
    for (PreparedItem& item : page.items)
        for (QString& line : item.lines)
            if (line.contains(pageCountMark_))
                line.replace(pageCountMark_, total);
}

PageStore::Page PageStore::at(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("no such page in the report");
    if (!file_)
        return held_[std::size_t(index)];
    for (auto it = recent_.begin(); it != recent_.end(); ++it)
        if (it->first == index) {
            // rotate moves the found entry to the back, where it counts as the most recently read.
            std::rotate(it, it + 1, recent_.end());
            return recent_.back().second;
        }
    QByteArray bytes;
    const Extent& extent = pages_[std::size_t(index)];
    file_->read(extent.offset, qsizetype(extent.length), bytes);
    std::shared_ptr<PreparedPage> page;
    try {
        page = std::make_shared<PreparedPage>(
            codec_->decode(bytes, [this](quint32 number) { return loadImage(number); }));
    } catch (const PageCodec::DamagedRecord&) {
        // The page or one of its pictures is not as it was written.
        file_->unreadable(QStringLiteral("it is damaged"));
    }
    // A page read from the file still holds the mark as it was prepared, so the count is written
    // in on every read.
    showPageCount(*page);
    if (int(recent_.size()) >= window_)
        recent_.erase(recent_.begin());
    recent_.emplace_back(index, page);
    return page;
}

const PreparedPage& PageStore::Iterator::operator*() const
{
    // The page is read at most once per position and held here, so the reference stays valid after
    // at() drops the page from recent_, until ++.
    if (!page_)
        page_ = store_->at(index_);
    return *page_;
}
