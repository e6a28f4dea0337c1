#pragma once

#include <QIODevice>
#include <QString>
#include <memory>

#include "platform/store/AtomicFile.h"

// The file an export writes. Everything goes to a temporary file beside the
// target, which replaces the target only when the export finished, so a
// failed export never leaves a half-written file and an existing file is
// overwritten without asking. A failed write names the target and the
// system's reason ("No space left on device").
class ExportFile {
public:
    // Raises ReportError when the temporary file cannot be created.
    explicit ExportFile(const QString& path);
    ~ExportFile();
    // For writers that take a device (PDF, XML); what they write goes to the
    // file, and a failed write fails commit() with its reason.
    QIODevice& device();
    // Raises ReportError when the bytes cannot be written.
    void write(const QByteArray& bytes);
    // Raises ReportError when the file cannot be completed.
    void commit();

private:
    class Device;
    [[noreturn]] void fail() const;

    QString path_;
    AtomicFile file_;
    std::unique_ptr<Device> device_;
};
