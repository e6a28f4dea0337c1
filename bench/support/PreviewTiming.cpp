/*
 * Drives a real ReportPreview through its own buttons and find, timing the open, the jump to the
 * last page, a find of the last page's number, and the quick PDF export. The dialogs answer the
 * save question with the benchmark's path and count every other message. The desktop shell refuses
 * to open anything, so the export cannot launch a viewer. Each timed step checks that the preview
 * really got there, and raises AppError otherwise.
 */
#include "support/PreviewTiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QToolButton>

#include "common/AppError.h"
#include "common/Shell.h"
#include "platform/report/prepared/PreparedReport.h"
#include "platform/report/preview/PageView.h"
#include "platform/report/preview/ReportPreview.h"
#include "support/QuietDialogs.h"

namespace {

// Answers the export's file question with the benchmark's file.
class ExportDialogs : public QuietDialogs {
public:
    explicit ExportDialogs(QString path) : path_(std::move(path)) {}
    QString SaveFileName(const QString&, const QString&, const QString&) override { return path_; }

private:
    QString path_;
};

class NoDesktop : public Shell {
public:
    bool openDocument(const QString&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
};

// Buttons are found by object name, so a renamed button raises AppError here rather than timing
// nothing.
void Click(ReportPreview& preview, const char* name)
{
    auto* button = preview.findChild<QToolButton*>(name);
    if (!button)
        throw AppError(QString("The preview has no %1.").arg(name));
    button->click();
}

} // namespace

PreviewTiming PreviewTiming::measure(const PreparedReport& report, int runs, const QString& pdfPath)
{
    PreviewTiming timing;
    const int last = report.pageCount();
    ExportDialogs dialogs(pdfPath);
    NoDesktop desktop;
    QElapsedTimer clock;
    clock.start();
    ReportPreview preview(report, dialogs, desktop);
    preview.resize(1366, 768);
    preview.show();
    auto* view = preview.findChild<PageView*>("PageView");
    // The repaint and the event pass make the open time include the first page being drawn.
    view->repaint();
    QCoreApplication::processEvents();
    timing.openedMs = clock.nsecsElapsed() / 1e6;

    // Going through more pages than the store keeps puts the last page back
    // in the file before each run.
    const auto backToFirst = [&] {
        // Counting down ends on page 1, so each timed run starts from the first page.
        for (int page = PageStore::Window + 1; page >= 1; --page)
            preview.showPage(page);
        view->repaint();
    };
    timing.lastPage = Timing::measure(
        runs,
        [&] {
            Click(preview, "LastPageBtn");
            view->repaint();
        },
        backToFirst);
    // This is checked once, after all the runs, on the page the last run left showing.
    if (preview.currentPage() != last)
        throw AppError(QString("The preview shows page %1 of %2 after the last page button.")
                           .arg(preview.currentPage())
                           .arg(last));

    const QString lastPageText = QString("Page %1").arg(last);
    timing.findLast = Timing::measure(
        runs,
        [&] {
            if (!preview.findNext(lastPageText) || preview.currentPage() != last)
                throw AppError(QString("Find did not reach \"%1\".").arg(lastPageText));
            view->repaint();
        },
        backToFirst);

    // Removing any old file first means the isFile check proves that this export wrote the file.
    QFile::remove(pdfPath);
    clock.start();
    Click(preview, "QuickExportBtn");
    timing.pdfMs = clock.nsecsElapsed() / 1e6;
    // Any message during the export fails the run, even when a file was written.
    if (!QFileInfo(pdfPath).isFile() || dialogs.shown() != 0)
        throw AppError(QString("The preview's PDF export wrote no file (%1 messages).").arg(dialogs.shown()));
    return timing;
}

QString PreviewTiming::line() const
{
    return QString("  preview: opened %1 ms, last page shown median %2 ms (target: under 300 ms), "
                   "find on the last page from the first median %3 ms, PDF from its button %4 ms")
        .arg(openedMs, 0, 'f', 0)
        .arg(lastPage.medianMs, 0, 'f', 1)
        .arg(findLast.medianMs, 0, 'f', 0)
        .arg(pdfMs, 0, 'f', 0);
}
