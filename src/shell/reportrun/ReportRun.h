#pragma once

#include <QString>
#include <functional>

class Report;
class Services;

// The run every report of the program goes through: the design is replaced by
// the report's template file (the owner's own copy, else the one beside the
// program), the owner fills in what it must once the design is there, and
// the report is prepared and shown in the preview, from which the user
// prints, exports or edits the template (saved where the owner's changed
// program files go).
class ReportRun {
public:
    explicit ReportRun(Services& services) : services_(services) {}

    // The template file of a report: fileName, by default the report's name +
    // ".fr3", as the program's files are found (the owner's copy first).
    QString TemplatePath(const Report& report, const QString& fileName = {}) const;

    // Loads the template (a missing file leaves the design empty and the
    // preview blank, without a message), runs loaded, then prepares and shows
    // the report; returns when the preview is closed. A template or data error
    // stops the run and its text is shown in an error box; the program's data
    // stay as they are.
    void Run(Report& report, const std::function<void()>& loaded = {}, const QString& fileName = {}) const;

private:
    Services& services_;
};
