#include "mainform/LeftoverWrites.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/report/prepared/PageCacheFile.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/RegistryKey.h"
#include "shell/FixedPaths.h"
#include "shell/settings/RegistrySettings.h"

namespace {

// Every folder the designer saves a template to when it saves in place: the
// owner's, which is the program folder when they can write it; a folder that
// cannot be written holds no leftover of this user's.
QStringList TemplateFolders(const FixedPaths& paths)
{
    return {paths.Files.ownFolder()};
}

} // namespace

void RemoveLeftoverWrites(const FixedPaths& paths, const QDateTime& startedAt)
{
    QStringList files = {paths.IniFileName, paths.ToDoFileName, paths.ImptFileName};
    RegistryKey key(paths.ConfigFolder);
    if (key.OpenKey(RegistrySettings::SettingsKey, false))
        files << key.storeFile();
    for (const QString& file : files)
        AtomicFile::removeLeftovers(file, startedAt);
    // Templates end in ".fr3" (the designer adds it to a name given without
    // a suffix); another program's hidden files there are not judged.
    static const QRegularExpression templates(QStringLiteral(".+\\.fr3"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const QString& folder : TemplateFolders(paths))
        AtomicFile::removeLeftoversIn(folder, templates, startedAt);
    PageCacheFile::removeLeftovers(PageCacheFile::defaultFolder(), startedAt);
}
