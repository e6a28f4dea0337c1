/*
 * Builds the benchmark's Services inside a QTemporaryDir that is removed with the object. The
 * folders are created in the constructor, and expectDialogs checks QuietDialogs' count after a
 * step.
 */
#include "support/BenchServices.h"

#include <QDir>

#include "common/AppError.h"
#include "common/TimeSource.h"

BenchServices::BenchServices()
{
    if (!root_.isValid())
        throw AppError("No temporary folder: " + root_.errorString());
    paths.programFolder = folder("program");
    paths.dataFolder = folder("data");
    paths.configFolder = folder("config");
    paths.logFile = paths.dataFolder + "Quillora.Log";
    dialogs = std::make_unique<QuietDialogs>();
    clock = std::make_unique<SystemClock>();
}

QString BenchServices::folder(const char* name) const
{
    const QString path = root_.filePath(QString::fromLatin1(name));
    if (!QDir().mkpath(path))
        throw AppError("Cannot create " + path);
    // The trailing slash lets callers append a file name directly, as the log path does. mkpath
    // also succeeds for an existing folder.
    return path + '/';
}

void BenchServices::expectDialogs(int count, const QString& step) const
{
    if (quiet().shown() == count)
        return;
    if (step.isEmpty())
        throw AppError(QString("%1 dialogs were shown.").arg(quiet().shown()));
    throw AppError(QString("%1 showed %2 dialogs.").arg(step).arg(quiet().shown()));
}
