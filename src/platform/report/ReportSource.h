#pragma once

#include <functional>

#include "platform/report/prepared/PreparedReport.h"

class PreparationProgress;
class Report;
class ReportTemplate;

// The run behind a report in the preview: the report, and what its owner does
// each time a design is loaded into it (finding the objects it fills), so the
// designer can prepare the report again just as the run did, with the same
// data and the same filler, from the rows the run started on.
class ReportSource {
public:
    ReportSource(Report& report, std::function<void()> afterLoad)
        : report_(report), afterLoad_(std::move(afterLoad))
    {
    }

    Report& report() const { return report_; }

    // Loads the template file in place of the report's design and runs the
    // owner's step; raises ReportError.
    void load(const QString& path) const;
    // Loads the template file (or the design given) in place of the report's,
    // runs the owner's step and prepares again (Report::PrepareAgain); raises
    // ReportError.
    // A progress, when given, shows how it goes and may stop it (ReportCancelled).
    PreparedReport prepareFile(const QString& path, PreparationProgress* progress = nullptr) const;
    PreparedReport prepareDesign(ReportTemplate design, PreparationProgress* progress = nullptr) const;

private:
    Report& report_;
    std::function<void()> afterLoad_;
};
