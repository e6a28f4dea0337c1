/*
 * Runs pdftotext with -layout, writing to standard output ("-"), and returns that output decoded
 * as UTF-8. When the tool is not on the PATH it returns nothing.
 */
#include "support/PdfText.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

std::optional<QString> PdfText(const QString& pdfPath)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        return std::nullopt;
    QProcess process;
    process.start("pdftotext", {"-layout", pdfPath, "-"});
    // A timeout after 20 s or a nonzero exit records a failure that does not stop the test. It
    // returns an empty text rather than nothing, so the caller does not skip.
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdfPath.toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
