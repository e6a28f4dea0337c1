/*
 * Collects the settings file, both memo files and, when the settings key opens without being made,
 * its store file; removes each one's temporary writes left before startedAt, then the page cache's
 * leftovers.
 */
#include "shell/settings/LeftoverWrites.h"

#include "platform/report/prepared/PageCacheFile.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/RegistryKey.h"
#include "shell/FixedPaths.h"
#include "shell/settings/RegistrySettings.h"

void RemoveLeftoverWrites(const FixedPaths& paths, const QDateTime& startedAt)
{
    QStringList files = {paths.IniFileName, paths.ToDoFileName, paths.ImptFileName};
    RegistryKey key(paths.ConfigFolder);
    if (key.OpenKey(RegistrySettings::SettingsKey, false))
        files << key.storeFile();
    for (const QString& file : files)
        AtomicFile::removeLeftovers(file, startedAt);
    PageCacheFile::removeLeftovers(PageCacheFile::defaultFolder(), startedAt);
}
