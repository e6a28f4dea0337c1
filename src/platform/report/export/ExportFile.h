#pragma once

#include <QSaveFile>
#include <QString>

// The file an export writes. Everything goes to a temporary file beside the
// target, which replaces the target only when the export finished, so a
// failed export never leaves a half-written file and an existing file is
// overwritten without asking.
class ExportFile {
public:
    // Raises ReportError when the temporary file cannot be created.
    explicit ExportFile(const QString& path);
    QIODevice& device() { return file_; }
    void write(const QByteArray& bytes);
    // Raises ReportError when the file cannot be completed.
    void commit();

private:
    QString path_;
    QSaveFile file_;
};
