// The page cache: pages read back as they were prepared or refused when their
// bytes changed since, the file private and gone when its report is,
// leftovers of a killed run removed at the next start. A full disk is in
// LongReportTest.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <zlib.h>

#include "platform/report/ReportError.h"
#include "platform/report/prepared/GroupedReportFixture.h"
#include "platform/report/prepared/PageCacheFile.h"
#include "platform/report/prepared/PageCodec.h"
#include "platform/report/prepared/PageStore.h"
#include "support/ChildProcess.h"

namespace {

int ModeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// One item of each kind, every value away from its default, texts XML and
// the cache must carry alike (control characters, an empty line).
PreparedPage EveryKindPage()
{
    PreparedPage page;
    page.size = QSizeF(297.25, 210.5);
    PreparedItem text;
    text.name = "Memo \u00e9";
    text.rect = QRectF(0.1, 1.0 / 3, 50.7, 6);
    text.fromDataBand = true;
    text.lines = {"bell\x07 and tab\t", "", QString::fromUtf8("\xe2\x82\xac 1,234.50")};
    text.lineHeight = 3.25;
    text.paddingX = 0.5;
    text.paddingY = 0.25;
    text.font = QFont("DejaVu Sans", 9, QFont::Bold, true);
    text.textColor = QColor(1, 2, 3, 4);
    text.alignment = Qt::AlignRight | Qt::AlignVCenter;
    text.frame = FrameStyle{true, false, true, true, 0.5, QColor(200, 10, 10)};
    text.fillColor = QColor("#87CEEB");
    page.items.push_back(text);

    PreparedItem picture;
    picture.kind = PreparedItem::Kind::Picture;
    picture.rect = QRectF(10, 10, 30, 20);
    picture.keepAspect = false;
    picture.centred = true;
    picture.image = QImage(7, 5, QImage::Format_Indexed8);
    picture.image.setColorTable({qRgb(0, 0, 0), qRgba(255, 0, 0, 128), qRgb(0, 255, 0)});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            picture.image.setPixel(x, y, uint((x + y) % 3));
    page.items.push_back(picture);
    PreparedItem photo = picture;
    photo.image = QImage(3, 2, QImage::Format_ARGB32);
    photo.image.fill(QColor(10, 20, 30, 40));
    page.items.push_back(photo);

    PreparedItem shape;
    shape.kind = PreparedItem::Kind::Shape;
    shape.shape = PreparedItem::ShapeKind::RoundRectangle;
    shape.rect = QRectF(-1, 2, 3, 4);
    shape.lineColor = QColor(0, 0, 255);
    shape.lineWidth = 0.75;
    shape.fillColor = QColor();
    page.items.push_back(shape);
    PreparedItem gradient = shape;
    gradient.kind = PreparedItem::Kind::Gradient;
    gradient.direction = Qt::Horizontal;
    gradient.fillColor = Qt::white;
    page.items.push_back(gradient);
    PreparedItem line;
    line.kind = PreparedItem::Kind::Line;
    line.rect = QRectF(0, 32, 190, 0);
    page.items.push_back(line);
    return page;
}

// The grouped report's three pages, prepared in memory.
class PageStoreTest : public GroupedReportFixture {
protected:
    PageStoreTest()
    {
        for (const PreparedPage& page : prepared.pages)
            pages.push_back(page);
    }

    QString cacheFolder() const { return path("cache"); }
    QStringList cacheFiles() const { return QDir(cacheFolder()).entryList(QDir::Files | QDir::Hidden); }

    std::vector<PreparedPage> pages;
};

TEST_F(PageStoreTest, PagesReadBackFromTheCacheAreThosePrepared)
{
    ASSERT_EQ(pages.size(), 3u);
    PageStore store(cacheFolder(), 1);
    for (const PreparedPage& page : pages)
        store.append(page);
    store.finish();
    ASSERT_FALSE(store.cacheFilePath().isEmpty());
    ASSERT_EQ(store.count(), 3);
    // Backwards, then forwards: every page but the last comes from the file.
    for (int i : {2, 1, 0, 1, 2}) {
        SCOPED_TRACE(i);
        const PageStore::Page page = store.at(i);
        EXPECT_EQ(*page, pages[std::size_t(i)]);
        EXPECT_EQ(store.pageSize(i), pages[std::size_t(i)].size);
    }
    // The logo read back is the very picture prepared, so an export writes it once.
    EXPECT_EQ(store.at(0)->firstNamed("Picture1")->image.cacheKey(),
              pages[0].firstNamed("Picture1")->image.cacheKey());
    int walked = 0;
    for (const PreparedPage& page : store)
        EXPECT_EQ(page, pages[std::size_t(walked++)]);
    EXPECT_EQ(walked, 3);
    EXPECT_THROW(store.at(3), std::out_of_range);
}

TEST_F(PageStoreTest, EveryValueComesBackWithTheTablesFullOrNot)
{
    const PreparedPage page = EveryKindPage();
    // Fresh codecs: tables that take every look, and tables that take none,
    // so that each look and font goes into its item.
    for (const auto& [looks, fonts] : {std::pair{1 << 16, 256}, std::pair{0, 0}}) {
        SCOPED_TRACE(looks);
        PageCodec codec(looks, fonts);
        std::vector<QImage> stored;
        QByteArray bytes;
        const auto store = [&stored](const QImage& image) {
            stored.push_back(PageCodec::decodeImage(PageCodec::encodeImage(image)));
            return quint32(stored.size() - 1);
        };
        codec.encode(page, bytes, store);
        codec.encode(page, bytes, store); // the second time from the tables
        const auto load = [&stored](quint32 n) { return stored.at(n); };
        const qsizetype half = bytes.size() / 2;
        EXPECT_EQ(codec.decode(QByteArrayView(bytes).first(half), load), page);
        EXPECT_EQ(codec.decode(QByteArrayView(bytes).sliced(half), load), page);
    }
}

// A record changed and given a checksum that holds again, so that what
// reads it must see the fault in the bytes themselves.
QByteArray Resealed(QByteArrayView record)
{
    QByteArray out = record.toByteArray();
    if (out.size() < 4)
        return out;
    const quint32 sum =
        quint32(crc32_z(0, reinterpret_cast<const Bytef*>(out.constData()) + 4, z_size_t(out.size() - 4)));
    std::memcpy(out.data(), &sum, sizeof sum);
    return out;
}

TEST_F(PageStoreTest, DamagedBytesAreRefusedNotRead)
{
    PageCodec codec(0, 0);
    QByteArray bytes;
    codec.encode(EveryKindPage(), bytes, [](const QImage&) { return 0u; });
    const QImage picture(4, 4, QImage::Format_RGB32);
    const QByteArray image = PageCodec::encodeImage(picture);
    const auto load = [&](quint32) { return picture; };
    for (qsizetype cut = 0; cut < bytes.size(); ++cut)
        ASSERT_THROW(codec.decode(Resealed(QByteArrayView(bytes).first(cut)), load), ReportError) << cut;
    for (qsizetype cut = 0; cut < image.size(); ++cut)
        ASSERT_THROW(PageCodec::decodeImage(Resealed(QByteArrayView(image).first(cut))), ReportError) << cut;
    QByteArray noSuchLook = bytes;
    noSuchLook.replace(24, 4, QByteArray(4, '\x7f'));
    EXPECT_THROW(codec.decode(Resealed(noSuchLook), load), ReportError);

    // Every bit of a page's record and of a picture's, header, lengths,
    // checksum and body alike: many would still read as some page or picture.
    for (const QByteArray& record : {bytes, image}) {
        for (qsizetype at = 0; at < record.size(); ++at)
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray flipped = record;
                flipped[at] = char(flipped[at] ^ (1 << bit));
                if (record == bytes)
                    ASSERT_THROW(codec.decode(flipped, load), PageCodec::DamagedRecord) << at << ":" << bit;
                else
                    ASSERT_THROW(PageCodec::decodeImage(flipped), PageCodec::DamagedRecord)
                        << at << ":" << bit;
            }
    }
}

// The pages of a long supplier list, as the cache holds them, with one bit
// of the file flipped at a time: the page that holds it is refused with the
// message the preview shows, every other page reads as it was prepared.
TEST_F(PageStoreTest, AFlippedBitInTheCacheFileIsRefusedWithTheFileNamed)
{
    std::vector<PreparedPage> list;
    for (int i = 1; i <= 3; ++i) {
        PreparedPage page;
        page.size = QSizeF(210, 297);
        PreparedItem row;
        row.rect = QRectF(10, 20 * i, 60, 5);
        row.lines = {QStringLiteral("Supplier %1").arg(480 + i), QStringLiteral("%1.50").arg(i * 100)};
        page.items.push_back(row);
        PreparedItem rule;
        rule.kind = PreparedItem::Kind::Line;
        rule.rect = QRectF(10, 25 * i, 190, 0);
        page.items.push_back(rule);
        list.push_back(page);
    }
    PageStore store(cacheFolder(), 1);
    for (const PreparedPage& page : list)
        store.append(page);
    store.finish();
    const QString expected =
        QStringLiteral("The pages of the report cannot be read back from \"%1\": it is damaged.")
            .arg(store.cacheFilePath());
    QFile file(store.cacheFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    const QByteArray written = file.readAll();
    ASSERT_GT(written.size(), 100);
    const auto put = [&file](qsizetype at, char byte) { return file.seek(at) && file.write(&byte, 1) == 1; };
    for (qsizetype at = 0; at < written.size(); ++at)
        for (int bit = 0; bit < 8; ++bit) {
            ASSERT_TRUE(put(at, char(written[at] ^ (1 << bit))));
            int refused = 0;
            // In order, so that with one page held each comes from the file.
            for (int i = 0; i < store.count(); ++i) {
                try {
                    ASSERT_EQ(*store.at(i), list[std::size_t(i)]) << at << ":" << bit;
                } catch (const ReportError& e) {
                    ASSERT_EQ(e.message(), expected);
                    ++refused;
                }
            }
            ASSERT_EQ(refused, 1) << at << ":" << bit;
            ASSERT_TRUE(put(at, written[at]));
        }
}

TEST_F(PageStoreTest, ThePageCountFillsInOncePreparingEnds)
{
    const QString mark = QStringLiteral("\uE000#\uE001");
    // Three pages stay in memory; seven go through the file.
    for (int count : {3, 7}) {
        SCOPED_TRACE(count);
        PageStore store(cacheFolder(), 4);
        for (int i = 1; i <= count; ++i) {
            PreparedPage page;
            page.size = QSizeF(210, 297);
            PreparedItem footer;
            footer.lines = {QStringLiteral("Page %1 of %2").arg(i).arg(mark),
                            mark + QStringLiteral(" pages")};
            page.items.push_back(footer);
            store.append(std::move(page));
        }
        EXPECT_EQ(store.cacheFilePath().isEmpty(), count <= 4);
        store.finish(mark);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(store.at(i)->items[0].lines,
                      QStringList({QStringLiteral("Page %1 of %2").arg(i + 1).arg(count),
                                   QStringLiteral("%1 pages").arg(count)}));
    }
}

TEST_F(PageStoreTest, TheCacheFileIsPrivateAndGoesWithItsStore)
{
    QString file;
    {
        PageStore store(cacheFolder(), 1);
        for (const PreparedPage& page : pages)
            store.append(page);
        file = store.cacheFilePath();
        ASSERT_TRUE(QFileInfo::exists(file));
        EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(cacheFolder()).absolutePath());
        EXPECT_EQ(ModeOf(file), 0600);
        EXPECT_EQ(ModeOf(cacheFolder()), 0700);
        PageStore moved = std::move(store);
        EXPECT_EQ(moved.cacheFilePath(), file);
        EXPECT_EQ(*moved.at(0), pages[0]);
    }
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(cacheFiles().isEmpty());
    // Without a folder named, the store uses the program's folder in the user's cache.
    PageStore standard(QString(), 1);
    standard.append(pages[0]);
    standard.append(pages[1]);
    EXPECT_EQ(
        QFileInfo(standard.cacheFilePath()).absolutePath(),
        QDir(qEnvironmentVariable("XDG_CACHE_HOME")).absoluteFilePath(QCoreApplication::applicationName()));
}

TEST_F(PageStoreTest, TheNextStartRemovesWhatAKilledRunLeft)
{
    const QString told = path("file name");
    const ChildOutcome outcome = RunInChild({0, 20}, [&] {
        PageStore store(cacheFolder(), 1);
        for (const PreparedPage& page : pages)
            store.append(page);
        QFile out(told);
        if (!out.open(QIODevice::WriteOnly) || out.write(store.cacheFilePath().toUtf8()) < 0)
            return 1;
        out.close();
        std::raise(SIGKILL);
        return 2;
    });
    ASSERT_EQ(outcome.signal, SIGKILL) << outcome.describe();
    QFile in(told);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QString left = QString::fromUtf8(in.readAll());
    ASSERT_TRUE(QFileInfo::exists(left));

    // The cache of a report still open in this run, and a file not ours, stay.
    PageStore open(cacheFolder(), 1);
    open.append(pages[0]);
    open.append(pages[1]);
    QFile other(QDir(cacheFolder()).filePath("Pages.notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    EXPECT_EQ(PageCacheFile::removeLeftovers(cacheFolder(), QDateTime::currentDateTime().addSecs(1)), 1);
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(QFileInfo::exists(open.cacheFilePath()));
    EXPECT_TRUE(other.exists());
    EXPECT_EQ(*open.at(0), pages[0]);
}

} // namespace
