#pragma once

#include <QHash>
#include <QString>

#include "platform/report/prepare/PrintHooks.h"
#include "platform/report/prepared/PreparedReport.h"
#include "platform/report/template/ReportTemplate.h"

class TimeSource;
class ReportDataSource;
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

    // Raised before and after every band and every object that prints.
    PrintHook OnBeforePrint;
    PrintHook OnAfterPrint;

    // The clock behind [Date], [Now] and [Time]; the system clock by default.
    void setClock(const TimeSource* clock) { clock_ = clock; }

    // Prepares the pages afresh; raises ReportError when preparing fails.
    PreparedReport PrepareReport();
    // Prepares, then hands the pages to the viewer (the modal preview in the
    // program) and returns when it is closed. Nothing is shown when preparing fails.
    void ShowReport(ReportViewer& viewer);

private:
    QString name_;
    ReportTemplate design_;
    QHash<QString, ReportDataSource*> datasets_;
    const TimeSource* clock_ = nullptr;
};
