#pragma once

#include <QString>

struct PreparedReport;

// Prepared pages saved from the preview and opened into it again: the file
// format of PREPARED.md (XML, versioned). Opening checks everything it reads,
// so a file that is not one of ours, comes from a newer format or is damaged
// is refused with a message saying which, and nothing half-read is shown.
class PreparedReportFile {
public:
    static constexpr int Version = 1;
    static const QString Extension; // "prr"

    // Raises ReportError when the file cannot be written; an existing file is
    // replaced only by a complete one.
    static void Save(const PreparedReport& report, const QString& path);
    // Raises ReportError naming the file and what is wrong with it.
    static PreparedReport Open(const QString& path);
};
