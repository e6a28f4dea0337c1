#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class Dialogs;
class PageView;
class PageThumbnails;
class QLabel;
class QLineEdit;
class QListView;
class QPrinter;
class QScrollArea;
class QSpinBox;
class ReportExporter;
class QTreeWidget;
class Shell;
struct PreparedReport;

// The report preview: pages at 100 %, page navigation, zoom, find, print,
// page setup, export to PDF, HTML, RTF and CSV, saving the pages to a file
// and opening such a file in their place (PreparedReportFile), an outline of
// the pages and their group headers, and page thumbnails. Shown modal and
// maximised by PreviewReportViewer; it touches no data of the program.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(const PreparedReport& report, Dialogs& dialogs, Shell& shell, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // The report shown: the one prepared, or the one last opened from a file.
    const PreparedReport& report() const { return *report_; }
    int currentPage() const { return page_; } // 1-based; 0 for an empty report
    void showPage(int page);
    double zoom() const;
    void setZoom(double zoom);

    // Finds the next text holding `text` (case ignored) after the last hit,
    // shows its page and marks it; false (and a message) when there is none.
    bool findNext(const QString& text);
    // Asks for a file name and writes the report in the exporter's format.
    void exportWith(ReportExporter& exporter);

    // What the "edit" button does: the report's template in the designer,
    // giving the pages prepared anew when the template was saved. Without
    // one (a saved report opened, a preview inside the designer) the button
    // is disabled.
    using Editor = std::function<std::optional<PreparedReport>(QWidget* parent)>;
    void setEditor(Editor editor);

private:
    using PageProgress = std::function<void(int pagesDone, int pageCount)>;

    void buildToolBar();
    void showReport(const PreparedReport& report);
    void fillOutline();
    // Asks where to save or what to open; empty when cancelled.
    QString chooseFile(bool save);
    void saveReport();
    void openReport();
    void editTemplate();
    void printReport();
    void pageSetup();
    void fitWidth();
    void fitPage();
    // Raises what reading the page back raises.
    void updatePage();
    // Runs a job over the pages in order under a progress window (shown when
    // it takes longer than half a second); false, and the error shown, when
    // it fails.
    bool withProgress(const QString& text, int pages, const std::function<void(const PageProgress&)>& job);
    QPrinter& printer();

    const PreparedReport* report_;
    // Pages the preview holds itself: opened from a file, or prepared again after an edit.
    std::unique_ptr<PreparedReport> opened_;
    Editor editor_;
    Dialogs& dialogs_;
    Shell& shell_;
    int page_ = 0;
    int hitPage_ = 0, hitItem_ = -1;
    QString lastFind_;
    QString exportFolder_;
    bool paperChosen_ = false;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<ReportExporter> pdf_, html_, rtf_, csv_;

    PageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLineEdit* findEdit_ = nullptr;
    QTreeWidget* outline_ = nullptr;
    PageThumbnails* thumbnails_ = nullptr;
    QListView* thumbnailList_ = nullptr;
};
