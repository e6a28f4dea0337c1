#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/os/ProgramFiles.h"
#include "platform/report/prepare/PrintHooks.h"
#include "platform/report/prepare/ReportDataSource.h"
#include "platform/report/prepared/PreparedReport.h"
#include "platform/report/template/ReportTemplate.h"

class PreparationProgress;
class TimeSource;
class ReportViewer;

// A report component: the design loaded from its template file, the data sets
// it may read, and the before/after-print events its owner fills it through.
class Report {
public:
    explicit Report(QString name = {});
    ~Report();

    const QString& name() const { return name_; }

    // Clears the design, then loads the template when the file exists; false
    // (and an empty design) when it does not. A file that is no valid
    // template raises ReportError and leaves the design empty.
    bool LoadFromFile(const QString& path);
    // The file the last LoadFromFile read or looked for.
    const QString& templatePath() const { return templatePath_; }
    // The program's files its templates come from: where a changed template
    // is saved, and the pictures a template links by name. None by default
    // (a template's pictures lie beside it, and it saves where it lies).
    void setProgramFiles(ProgramFiles files) { files_ = std::move(files); }
    const ProgramFiles& programFiles() const { return files_; }
    // A design built elsewhere (the designer's, not yet saved) in place of this one.
    void LoadDesign(ReportTemplate design);
    void Clear();
    bool isEmpty() const { return design_.isEmpty(); }

    // The band or object of the loaded design with this name; null when the
    // design has none.
    ReportComponent* FindObject(const QString& name) const { return design_.find(name); }
    template <class T> T* FindObjectAs(const QString& name) const
    {
        return dynamic_cast<T*>(FindObject(name));
    }

    // The sources templates address by name; kept across loads, not owned.
    void AddDataset(const QString& userName, ReportDataSource* source);
    const QHash<QString, ReportDataSource*>& datasets() const { return datasets_; }

    // Raised before and after every band and every object that prints.
    PrintHook OnBeforePrint;
    PrintHook OnAfterPrint;

    // The clock behind [Date], [Now] and [Time]; the system clock by default.
    void setClock(const TimeSource* clock) { clock_ = clock; }

    // A value of the owner's that its hooks change as the report prepares
    // (a title-click sort, spent once the title has printed): each
    // preparation of a run finds it as the run's first one did.
    void KeepForRun(QString& value);

    // Prepares the pages afresh from the rows the data sets stand on, telling
    // `progress` how it goes, and notes that as where the run starts; raises
    // ReportError when preparing fails and ReportCancelled when `progress`
    // says to stop.
    PreparedReport PrepareReport(PreparationProgress* progress = nullptr);
    // Prepares them again for the same run (the preview's designer, after a
    // save or for its own preview): the data sets first go back to the rows
    // the run's first preparation started on and the kept values to what
    // they were then, so the same design gives the same pages, however
    // often; its walks then leave the data sets on their last rows again.
    // Before any PrepareReport, the same as one.
    PreparedReport PrepareAgain(PreparationProgress* progress = nullptr);
    // Prepares under the viewer's progress window, then hands the pages to
    // the viewer (the modal preview in the program) and returns when it is
    // closed. Nothing is shown when preparing fails (ReportError) or the user
    // cancels it (no error). afterLoad is what the owner did once the template was loaded; the
    // preview's designer does it again whenever it loads the design anew.
    void ShowReport(ReportViewer& viewer, const std::function<void()>& afterLoad = {});

private:
    // Where a run started: the rows its data sets stood on (each source
    // once, though templates may name it twice) and the kept values.
    struct RunStart {
        std::vector<std::pair<ReportDataSource*, ReportDataSource::Place>> places;
        std::vector<QString> kept;
    };
    void noteRunStart();
    void returnToRunStart();
    PreparedReport prepare(PreparationProgress* progress);

    QString name_;
    QString templatePath_;
    ProgramFiles files_;
    ReportTemplate design_;
    QHash<QString, ReportDataSource*> datasets_;
    const TimeSource* clock_ = nullptr;
    std::vector<QString*> kept_;
    std::optional<RunStart> runStart_;
};
