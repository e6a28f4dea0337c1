/*
 * Builds the preview dialog: a toolbar above a splitter that holds the outline, the thumbnails and
 * the scrolled page view. Every part is driven from one report pointer, report_, and one current
 * page number, page_, which is one-based and 0 when there is no page. showReport points every part
 * at a report and resets the search. showPage clamps the page number and shows it, keeping the old
 * page if the new one cannot be read. The first report belongs to the caller; an opened or
 * re-edited report is kept in opened_. Export and print run through withProgress, which turns an
 * AppError into a message.
 */
#include "platform/report/preview/ReportPreview.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Dialogs.h"
#include "common/Shell.h"
#include "platform/report/ReportError.h"
#include "platform/report/export/CsvExporter.h"
#include "platform/report/export/HtmlExporter.h"
#include "platform/report/export/PdfExporter.h"
#include "platform/report/export/RtfExporter.h"
#include "platform/report/paint/ReportPrinter.h"
#include "platform/report/prepared/PreparedReport.h"
#include "platform/report/prepared/PreparedReportFile.h"
#include "platform/report/preview/PageThumbnails.h"
#include "platform/report/preview/PageView.h"

namespace {

// Zoom in multiplies by this and zoom out divides by it; three steps in from 1.0 give about 1.95.
constexpr double kZoomStep = 1.25;
// setZoom clamps every zoom to this range, including the results of the width and page fits.
constexpr double kMinZoom = 0.1, kMaxZoom = 8.0;

// The object name lets buttons be found again later; setEditor finds the Edit button by its name.
QToolButton* addButton(QToolBar* bar, const QString& name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    bar->addWidget(button);
    return button;
}

} // namespace

ReportPreview::ReportPreview(const PreparedReport& report, Dialogs& dialogs, Shell& shell, QWidget* parent)
    : QDialog(parent), report_(&report), dialogs_(dialogs), shell_(shell),
      pdf_(std::make_unique<PdfExporter>()), html_(std::make_unique<HtmlExporter>()),
      rtf_(std::make_unique<RtfExporter>()), csv_(std::make_unique<CsvExporter>())
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral("Preview"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    // The open, save and export dialogs start in this folder, and each chosen file moves it to
    // that file's folder.
    exportFolder_ = QDir::homePath();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("PreviewToolBar"));
    layout->addWidget(bar);
    auto* body = new QSplitter(this);
    body->setObjectName(QStringLiteral("PreviewBody"));
    layout->addWidget(body, 1);

    outline_ = new QTreeWidget(body);
    outline_->setObjectName(QStringLiteral("OutlineTree"));
    outline_->setHeaderHidden(true);
    outline_->setMaximumWidth(320);
    // Outline and thumbnails start hidden; the Outline and Tools buttons toggle them.
    outline_->hide();
    connect(outline_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showPage(item->data(0, Qt::UserRole).toInt()); });

    thumbnails_ = new PageThumbnails(this);
    thumbnailList_ = new QListView(body);
    thumbnailList_->setObjectName(QStringLiteral("ThumbnailList"));
    thumbnailList_->setModel(thumbnails_);
    thumbnailList_->setUniformItemSizes(true);
    // The icon cell is Width wide and one and a half times as tall, about the shape of an upright
    // A4 picture.
    thumbnailList_->setIconSize(QSize(PageThumbnails::Width, PageThumbnails::Width * 3 / 2));
    thumbnailList_->setViewMode(QListView::IconMode); // the page number under its picture
    thumbnailList_->setFlow(QListView::TopToBottom);
    thumbnailList_->setWrapping(false);
    thumbnailList_->setMovement(QListView::Static);
    thumbnailList_->setSpacing(6);
    thumbnailList_->setFixedWidth(PageThumbnails::Width + 50);
    thumbnailList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    thumbnailList_->hide();
    connect(thumbnailList_, &QListView::clicked, this,
            [this](const QModelIndex& index) { showPage(index.row() + 1); });

    // No parent is given; setWidget makes the scroll area own the view.
    view_ = new PageView;
    scroll_ = new QScrollArea(body);
    scroll_->setObjectName(QStringLiteral("PreviewScroll"));
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    body->addWidget(outline_);
    body->addWidget(thumbnailList_);
    body->addWidget(scroll_);
    // Only the page view grows when the dialog is resized; the outline and thumbnails keep their
    // widths.
    body->setStretchFactor(0, 0);
    body->setStretchFactor(1, 0);
    body->setStretchFactor(2, 1);
    body->setSizes({200, PageThumbnails::Width + 50, 1000});
    // These are created before buildToolBar, which places and connects them, and before
    // showReport, which sets their range and text.
    pageBox_ = new QSpinBox;
    pageLabel_ = new QLabel;
    findEdit_ = new QLineEdit;
    buildToolBar();
    showReport(*report_);
}

void ReportPreview::showReport(const PreparedReport& report)
{
    // The search state refers to items of the previous report's pages, so it is cleared; an old
    // hit index could point at a wrong item or past the end.
    report_ = &report;
    hitPage_ = 0;
    hitItem_ = -1;
    lastFind_.clear();
    // An empty report gets the range 0 to 0, so the box reads 0; otherwise the range is 1 to the
    // page count.
    pageBox_->setRange(report_->isEmpty() ? 0 : 1, report_->pageCount());
    pageLabel_->setText(QStringLiteral(" of %1 ").arg(report_->pageCount()));
    thumbnails_->setReport(report_);
    fillOutline();
    showPage(report_->isEmpty() ? 0 : 1);
}

// Every page, each with the group headers that printed on it; an inner group
// hangs under its outer one when both began on that page.
void ReportPreview::fillOutline()
{
    outline_->clear();
    std::vector<QTreeWidgetItem*> pages;
    // One top-level item per page comes first, so every header below has a page to hang under.
    for (int page = 1; page <= report_->pageCount(); ++page) {
        auto* item = new QTreeWidgetItem(outline_, {QStringLiteral("Page %1").arg(page)});
        item->setData(0, Qt::UserRole, page);
        pages.push_back(item);
    }
    std::vector<QTreeWidgetItem*> open; // the last entry of each level on the current page
    int openPage = 0;
    for (const OutlineEntry& entry : report_->outline) {
        // Entries naming a page outside the report are skipped.
        if (entry.page < 1 || entry.page > report_->pageCount())
            continue;
        // Nesting restarts on each page, so a header never hangs under one from an earlier page.
        if (entry.page != openPage) {
            open.clear();
            openPage = entry.page;
        }
        const std::size_t level = std::size_t(entry.level);
        // Level 0, and any level deeper than the headers open so far, hangs directly under the
        // page item; level n hangs under the last entry at position n-1. For example, levels 0, 1,
        // 1 on page 3 give one header under Page 3 with two headers under it.
        QTreeWidgetItem* parent = level > 0 && level <= open.size() ? open[level - 1] : pages[entry.page - 1];
        auto* item = new QTreeWidgetItem(parent, {entry.text});
        item->setData(0, Qt::UserRole, entry.page);
        // Entries at this position and deeper are dropped, so a later deeper entry hangs under
        // this one and not under an older sibling.
        open.resize(std::min(open.size(), level));
        open.push_back(item);
    }
    outline_->expandAll();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::buildToolBar()
{
    // The toolbar was made in the constructor and is found again by its object name.
    auto* bar = findChild<QToolBar*>(QStringLiteral("PreviewToolBar"));
    connect(addButton(bar, QStringLiteral("PrintBtn"), QStringLiteral("Print"),
                      QStringLiteral("Print the report")),
            &QToolButton::clicked, this, &ReportPreview::printReport);
    connect(addButton(bar, QStringLiteral("OpenBtn"), QStringLiteral("Open"),
                      QStringLiteral("Open a saved report")),
            &QToolButton::clicked, this, &ReportPreview::openReport);
    connect(addButton(bar, QStringLiteral("SaveBtn"), QStringLiteral("Save"),
                      QStringLiteral("Save the report to a file")),
            &QToolButton::clicked, this, &ReportPreview::saveReport);
    connect(addButton(bar, QStringLiteral("PageSetupBtn"), QStringLiteral("Page Setup"),
                      QStringLiteral("Paper and margins for printing")),
            &QToolButton::clicked, this, &ReportPreview::pageSetup);

    auto* exportButton = addButton(bar, QStringLiteral("ExportBtn"), QStringLiteral("Export"),
                                   QStringLiteral("Export to a file"));
    exportButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(exportButton);
    menu->setObjectName(QStringLiteral("ExportMenu"));
    // There is one menu action per exporter, named Export followed by the format name. Each lambda
    // keeps a raw exporter pointer, owned by this dialog's unique_ptr members.
    for (ReportExporter* exporter : {pdf_.get(), html_.get(), rtf_.get(), csv_.get()}) {
        QAction* action = menu->addAction(exporter->formatName() + QStringLiteral(" file..."));
        action->setObjectName(QStringLiteral("Export") + exporter->formatName());
        connect(action, &QAction::triggered, this, [this, exporter] { exportWith(*exporter); });
    }
    exportButton->setMenu(menu);
    // Goes straight to the PDF export without opening the menu.
    connect(addButton(bar, QStringLiteral("QuickExportBtn"), QStringLiteral("PDF"),
                      QStringLiteral("Quick export to a PDF file")),
            &QToolButton::clicked, this, [this] { exportWith(*pdf_); });
    bar->addSeparator();

    connect(addButton(bar, QStringLiteral("ZoomOutBtn"), QStringLiteral("-"), QStringLiteral("Zoom out")),
            &QToolButton::clicked, this, [this] { setZoom(zoom() / kZoomStep); });
    connect(
        addButton(bar, QStringLiteral("Zoom100Btn"), QStringLiteral("100%"), QStringLiteral("Actual size")),
        &QToolButton::clicked, this, [this] { setZoom(1.0); });
    connect(addButton(bar, QStringLiteral("ZoomInBtn"), QStringLiteral("+"), QStringLiteral("Zoom in")),
            &QToolButton::clicked, this, [this] { setZoom(zoom() * kZoomStep); });
    connect(
        addButton(bar, QStringLiteral("ZoomWidthBtn"), QStringLiteral("Width"), QStringLiteral("Page width")),
        &QToolButton::clicked, this, &ReportPreview::fitWidth);
    connect(
        addButton(bar, QStringLiteral("ZoomPageBtn"), QStringLiteral("Page"), QStringLiteral("Whole page")),
        &QToolButton::clicked, this, &ReportPreview::fitPage);
    bar->addSeparator();

    auto* outlineButton = addButton(bar, QStringLiteral("OutlineBtn"), QStringLiteral("Outline"),
                                    QStringLiteral("Show the pages and groups of the report"));
    outlineButton->setCheckable(true);
    // The button's checked state is the panel's visibility.
    connect(outlineButton, &QToolButton::toggled, outline_, &QWidget::setVisible);
    auto* toolsButton = addButton(bar, QStringLiteral("ToolsBtn"), QStringLiteral("Tools"),
                                  QStringLiteral("Show the page thumbnails"));
    toolsButton->setCheckable(true);
    connect(toolsButton, &QToolButton::toggled, thumbnailList_, &QWidget::setVisible);
    auto* editButton = addButton(bar, QStringLiteral("EditBtn"), QStringLiteral("Edit"),
                                 QStringLiteral("Edit the report's template in the designer"));
    // Stays disabled until setEditor supplies a callback.
    editButton->setEnabled(false);
    connect(editButton, &QToolButton::clicked, this, &ReportPreview::editTemplate);
    bar->addSeparator();

    findEdit_->setObjectName(QStringLiteral("FindEdit"));
    findEdit_->setPlaceholderText(QStringLiteral("Find text"));
    findEdit_->setMaximumWidth(200);
    bar->addWidget(findEdit_);
    auto* findButton =
        addButton(bar, QStringLiteral("FindBtn"), QStringLiteral("Find"), QStringLiteral("Find next"));
    connect(findButton, &QToolButton::clicked, this, [this] { findNext(findEdit_->text()); });
    // Pressing Return and clicking Find both search for the next match of the same text.
    connect(findEdit_, &QLineEdit::returnPressed, this, [this] { findNext(findEdit_->text()); });
    bar->addSeparator();

    connect(
        addButton(bar, QStringLiteral("FirstPageBtn"), QStringLiteral("|<"), QStringLiteral("First page")),
        &QToolButton::clicked, this, [this] { showPage(1); });
    connect(
        addButton(bar, QStringLiteral("PriorPageBtn"), QStringLiteral("<"), QStringLiteral("Previous page")),
        &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    pageBox_->setObjectName(QStringLiteral("PageNumber"));
    bar->addWidget(pageBox_);
    // updatePage sets the box under a signal blocker, so this handler runs only for the user's own
    // changes; the check skips the page already shown.
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != page_)
            showPage(page);
    });
    pageLabel_->setObjectName(QStringLiteral("PageCount"));
    bar->addWidget(pageLabel_);
    connect(addButton(bar, QStringLiteral("NextPageBtn"), QStringLiteral(">"), QStringLiteral("Next page")),
            &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(addButton(bar, QStringLiteral("LastPageBtn"), QStringLiteral(">|"), QStringLiteral("Last page")),
            &QToolButton::clicked, this, [this] { showPage(report_->pageCount()); });
    bar->addSeparator();
    connect(addButton(bar, QStringLiteral("CloseBtn"), QStringLiteral("Close"),
                      QStringLiteral("Close the preview")),
            &QToolButton::clicked, this, &QDialog::accept);
}

void ReportPreview::showPage(int page)
{
    // An empty report shows no page and sets page_ to 0, which updatePage and the page box treat
    // as no page.
    if (report_->isEmpty()) {
        page_ = 0;
        view_->setPage(nullptr);
        return;
    }
    const int shown = page_;
    // Requests outside the report are clamped: Previous on page 1 stays on page 1, and Next on the
    // last page stays on the last page.
    page_ = qBound(1, page, report_->pageCount());
    try {
        // updatePage can throw only while reading the page, before the view, box or thumbnails
        // change.
        updatePage();
    } catch (const AppError& e) {
        // A page the cache cannot give back: the page shown stays.
        page_ = shown;
        dialogs_.ShowException(e.message());
    }
}

void ReportPreview::updatePage()
{
    // The page is held by a shared pointer, which PageView keeps while it shows the page. Reading
    // it may throw AppError, which showPage catches.
    const PageStore::Page page = page_ > 0 ? report_->pages.at(page_ - 1) : nullptr;
    // The last search hit is highlighted only while its page is the one shown.
    const PreparedItem* hit = page && hitPage_ == page_ && hitItem_ >= 0 ? &page->items[hitItem_] : nullptr;
    view_->setPage(page, hit);
    // Setting the box must not send its valueChanged back into showPage.
    const QSignalBlocker blocker(pageBox_);
    pageBox_->setValue(page_);
    // Keeps the selected thumbnail on the page shown.
    if (page_ > 0)
        thumbnailList_->setCurrentIndex(thumbnails_->index(page_ - 1));
}

double ReportPreview::zoom() const
{
    return view_->zoom();
}

void ReportPreview::setZoom(double zoom)
{
    // Every zoom change passes through here, so the view never gets a zoom outside 0.1 to 8.
    view_->setZoom(qBound(kMinZoom, zoom, kMaxZoom));
}

void ReportPreview::fitWidth()
{
    if (report_->isEmpty())
        return;
    const double width = report_->pages.pageSize(page_ - 1).width();
    // The 40 spare pixels cover the page view's two 12 pixel borders, plus some slack.
    const double available = scroll_->viewport()->width() - 40;
    // The zoom makes the page's width in pixels equal the space available. A 210 mm page at 96 dpi
    // is 793.7 pixels at zoom 1, so an 840 pixel viewport gives 800 / 793.7 ≈ 1.008.
    setZoom(available / (width * view_->logicalDpiX() / 25.4));
}

void ReportPreview::fitPage()
{
    if (report_->isEmpty())
        return;
    const QSizeF size = report_->pages.pageSize(page_ - 1);
    const double perMm = view_->logicalDpiX() / 25.4;
    const double zx = (scroll_->viewport()->width() - 40) / (size.width() * perMm);
    const double zy = (scroll_->viewport()->height() - 40) / (size.height() * perMm);
    // The smaller zoom is taken, so the whole page fits both across and down.
    setZoom(std::min(zx, zy));
}

bool ReportPreview::findNext(const QString& text)
{
    if (text.isEmpty())
        return false;
    // A different text, compared without case, starts a new search; the same text again continues
    // after the last hit.
    if (text.compare(lastFind_, Qt::CaseInsensitive) != 0) {
        lastFind_ = text;
        hitPage_ = page_; // a new search starts on the page shown
        hitItem_ = -1;
    }
    const int pages = report_->pageCount();
    // Searching resumes just after the last hit; a new search has hitItem_ at -1, so it starts at
    // item 0.
    int page = qMax(1, hitPage_), item = hitItem_ + 1;
    try {
        // The loop visits pages + 1 times, so the search wraps back to its starting page and also
        // checks the items before the last hit. With 3 pages, starting on page 2, the order is 2,
        // 3, 1, 2.
        for (int visited = 0; visited <= pages && pages > 0; ++visited) {
            const PageStore::Page held = report_->pages.at(page - 1);
            const auto& items = held->items;
            for (; item < int(items.size()); ++item)
                if (items[item].kind == PreparedItem::Kind::Text &&
                    items[item].text().contains(text, Qt::CaseInsensitive)) {
                    hitPage_ = page;
                    hitItem_ = item;
                    showPage(page);
                    return true;
                }
            // Moves to the next page, wrapping from the last page to page 1.
            page = page % pages + 1;
            item = 0;
        }
    } catch (const AppError& e) {
        dialogs_.ShowException(e.message());
        return false;
    }
    // Also reached with an empty report, where the loop never runs.
    dialogs_.ShowMessage(QStringLiteral("Text not found: %1").arg(text));
    return false;
}

void ReportPreview::exportWith(ReportExporter& exporter)
{
    // An unnamed report is offered as Report plus the format's extension.
    const QString name = report_->name.isEmpty() ? QStringLiteral("Report") : report_->name;
    QString path = dialogs_.SaveFileName(
        QStringLiteral("Export to %1").arg(exporter.formatName()),
        QDir(exportFolder_).filePath(name + QLatin1Char('.') + exporter.extension()),
        QStringLiteral("%1 file|*.%2").arg(exporter.formatName(), exporter.extension()));
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets the format's extension.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + exporter.extension();
    // The next file dialog opens in the folder just used.
    exportFolder_ = QFileInfo(path).absolutePath();
    const bool written =
        withProgress(QStringLiteral("Exporting..."), report_->pageCount(),
                     [&](const PageProgress& progress) { exporter.exportReport(*report_, path, progress); });
    // Only an RTF file is opened afterwards, and only when withProgress reports no error.
    if (written && &exporter == rtf_.get())
        shell_.openDocument(path);
}

bool ReportPreview::withProgress(const QString& text, int pages,
                                 const std::function<void(const PageProgress&)>& job)
{
    constexpr int kShowAfterMs = 500;
    // An empty cancel text gives the dialog no Cancel button, so the job runs to its end or to an
    // error.
    QProgressDialog progress(text, QString(), 0, pages, this);
    // The dialog owns the bar; its count reads in pages, not per cent. A new
    // bar starts from its own range, so the pages are set after it.
    auto* bar = new QProgressBar(&progress);
    bar->setFormat(QStringLiteral("%v of %m pages"));
    progress.setBar(bar);
    progress.setRange(0, pages);
    // Window-modal, so only the preview is blocked while the job runs.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kShowAfterMs);
    QElapsedTimer running;
    running.start();
    try {
        // The job reports how many pages are done, and the bar shows that count against the total.
        job([&progress, &running](int done, int) {
            progress.setValue(done);
            // The dialog's own rule waits for an estimate of the time left,
            // which a slow start can keep under the wait; a job still running
            // after the wait shows its pages done whatever the estimate.
            if (!progress.isVisible() && done < progress.maximum() && running.elapsed() >= kShowAfterMs)
                progress.show();
        });
    } catch (const AppError& e) {
        // Reset takes the dialog down before the error message appears.
        progress.reset();
        dialogs_.ShowException(e.message());
        return false;
    }
    return true;
}

QString ReportPreview::chooseFile(bool save)
{
    // Every saved-report dialog offers only files with the saved-report extension.
    const QString filter = QStringLiteral("Saved report|*.%1").arg(PreparedReportFile::Extension);
    const QString name = report_->name.isEmpty() ? QStringLiteral("Report") : report_->name;
    QString path =
        save ? dialogs_.SaveFileName(
                   QStringLiteral("Save the report"),
                   QDir(exportFolder_).filePath(name + QLatin1Char('.') + PreparedReportFile::Extension),
                   filter)
             : dialogs_.OpenFileName(QStringLiteral("Open a saved report"), exportFolder_, filter);
    if (path.isEmpty())
        return path;
    // Only a save adds the missing extension; an opened path is used exactly as chosen.
    if (save && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + PreparedReportFile::Extension;
    // Open and save share one remembered folder with export.
    exportFolder_ = QFileInfo(path).absolutePath();
    return path;
}

void ReportPreview::saveReport()
{
    const QString path = chooseFile(true);
    if (path.isEmpty())
        return;
    try {
        // On failure the message comes from the AppError; the pages shown are unchanged.
        PreparedReportFile::Save(*report_, path);
    } catch (const AppError& e) {
        dialogs_.ShowException(e.message());
    }
}

void ReportPreview::openReport()
{
    const QString path = chooseFile(false);
    if (path.isEmpty())
        return;
    try {
        // Read whole before anything changes: a refused file leaves the pages shown.
        PreparedReport opened = PreparedReportFile::Open(path);
        // The dialog owns an opened report, and showReport below points report_ at it.
        opened_ = std::make_unique<PreparedReport>(std::move(opened));
    } catch (const AppError& e) {
        dialogs_.ShowException(e.message());
        return;
    }
    // The pages shown are no longer the run's: there is no template to edit.
    setEditor({});
    showReport(*opened_);
}

void ReportPreview::setEditor(Editor editor)
{
    editor_ = std::move(editor);
    // The Edit button is enabled exactly when there is a callback.
    findChild<QToolButton*>(QStringLiteral("EditBtn"))->setEnabled(bool(editor_));
}

void ReportPreview::editTemplate()
{
    if (!editor_)
        return;
    // If the callback returns nothing, the pages shown stay; a new report is kept and shown like
    // an opened one.
    std::optional<PreparedReport> prepared = editor_(this);
    if (!prepared)
        return;
    opened_ = std::make_unique<PreparedReport>(std::move(*prepared));
    showReport(*opened_);
}

QPrinter& ReportPreview::printer()
{
    // The printer is made on first use and kept, so page setup choices carry over to later prints.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void ReportPreview::printReport()
{
    // With no pages there is nothing to print, and no dialog appears.
    if (report_->isEmpty())
        return;
    QPrinter& p = printer();
    QPrintDialog dialog(&p, this);
    dialog.setMinMax(1, report_->pageCount());
    // Adds "current page" to the range choices; the dialog's page limits run from 1 to the page
    // count.
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // All pages are printed unless the user chose a range or the current page.
    int from = 1, to = report_->pageCount();
    if (p.printRange() == QPrinter::PageRange) {
        from = p.fromPage();
        to = p.toPage();
    } else if (p.printRange() == QPrinter::CurrentPage)
        from = to = page_;
    // The progress count is the number of pages printed; 3 to 5 gives 3.
    withProgress(QStringLiteral("Printing..."), to - from + 1, [&](const PageProgress& progress) {
        ReportPrinter::print(*report_, p, from, to, paperChosen_, progress);
    });
}

void ReportPreview::pageSetup()
{
    QPageSetupDialog dialog(&printer(), this);
    // Accepting page setup marks the paper as chosen for every later print from this dialog.
    if (dialog.exec() == QDialog::Accepted)
        paperChosen_ = true;
}
