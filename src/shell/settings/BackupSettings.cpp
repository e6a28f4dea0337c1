/*
 * Builds the backup paths from the "Backup" section, each key falling back to a default derived
 * from the home folder or from FixedPaths.
 */
#include "shell/settings/BackupSettings.h"

#include <QDir>

#include "platform/store/IniFile.h"
#include "shell/FixedPaths.h"

namespace {

QString WithFinalSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith('/'))
        folder += '/';
    return folder;
}

} // namespace

BackupSettings BackupSettings::Read(const FixedPaths& paths)
{
    const QString home = WithFinalSlash(QDir::homePath());
    QDir data(paths.DataFolder);
    // The default program folder is the data folder's parent: a data folder /a/b/Data gives /a/b/.
    data.cdUp();
    const IniFile ini(paths.IniFileName);
    const QString section = QStringLiteral("Backup");
    BackupSettings s;
    // The slash is added after reading, so a stored root without one gets it; an empty stored root
    // stays empty.
    s.targetRoot = WithFinalSlash(ini.ReadString(section, "BackupTargetRoot", home));
    s.databaseFile = ini.ReadString(section, "BackupDatabaseFile", paths.DatabaseFileName);
    s.databaseCopy =
        ini.ReadString(section, "BackupDatabaseCopy", s.targetRoot + "Software BackUp/Quillora/Quillora.db");
    s.programFolder = WithFinalSlash(ini.ReadString(section, "BackupProgramFolder", data.absolutePath()));
    return s;
}
