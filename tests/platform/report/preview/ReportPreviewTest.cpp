// The preview window: navigation, zoom, find and export, driven by its buttons.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "platform/report/ReportError.h"
#include "platform/report/ReportFixture.h"
#include "platform/report/export/HtmlExporter.h"
#include "platform/report/prepared/PreparedReportFile.h"
#include "platform/report/preview/PageThumbnails.h"
#include "platform/report/preview/PageView.h"
#include "platform/report/preview/ReportPreview.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

namespace {

// 90 rows named "Client 1" to "Client 90" on A4 paper in 7-high bands; the first test asserts
// these give 3 pages.
class PreviewTest : public ReportFixture {
protected:
    PreviewTest()
    {
        std::vector<std::vector<QVariant>> values;
        for (int i = 1; i <= 90; ++i)
            values.push_back({QStringLiteral("Client %1").arg(i)});
        source = rows({"Name"}, values);
        report.AddDataset("DS", source.get());
        prepared = prepare(R"(
<Page paper="A4">
  <MasterData name="MasterData1" dataset="DS" height="7">
    <Memo name="Name" left="0" top="0" width="60" height="7">[DS."Name"]</Memo>
  </MasterData>
</Page>)");
    }

    // The same rows on thirty pages: most of them live in the cache file.
    PreparedReport prepareLong()
    {
        // On a 100 by 50 page with 10-high bands, three rows fit a page: 90 rows give 30 pages,
        // and page n holds clients 3n−2 to 3n.
        return prepare(R"(
<Page width="100" height="50">
  <MasterData name="MasterData1" dataset="DS" height="10">
    <Memo name="Name" left="0" top="0" width="60" height="7">[DS."Name"]</Memo>
  </MasterData>
</Page>)");
    }

    void click(ReportPreview& preview, const char* name)
    {
        // A missing button fails the test with its name and returns before the click.
        auto* button = preview.findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    std::unique_ptr<MemoryReportSource> source;
    PreparedReport prepared;
    ScriptedDialogs dialogs;
    RecordingShell shell;
};

} // namespace

TEST_F(PreviewTest, OpensAtTheFirstPageAtActualSizeAndNavigates)
{
    ReportPreview preview(prepared, dialogs, shell);
    ASSERT_EQ(prepared.pageCount(), 3);
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.0);
    auto* view = preview.findChild<PageView*>("PageView");
    ASSERT_NE(view, nullptr);
    // 210 mm at the view's logical DPI, plus 24 pixels, within 2; at 96 DPI that is 210 × 96 /
    // 25.4 + 24 ≈ 817.7.
    EXPECT_NEAR(view->sizeHint().width(), 210 * view->logicalDpiX() / 25.4 + 24, 2);

    click(preview, "NextPageBtn");
    EXPECT_EQ(preview.currentPage(), 2);
    click(preview, "LastPageBtn");
    // Next on the last page stays on page 3, just as Prior on the first page stays on page 1
    // below.
    click(preview, "NextPageBtn");
    EXPECT_EQ(preview.currentPage(), 3);
    click(preview, "FirstPageBtn");
    click(preview, "PriorPageBtn");
    EXPECT_EQ(preview.currentPage(), 1);
    // Setting the spin box moves the page, the same as the buttons do.
    preview.findChild<QSpinBox*>("PageNumber")->setValue(2);
    EXPECT_EQ(preview.currentPage(), 2);

    click(preview, "ZoomInBtn");
    // One step of zoom in goes from 1.0 to 1.25; Zoom100Btn goes back to 1.0.
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.25);
    click(preview, "Zoom100Btn");
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.0);
}

TEST_F(PreviewTest, FindGoesFromHitToHitAcrossPagesAndSaysWhenThereIsNone)
{
    ReportPreview preview(prepared, dialogs, shell);
    // The search ignores letter case: "client 89" finds "Client 89" on page 3.
    EXPECT_TRUE(preview.findNext("client 89"));
    EXPECT_EQ(preview.currentPage(), 3);
    // Page 3 holds clients 61 to 90, none of them containing "Client 1", so the search wraps round
    // to page 1.
    EXPECT_TRUE(preview.findNext("Client 1")); // a new text starts on the page shown, then wraps round
    EXPECT_EQ(preview.currentPage(), 1);
    // A search with no hit must show exactly this message and return false.
    dialogs.expectMessage("Text not found: nobody");
    EXPECT_FALSE(preview.findNext("nobody"));
    dialogs.verifyAllConsumed();
}

// The same rows on thirty pages: most of them live in the cache file and
// come back as the preview goes to them.
TEST_F(PreviewTest, ALongReportShowsEveryPageFromTheCache)
{
    const PreparedReport longer = prepareLong();
    ASSERT_EQ(longer.pageCount(), 30);
    // A non-empty cache path shows the pages went to a file rather than staying only in memory.
    ASSERT_FALSE(longer.pages.cacheFilePath().isEmpty());
    ReportPreview preview(longer, dialogs, shell);
    auto* view = preview.findChild<PageView*>("PageView");
    // shows holds when the view has a page and that page's texts match the list, in order.
    const auto shows = [view](const QStringList& texts) {
        return view->page() && view->page()->texts() == texts;
    };

    click(preview, "LastPageBtn");
    EXPECT_EQ(preview.currentPage(), 30);
    EXPECT_TRUE(shows({"Client 88", "Client 89", "Client 90"}));
    // From page 30 the search wraps to page 3, which holds Client 7, 8 and 9.
    EXPECT_TRUE(preview.findNext("client 7")); // wraps round to the first page
    EXPECT_EQ(preview.currentPage(), 3);
    ASSERT_NE(view->highlighted(), nullptr);
    EXPECT_EQ(view->highlighted()->text(), "Client 7");
    // The same text again moves on from the highlighted hit to Client 70, the first on page 24:
    // (70 + 2) / 3 = 24.
    EXPECT_TRUE(preview.findNext("client 7"));
    EXPECT_EQ(view->highlighted()->text(), "Client 70");
    EXPECT_TRUE(shows({"Client 70", "Client 71", "Client 72"}));
    preview.findChild<QSpinBox*>("PageNumber")->setValue(12);
    // Page 12 holds clients 3 × 12 − 2 = 34 to 36, read back from the cache.
    EXPECT_TRUE(shows({"Client 34", "Client 35", "Client 36"}));
    const QAbstractItemModel& thumbnails = *preview.findChild<QListView*>("ThumbnailList")->model();
    // Thumbnails of the last, first and a middle page all draw, so each of them could be read
    // back.
    for (int row : {29, 0, 15})
        EXPECT_FALSE(thumbnails.data(thumbnails.index(row, 0), Qt::DecorationRole).value<QPixmap>().isNull());
}

// A cache file cut short and one whose bytes changed after they were
// written: the page that cannot come back is not shown, the preview says
// why naming the file, and the page shown stays.
TEST_F(PreviewTest, APageTheCacheCannotGiveBackIsRefusedAndThePageShownStays)
{
    // Each case spoils the cache file in its own way and names the reason the error message must
    // end with.
    struct Case {
        const char* what;
        std::function<void(QFile&, qint64 size)> spoil;
        const char* reason;
    } const cases[] = {
        {"cut short", [](QFile& file, qint64 size) { file.resize(size / 2); }, "it is cut short"},
        {"damaged",
         [](QFile& file, qint64 size) {
             // A bit of every byte of the middle third: page 18 lies there.
             file.seek(size / 3);
             // The middle third of the file, from size / 3 onward, is read, has bit 0x10 of each
             // byte flipped, and is written back in place.
             QByteArray middle = file.read(size / 3);
             for (char& byte : middle)
                 byte = char(byte ^ 0x10);
             file.seek(size / 3);
             file.write(middle);
         },
         "it is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PreparedReport longer = prepareLong();
        ASSERT_EQ(longer.pageCount(), 30);
        ReportPreview preview(longer, dialogs, shell);
        auto* view = preview.findChild<PageView*>("PageView");
        QFile file(longer.pages.cacheFilePath());
        // Unbuffered, so resize and write reach the file before the preview reads it again.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        c.spoil(file, file.size());
        file.close();

        // The exception names the cache path in quotes and the case's reason, ending with a full
        // stop.
        dialogs.expectException(QStringLiteral("The pages of the report cannot be read back from \"%1\": %2.")
                                    .arg(longer.pages.cacheFilePath(), QLatin1String(c.reason)));
        preview.findChild<QSpinBox*>("PageNumber")->setValue(18);
        dialogs.verifyAllConsumed();
        // After the refusal the page number and the page shown are still those of page 1.
        EXPECT_EQ(preview.currentPage(), 1);
        EXPECT_EQ(view->page()->texts(), QStringList({"Client 1", "Client 2", "Client 3"}));
    }
}

TEST_F(PreviewTest, ExportsAskForTheFileAndRtfOpensAfterwards)
{
    ReportPreview preview(prepared, dialogs, shell);
    // The answer has no extension; the export adds ".rtf", and the RTF file is then passed to the
    // shell to open.
    dialogs.answerSaveFile(path("Listing"));
    preview.findChild<QAction*>("ExportRTF")->trigger();
    EXPECT_TRUE(QFile::exists(path("Listing.rtf")));
    EXPECT_EQ(shell.opened, QStringList{path("Listing.rtf")});
    // The last save dialog got the RTF filter, and its suggested file ends in RptTest.rtf.
    EXPECT_EQ(dialogs.shown().last().filter, "RTF file|*.rtf");
    EXPECT_TRUE(dialogs.shown().last().folder.endsWith("RptTest.rtf"));

    dialogs.answerSaveFile(path("Quick.pdf"));
    click(preview, "QuickExportBtn");
    EXPECT_TRUE(QFile::exists(path("Quick.pdf")));
    // The quick PDF export writes its file, but the shell still holds only the RTF file, so the
    // PDF is not opened.
    EXPECT_EQ(shell.opened.size(), 1);

    // An empty answer stands for a cancelled dialog: the CSV export writes nothing and raises
    // nothing.
    dialogs.answerSaveFile(""); // cancelled: nothing written
    preview.findChild<QAction*>("ExportCSV")->trigger();
    QString error;
    try {
        // The exporter is run straight into a folder that does not exist, to learn the exact
        // message the preview must then show.
        HtmlExporter().exportReport(prepared, path("NoFolder/Out.html"));
    } catch (const ReportError& e) {
        error = e.message();
    }
    ASSERT_FALSE(error.isEmpty());
    dialogs.answerSaveFile(path("NoFolder/Out.html"));
    dialogs.expectException(error);
    preview.findChild<QAction*>("ExportHTML")->trigger();
    // After the failed export the file does not exist.
    EXPECT_FALSE(QFile::exists(path("NoFolder/Out.html")));
    dialogs.verifyAllConsumed();
}

TEST_F(PreviewTest, SaveWritesThePagesAndOpenShowsTheSavedPagesInstead)
{
    // A one-page report named "Other", so that opening the saved file visibly replaces it.
    PreparedReport other;
    other.pages.append(*prepared.pages[0]);
    other.name = "Other";
    ReportPreview preview(other, dialogs, shell);
    ASSERT_EQ(preview.report().pageCount(), 1);
    {
        ReportPreview full(prepared, dialogs, shell);
        // The answer has no extension; the save adds ".prr".
        dialogs.answerSaveFile(path("Clients"));
        click(full, "SaveBtn");
        EXPECT_EQ(dialogs.shown().last().filter, "Saved report|*.prr");
        EXPECT_TRUE(dialogs.shown().last().folder.endsWith("RptTest.prr"));
    }
    ASSERT_TRUE(QFile::exists(path("Clients.prr")));

    dialogs.answerOpenFile(path("Clients.prr"));
    click(preview, "OpenBtn");
    // The name, pages, page label and search all come from the opened file now, not from "Other".
    EXPECT_EQ(preview.report().name, "RptTest");
    ASSERT_EQ(preview.report().pageCount(), 3);
    EXPECT_EQ(preview.currentPage(), 1);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(preview.report().pages[p]->texts(), prepared.pages[p]->texts());
    EXPECT_EQ(preview.findChild<QLabel*>("PageCount")->text(), " of 3 ");
    EXPECT_TRUE(preview.findNext("Client 89"));
    EXPECT_EQ(preview.currentPage(), 3);

    // A damaged file is refused and the pages shown stay.
    QFile damaged(path("Damaged.prr"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    QFile saved(path("Clients.prr"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Only the first third of the saved bytes are copied, so the copy is cut short.
    damaged.write(saved.read(saved.size() / 3));
    damaged.close();
    QString refusal;
    try {
        // Opening the file directly gives the refusal text the preview must repeat word for word.
        PreparedReportFile::Open(path("Damaged.prr"));
    } catch (const ReportError& e) {
        refusal = e.message();
    }
    EXPECT_TRUE(refusal.contains("is damaged")) << refusal.toStdString();
    dialogs.answerOpenFile(path("Damaged.prr"));
    dialogs.expectException(refusal);
    click(preview, "OpenBtn");
    // The refused file leaves the three pages opened before in place.
    EXPECT_EQ(preview.report().pageCount(), 3);
    dialogs.verifyAllConsumed();
}

TEST_F(PreviewTest, TheOutlineListsPagesAndGroupHeadersAndJumpsToTheGroupsPage)
{
    // Rows 1–70 are Car and 71–90 Rent; rows 1–20 are Fuel and 21–90 Tyres. This gives the groups
    // Car/Fuel, Car/Tyres and Rent/Tyres.
    std::vector<std::vector<QVariant>> values;
    for (int i = 1; i <= 90; ++i)
        values.push_back(
            {i <= 70 ? "Car" : "Rent", i <= 20 ? "Fuel" : "Tyres", QStringLiteral("Row %1").arg(i)});
    auto grouped = rows({"Cat", "Code", "Name"}, values);
    report.AddDataset("GS", grouped.get());
    const PreparedReport groups = prepare(R"(
<Page paper="A4">
  <GroupHeader name="ByCat" height="8" condition='[GS."Cat"]'>
    <Memo name="CatName" left="0" top="0" width="60" height="8">[GS."Cat"]</Memo>
  </GroupHeader>
  <GroupHeader name="ByCode" height="8" condition='[GS."Code"]'>
    <Memo name="CodeName" left="5" top="0" width="60" height="8">[GS."Code"]</Memo>
  </GroupHeader>
  <MasterData name="MasterData1" dataset="GS" height="7">
    <Memo name="Name" left="0" top="0" width="60" height="7">[GS."Name"]</Memo>
  </MasterData>
</Page>)");
    ASSERT_GE(groups.pageCount(), 3);
    std::vector<std::pair<int, QString>> entries;
    for (const OutlineEntry& e : groups.outline)
        entries.emplace_back(e.level, e.text);
    // Level 0 is a ByCat header and level 1 a ByCode header; Tyres appears twice because the Code
    // group starts again under Rent.
    EXPECT_EQ(entries, (std::vector<std::pair<int, QString>>{
                           {0, "Car"}, {1, "Fuel"}, {1, "Tyres"}, {0, "Rent"}, {1, "Tyres"}}));
    // outline[3] is the Rent entry; its page must show "Rent" in the CatName memo.
    const int rentPage = groups.outline[3].page;
    EXPECT_GT(rentPage, 1);
    EXPECT_EQ(pageTexts(groups, rentPage, "CatName"), QStringList{"Rent"});

    ReportPreview preview(groups, dialogs, shell);
    auto* tree = preview.findChild<QTreeWidget*>("OutlineTree");
    ASSERT_NE(tree, nullptr);
    EXPECT_FALSE(tree->isVisibleTo(&preview));
    click(preview, "OutlineBtn");
    EXPECT_TRUE(tree->isVisibleTo(&preview));
    // The tree has one top-level item per page, "Page N", with that page's outline entries under
    // it.
    ASSERT_EQ(tree->topLevelItemCount(), groups.pageCount());
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Page 1");
    QTreeWidgetItem* car = tree->topLevelItem(0)->child(0);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->text(0), "Car");
    EXPECT_EQ(car->child(0)->text(0), "Fuel");
    QTreeWidgetItem* rent = nullptr;
    // Rent is looked up among the children of its own page's item; rentPage is 1-based and the
    // item rows are 0-based.
    for (int i = 0; i < tree->topLevelItem(rentPage - 1)->childCount(); ++i)
        if (tree->topLevelItem(rentPage - 1)->child(i)->text(0) == "Rent")
            rent = tree->topLevelItem(rentPage - 1)->child(i);
    ASSERT_NE(rent, nullptr);
    // Clicking a group entry goes to the page of that group, and clicking a page item goes to that
    // page.
    emit tree->itemClicked(rent, 0);
    EXPECT_EQ(preview.currentPage(), rentPage);
    emit tree->itemClicked(tree->topLevelItem(0), 0);
    EXPECT_EQ(preview.currentPage(), 1);
}

TEST_F(PreviewTest, ToolsShowsPageThumbnailsThatGoToTheirPage)
{
    ReportPreview preview(prepared, dialogs, shell);
    auto* list = preview.findChild<QListView*>("ThumbnailList");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisibleTo(&preview));
    click(preview, "ToolsBtn");
    EXPECT_TRUE(list->isVisibleTo(&preview));
    QAbstractItemModel& model = *list->model();
    ASSERT_EQ(model.rowCount(), 3);
    // Each row shows its 1-based page number as its text.
    EXPECT_EQ(model.data(model.index(2, 0), Qt::DisplayRole).toString(), "3");
    const QPixmap thumb = model.data(model.index(0, 0), Qt::DecorationRole).value<QPixmap>();
    EXPECT_EQ(thumb.width(), PageThumbnails::Width);
    // The thumbnail keeps the A4 proportion: Width × 297 / 210 high, within one pixel.
    EXPECT_NEAR(thumb.height(), PageThumbnails::Width * 297 / 210, 1);
    // The page's text darkens the top left of its thumbnail.
    const QImage image = thumb.toImage();
    bool inked = false;
    // Any pixel in x 2–29, y 2–11 with a grey value under 200 counts as ink.
    for (int y = 2; y < 12 && !inked; ++y)
        for (int x = 2; x < 30 && !inked; ++x)
            inked = qGray(image.pixel(x, y)) < 200;
    EXPECT_TRUE(inked);
    emit list->clicked(model.index(2, 0));
    EXPECT_EQ(preview.currentPage(), 3);
    click(preview, "FirstPageBtn");
    // Moving the page with the buttons moves the list's current row as well.
    EXPECT_EQ(list->currentIndex().row(), 0);
}

// A page size a saved file may hold, however narrow and tall, gives a thumbnail of bounded size.
TEST(PageThumbnailsTest, AFarTallerPageIsDrawnNarrower)
{
    PreparedReport report;
    // Pages with no content, only extreme sizes, such as a saved file could hold.
    for (const QSizeF size : {QSizeF(1, 100000), QSizeF(100000, 1)}) {
        PreparedPage page;
        page.size = size;
        report.pages.append(page);
    }
    PageThumbnails thumbnails;
    thumbnails.setReport(&report);
    const auto thumb = [&](int row) {
        return thumbnails.data(thumbnails.index(row), Qt::DecorationRole).value<QPixmap>().size();
    };
    // The tall page is capped at MostHeight high and narrowed to 1 pixel; the wide page keeps
    // Width and is 1 pixel high.
    EXPECT_EQ(thumb(0), QSize(1, PageThumbnails::MostHeight));
    EXPECT_EQ(thumb(1), QSize(PageThumbnails::Width, 1));
}
