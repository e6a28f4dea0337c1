// A report of thousands of pages, prepared through the page cache: totals
// that need the whole report, the exports reading the pages back in order
// under their progress, and a disk that fills while it prepares.
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <QToolButton>
#include <csignal>
#include <sys/resource.h>

#include "platform/report/ReportError.h"
#include "platform/report/ReportFixture.h"
#include "platform/report/export/CsvExporter.h"
#include "platform/report/export/HtmlExporter.h"
#include "platform/report/export/PdfExporter.h"
#include "platform/report/export/RtfExporter.h"
#include "platform/report/prepared/PageCacheFile.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/report/preview/ReportPreview.h"
#include "support/ChildProcess.h"
#include "support/PdfText.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

namespace {

// Two rows a page: 6,000 rows make 3,000 pages.
class LongReportTest : public ReportFixture {
protected:
    static constexpr int kRows = 6000;

    LongReportTest()
    {
        std::vector<std::vector<QVariant>> values;
        // Bank is i * 0.25, so row 6000 holds 1,500.
        for (int i = 1; i <= kRows; ++i)
            values.push_back({QStringLiteral("Row %1").arg(i), i * 0.25});
        source = rows({"Name", "Bank"}, values);
        report.AddDataset("DS", source.get());
        // The footer's [TotalPages] is known only once the last page is made, so every page
        // already written to the cache has to take the count afterwards.
        load(R"(
<Page width="100" height="60">
  <MasterData name="MasterData1" dataset="DS" height="15">
    <Memo name="Name" left="0" top="0" width="40" height="6">[DS."Name"]</Memo>
    <Memo name="Bank" left="40" top="0" width="30" height="6" numberFormat="###,###.##">[DS."Bank"]</Memo>
  </MasterData>
  <ReportSummary name="ReportSummary1" height="8">
    <Memo name="Count" left="0" top="0" width="40" height="6">[COUNT(MasterData1)] Records</Memo>
    <Memo name="Total" left="40" top="0" width="30" height="6" numberFormat="###,###.##">[SUM(&lt;DS."Bank"&gt;)]</Memo>
  </ReportSummary>
  <PageFooter name="PageFooter1" height="8">
    <Memo name="PageNo" left="0" top="1" width="60" height="6">Page [Page] of [TotalPages]</Memo>
  </PageFooter>
</Page>)");
    }

    static QStringList cacheFiles()
    {
        // QDir::Hidden makes files whose names start with a dot count as well.
        return QDir(PageCacheFile::defaultFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    std::unique_ptr<MemoryReportSource> source;
};

TEST_F(LongReportTest, TotalPagesAndTheSummaryPrintRightOnThousandsOfPages)
{
    const PreparedReport prepared = report.PrepareReport();
    // 3,000 pages of rows plus one page for the summary.
    ASSERT_EQ(prepared.pageCount(), 3001); // the summary finds no room beside the last two rows
    // A non-empty path shows the pages went through the cache file and not only memory.
    EXPECT_FALSE(prepared.pages.cacheFilePath().isEmpty());
    int page = 0;
    for (const PreparedPage& each : prepared.pages) {
        ++page;
        const PreparedItem* footer = each.firstNamed("PageNo");
        ASSERT_NE(footer, nullptr) << page;
        ASSERT_EQ(footer->text(), QStringLiteral("Page %1 of 3001").arg(page));
        // Page n holds rows 2n - 1 and 2n; page 3000, for example, holds rows 5999 and 6000.
        if (page <= 3000) {
            ASSERT_EQ(pageTexts(prepared, page, "Name"),
                      QStringList({QStringLiteral("Row %1").arg(2 * page - 1),
                                   QStringLiteral("Row %1").arg(2 * page)}));
        }
    }
    // 0.25 + 0.5 + ... + 1,500 = 0.25 * 6,000 * 6,001 / 2
    EXPECT_EQ(pageTexts(prepared, 3001, "Count"), QStringList{"6000 Records"});
    // "###,###.##" groups the thousands and drops the zero fraction of 4500750.0.
    EXPECT_EQ(pageTexts(prepared, 3001, "Total"), QStringList{"4,500,750"});
}

// What an exporter said of its pages: each page done, in order, of how many.
struct PagesHeard {
    std::vector<int> done;
    int count = 0;

    ReportExporter::Progress listener()
    {
        // The lambda captures this, so the PagesHeard must outlive the export it listens to.
        return [this](int pagesDone, int pageCount) {
            done.push_back(pagesDone);
            count = pageCount;
        };
    }
    // Passes only when the calls ran 1, 2, ..., pages with no gap or repeat and the last pageCount
    // equals pages.
    bool everyPageInOrder(int pages) const
    {
        for (std::size_t i = 0; i < done.size(); ++i)
            if (done[i] != int(i) + 1)
                return false;
        return count == pages && int(done.size()) == pages;
    }
};

TEST_F(LongReportTest, EveryExportWritesEveryPageInOrderShowingItsProgress)
{
    const PreparedReport prepared = report.PrepareReport();
    ASSERT_FALSE(prepared.pages.cacheFilePath().isEmpty());
    const auto read = [this](const QString& name) {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    };
    HtmlExporter html;
    RtfExporter rtf; // a body long enough to wait in a file
    CsvExporter csv;
    for (ReportExporter* exporter : std::initializer_list<ReportExporter*>{&html, &rtf, &csv}) {
        PagesHeard heard;
        exporter->exportReport(prepared, path("Out." + exporter->extension()), heard.listener());
        EXPECT_TRUE(heard.everyPageInOrder(3001)) << exporter->formatName().toStdString();
    }

    // The PDF as the preview's button writes it: a long export shows its
    // pages done in a progress window.
    ScriptedDialogs dialogs;
    RecordingShell shell;
    ReportPreview preview(prepared, dialogs, shell);
    dialogs.answerSaveFile(path("Out.pdf"));
    int shownAt = 0, shownOf = 0;
    QString shownText, shownCount;
    // A zero-interval timer fires whenever the export lets the event loop run. It samples the
    // progress window once, at the first tick that finds it visible.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* window = preview.findChild<QProgressDialog*>();
        if (!shownAt && window && window->isVisible()) {
            shownAt = window->value();
            shownOf = window->maximum();
            shownText = window->labelText();
            if (auto* bar = window->findChild<QProgressBar*>())
                shownCount = bar->text();
        }
    });
    watch.start(0);
    // The click returns only when the export has finished, so the timer can stop right after it.
    preview.findChild<QToolButton*>("QuickExportBtn")->click();
    watch.stop();
    dialogs.verifyAllConsumed();
    // A value strictly between 0 and 3001 means the window was seen partway through the export.
    EXPECT_GT(shownAt, 0);
    EXPECT_LT(shownAt, 3001);
    EXPECT_EQ(shownOf, 3001);
    EXPECT_EQ(shownText, "Exporting...");
    EXPECT_TRUE(shownCount.endsWith(" of 3001 pages")) << shownCount.toStdString();

    const std::optional<QString> pdf = PdfText(path("Out.pdf"));
    for (const auto& [name, text] :
         {std::pair{"Out.html", read("Out.html")}, std::pair{"Out.rtf", read("Out.rtf")},
          std::pair{"Out.csv", read("Out.csv")}, std::pair{"Out.pdf", pdf.value_or("")}}) {
        SCOPED_TRACE(name);
        if (!pdf && QString(name) == "Out.pdf")
            continue; // pdftotext is not installed
        // Each search starts past the last find, so the rows must appear in ascending order. A row
        // that is missing returns -1 and fails the ASSERT_GE.
        qsizetype at = 0;
        for (int row : {1, 2, 3, 999, 1000, 4001, 5999, 6000}) {
            const qsizetype found = text.indexOf(QStringLiteral("Row %1").arg(row), at);
            ASSERT_GE(found, at) << row;
            at = found + 1;
        }
        // The total must come after row 6000.
        EXPECT_TRUE(text.indexOf("4,500,750", at) > at);
    }
}

TEST_F(LongReportTest, AFullDiskEndsTheRunWithAClearMessageShowingNothing)
{
    // The size limit and the failure stay inside a child process, away from the test runner.
    const ChildOutcome outcome = RunInChild({0, 30}, [this] {
        // A file-size limit stands in for the full disk: writes past it fail
        // with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // 256 KiB, which the test expects the cache file of 3,001 pages to pass.
        const rlimit limit{256 * 1024, 256 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 10;
        RecordingReportViewer viewer;
        try {
            // Each failed check returns its own code (10 to 14), so outcome.describe() tells which
            // one it was.
            report.ShowReport(viewer);
            return 11;
        } catch (const ReportError& e) {
            if (!e.message().contains("cannot be written") ||
                !e.message().contains(PageCacheFile::defaultFolder()) ||
                !e.message().contains("File too large")) {
                std::fprintf(stderr, "message: %s\n", qPrintable(e.message()));
                return 12;
            }
        }
        // The viewer must have been shown no page, and the cache file must be gone after the
        // failure.
        if (viewer.count() != 0)
            return 13;
        return cacheFiles().isEmpty() ? 0 : 14;
    });
    EXPECT_TRUE(outcome.passed()) << outcome.describe();
    // Checked again in the parent, after the child has exited.
    EXPECT_TRUE(cacheFiles().isEmpty());
}

} // namespace
