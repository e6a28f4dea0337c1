// A long preparation's window: the pages so far, and a Cancel that stops the
// preparation and shows nothing.
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <thread>

#include "platform/report/ReportFixture.h"
#include "platform/report/prepared/PageCacheFile.h"
#include "platform/report/preview/PreparationWindow.h"
#include "platform/report/preview/PreviewReportViewer.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/report/template/ReportBand.h"
#include "support/MemoryClipboard.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModal.h"

namespace {

// Keeps what the program's preparation window did.
struct WindowWatch {
    bool appeared = false;
    QString lastText;
};

class WatchedPreparation : public PreparationProgress {
public:
    explicit WatchedPreparation(WindowWatch& watch) : watch_(watch) {}
    bool proceed(int pages) override
    {
        // The real window answers first, so window() reflects any window this call opened, and its
        // answer is passed back unchanged; a Cancel therefore still stops the run.
        const bool goOn = window_.proceed(pages);
        // window() stays null until the window has been shown, so a short run leaves the watch
        // untouched.
        if (QProgressDialog* shown = window_.window()) {
            watch_.appeared = true;
            watch_.lastText = shown->labelText();
        }
        return goOn;
    }

private:
    PreparationWindow window_;
    WindowWatch& watch_;
};

// Records the reports shown, each prepared under the program's window.
class WatchingViewer : public RecordingReportViewer {
public:
    // Each showing gets a fresh preparation, but all of them write to the one watch; once appeared
    // is set, a later run does not clear it.
    std::unique_ptr<PreparationProgress> preparing() override
    {
        return std::make_unique<WatchedPreparation>(watch);
    }
    WindowWatch watch;
};

// Two rows a page, each row taking a millisecond to print: 4,000 rows take
// some seconds.
class PreparationTest : public ReportFixture {
protected:
    // 4,000 rows of "Row 1" to "Row 4000" feed one MasterData band of height 15 on 60-high pages,
    // which the later tests expect to give two rows a page.
    PreparationTest()
    {
        std::vector<std::vector<QVariant>> values;
        for (int i = 1; i <= 4000; ++i)
            values.push_back({QStringLiteral("Row %1").arg(i)});
        source = rows({"Name"}, values);
        report.AddDataset("DS", source.get());
        load(R"(
<Page width="100" height="60">
  <MasterData name="MasterData1" dataset="DS" height="15">
    <Memo name="Name" left="0" top="0" width="40" height="6">[DS."Name"]</Memo>
  </MasterData>
</Page>)");
        report.OnBeforePrint = [this](ReportComponent& component) {
            // Only bands are counted, not the memo inside them, so printed counts the data rows
            // printed so far.
            if (dynamic_cast<ReportBand*>(&component)) {
                ++printed;
                if (slow)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        };
    }

    std::unique_ptr<MemoryReportSource> source;
    int printed = 0;
    bool slow = true;
};

TEST_F(PreparationTest, CancelStopsALongPreparationAndShowsNothing)
{
    WatchingViewer viewer;
    QString seen;
    // When the window turns modal, the callback keeps its label and clicks its first push button,
    // which the test takes to be Cancel.
    WhenModal([&seen](QWidget* modal) {
        auto* window = qobject_cast<QProgressDialog*>(modal);
        ASSERT_NE(window, nullptr);
        seen = window->labelText();
        window->findChild<QPushButton*>()->click();
    });
    report.ShowReport(viewer);
    EXPECT_TRUE(viewer.watch.appeared);
    EXPECT_TRUE(seen.startsWith("Preparing the report: ")) << seen.toStdString();
    EXPECT_TRUE(seen.endsWith(" so far")) << seen.toStdString();
    // Between 1 and 3,999 rows printed means the preparation had started and then stopped short
    // when Cancel was clicked.
    EXPECT_GT(printed, 0);
    EXPECT_LT(printed, 4000);
    EXPECT_EQ(viewer.count(), 0);
    // Hidden files count too, so no page cache file may be left behind by the cancelled run.
    EXPECT_TRUE(QDir(PageCacheFile::defaultFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Run again, it prepares whole.
    slow = false;
    printed = 0;
    report.ShowReport(viewer);
    EXPECT_EQ(printed, 4000);
    ASSERT_EQ(viewer.count(), 1);
    // 4,000 rows at two a page give 2,000 pages.
    EXPECT_EQ(viewer.last().pageCount(), 2000);
}

TEST_F(PreparationTest, AShortPreparationShowsNoWindow)
{
    slow = false;
    // 30 rows print fast and give 15 pages, too short a run for the window to appear.
    source->clearRows();
    for (int i = 1; i <= 30; ++i)
        source->addRow({QStringLiteral("Row %1").arg(i)});
    WatchingViewer viewer;
    report.ShowReport(viewer);
    EXPECT_FALSE(viewer.watch.appeared);
    ASSERT_EQ(viewer.count(), 1);
    EXPECT_EQ(viewer.last().pageCount(), 15);
}

TEST_F(PreparationTest, TheProgramsPreviewPreparesUnderTheWindow)
{
    ScriptedDialogs dialogs;
    RecordingShell shell;
    MemoryClipboard clipboard;
    PreviewReportViewer preview(dialogs, shell, clipboard);
    // The unique_ptr from preparing() lives to the end of this statement, long enough to check its
    // type.
    EXPECT_NE(dynamic_cast<PreparationWindow*>(preview.preparing().get()), nullptr);
}

} // namespace
