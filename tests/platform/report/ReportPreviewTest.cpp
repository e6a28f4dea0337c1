// The preview window: navigation, zoom, find and export, driven by its buttons.
#include <QAction>
#include <QFile>
#include <QSpinBox>
#include <QToolButton>

#include "ReportFixture.h"
#include "platform/report/HtmlExporter.h"
#include "platform/report/PageView.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPreview.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

namespace {

// Fixture holding a 90-row dataset DS ("Client 1" to "Client 90") and a report prepared from it,
// with one 7 mm Name row per record. The fixture's scripted dialogs and recording shell are passed
// to every ReportPreview built in these tests.
class PreviewTest : public ReportFixture {
protected:
    PreviewTest()
    {
        std::vector<std::vector<QVariant>> values;
        for (int i = 1; i <= 90; ++i)
            values.push_back({QStringLiteral("Client %1").arg(i)});
        // The rows are kept in a member so the source handed to AddDataset lives as long as the
        // fixture does.
        source = rows({"Name"}, values);
        report.AddDataset("DS", source.get());
        prepared = prepare(R"(
<Page paper="A4">
  <MasterData name="MasterData1" dataset="DS" height="7">
    <Memo name="Name" left="0" top="0" width="60" height="7">[DS."Name"]</Memo>
  </MasterData>
</Page>)");
    }

    // Finds a toolbar button by object name and clicks it. In a helper, ASSERT_NE only returns
    // from the helper, so a missing button fails the test but the caller goes on.
    void click(ReportPreview& preview, const char* name)
    {
        auto* button = preview.findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    std::unique_ptr<MemoryReportSource> source;
    PreparedReport prepared;
    // Answers file prompts and checks messages in the order the test queues them.
    ScriptedDialogs dialogs;
    // Records the paths the preview asks to open, in `opened`.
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
    // Expected width is A4's 210 mm in pixels plus 24. At 96 dpi that is 210 * 96 / 25.4 = 793.7,
    // plus 24 = 817.7, with a tolerance of 2 pixels.
    EXPECT_NEAR(view->sizeHint().width(), 210 * view->logicalDpiX() / 25.4 + 24, 2);

    click(preview, "NextPageBtn");
    EXPECT_EQ(preview.currentPage(), 2);
    click(preview, "LastPageBtn");
    // Next on the last page stays on page 3 rather than running past the end.
    click(preview, "NextPageBtn");
    EXPECT_EQ(preview.currentPage(), 3);
    click(preview, "FirstPageBtn");
    // Prior on the first page likewise stays on page 1.
    click(preview, "PriorPageBtn");
    EXPECT_EQ(preview.currentPage(), 1);
    // Setting the page spin box navigates just like the buttons do.
    preview.findChild<QSpinBox*>("PageNumber")->setValue(2);
    EXPECT_EQ(preview.currentPage(), 2);

    click(preview, "ZoomInBtn");
    // One zoom-in step adds 0.25 to the actual-size 1.0.
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.25);
    click(preview, "Zoom100Btn");
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.0);
}

TEST_F(PreviewTest, FindGoesFromHitToHitAcrossPagesAndSaysWhenThereIsNone)
{
    ReportPreview preview(prepared, dialogs, shell);
    // The search ignores case: "client 89" matches "Client 89", which the preparation puts on page
    // 3.
    EXPECT_TRUE(preview.findNext("client 89"));
    EXPECT_EQ(preview.currentPage(), 3);
    EXPECT_TRUE(preview.findNext("Client 1")); // a new text starts on the page shown, then wraps round
    EXPECT_EQ(preview.currentPage(), 1);
    // The message must be queued before the failing search, which shows it through the dialogs
    // instead of throwing.
    dialogs.expectMessage("Text not found: nobody");
    EXPECT_FALSE(preview.findNext("nobody"));
    dialogs.verifyAllConsumed();
}

TEST_F(PreviewTest, ExportsAskForTheFileAndRtfOpensAfterwards)
{
    ReportPreview preview(prepared, dialogs, shell);
    dialogs.answerSaveFile(path("Listing"));
    preview.findChild<QAction*>("ExportRTF")->trigger();
    EXPECT_TRUE(QFile::exists(path("Listing.rtf")));
    EXPECT_EQ(shell.opened, QStringList{path("Listing.rtf")});
    EXPECT_EQ(dialogs.shown().last().filter, "RTF file|*.rtf");
    // The save dialog is offered a default name ending in RptTest.rtf.
    EXPECT_TRUE(dialogs.shown().last().folder.endsWith("RptTest.rtf"));

    dialogs.answerSaveFile(path("Quick.pdf"));
    click(preview, "QuickExportBtn");
    EXPECT_TRUE(QFile::exists(path("Quick.pdf")));
    // The PDF quick export writes the file but opens nothing, so only the RTF path is in `opened`.
    EXPECT_EQ(shell.opened.size(), 1);

    dialogs.answerSaveFile(""); // cancelled: nothing written
    preview.findChild<QAction*>("ExportCSV")->trigger();
    QString error;
    try {
        HtmlExporter().exportReport(prepared, path("NoFolder/Out.html"));
    } catch (const ReportError& e) {
        error = e.message();
    }
    ASSERT_FALSE(error.isEmpty());
    dialogs.answerSaveFile(path("NoFolder/Out.html"));
    // Through the preview, the same export failure must be reported via the dialogs, and no file
    // may appear.
    dialogs.expectException(error);
    preview.findChild<QAction*>("ExportHTML")->trigger();
    EXPECT_FALSE(QFile::exists(path("NoFolder/Out.html")));
    // Fails if any queued answer or expected message was left unused.
    dialogs.verifyAllConsumed();
}
