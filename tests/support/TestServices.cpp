/*
 * Builds one test's services: the test doubles, plus program, data and config folders created
 * under a fresh temporary root that is removed with the object. The log file path sits in the
 * program folder, and separateOwnersFolder can later move the data folder under an owner's folder.
 */
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <QDir>

QDateTime TestServices::DefaultNow()
{
    return QDateTime(QDate(2026, 12, 14), QTime(9, 5, 31));
}

TestServices::TestServices() : root_(QDir::tempPath() + "/quillora-services-XXXXXX")
{
    if (!root_.isValid())
        ADD_FAILURE() << "No temporary folder for the test's services";
    dialogs = std::make_unique<ScriptedDialogs>();
    clock = std::make_unique<FixedClock>(DefaultNow());
    shell = std::make_unique<RecordingShell>();
    clipboard = std::make_unique<MemoryClipboard>();
    connection = std::make_unique<FixedConnection>(true);

    const QString root = rootFolder();
    paths.programFolder = root + "program/";
    paths.dataFolder = root + "data/";
    paths.configFolder = root + "config/";
    paths.logFile = paths.programFolder + "Quillora.Log";
    for (const QString& folder :
         {paths.programFolder, paths.dataFolder, paths.configFolder})
        QDir().mkpath(folder);
}

QString TestServices::separateOwnersFolder()
{
    // Only ownFolder and dataFolder change; the program and config folders and the log file stay
    // where the constructor put them.
    paths.ownFolder = rootFolder() + "owner/";
    paths.dataFolder = paths.ownFolder + "Data/";
    QDir().mkpath(paths.dataFolder);
    return paths.ownFolder;
}
