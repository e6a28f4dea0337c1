/*
 * Resolves names of the program's changeable files against two folders, the installed one and the
 * owner's. Both are stored absolute, cleaned and ending with '/'. A path becomes a name by
 * stripping whichever folder prefix matches, the owner's first, and a name becomes a path by
 * prefixing. Reads prefer the owner's copy and writes go to the owner's folder. When the two
 * folders are equal, separate() is false and every lookup uses the one folder.
 */
#include "platform/os/ProgramFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/Services.h"
#include "platform/os/FileInAnyCase.h"

namespace {

// cleanPath drops a trailing slash except on the root, hence the check: "/opt/q/../app/" becomes
// "/opt/app/". An empty path stays empty, which Below treats as no folder.
QString Folder(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    return clean.endsWith('/') ? clean : clean + '/';
}

// The part of `path` below `folder` (which ends with '/'); empty when it is not below it.
QString Below(const QString& folder, const QString& path)
{
    if (folder.isEmpty())
        return {};
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // The folder itself yields "./", a non-empty name that is no file. Under "/opt/app/", the path
    // "/opt/app" gives "./" and "/opt/app/Logo.Jpg" gives "Logo.Jpg".
    if (clean + '/' == folder)
        return QStringLiteral("./");
    return clean.startsWith(folder) ? clean.mid(folder.size()) : QString();
}

} // namespace

ProgramFiles::ProgramFiles(const QString& installed, const QString& own)
    : installed_(Folder(installed)), own_(own.isEmpty() ? installed_ : Folder(own))
{
}

ProgramFiles::ProgramFiles(const AppPaths& paths) : ProgramFiles(paths.programFolder, paths.ownFolder) {}

QString ProgramFiles::OwnFolderOf(const QString& programFolder, const QString& ownerFolder)
{
    // AT_EACCESS: the rights a write would have. Without it root is asked
    // with its full powers even after giving some up.
    const QByteArray native = QFile::encodeName(programFolder);
    if (::faccessat(AT_FDCWD, native.constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return Folder(programFolder);
    return Folder(ownerFolder);
}

QString ProgramFiles::find(const QString& name) const
{
    if (separate()) {
        const QString own = FileInAnyCase(own_ + name);
        if (QFileInfo::exists(own))
            return own;
    }
    return installed_ + name;
}

QString ProgramFiles::nameOf(const QString& path) const
{
    QString name = Below(own_, path);
    if (name.isEmpty())
        name = Below(installed_, path);
    return name;
}

QString ProgramFiles::targetFor(const QString& path) const
{
    const QString name = nameOf(path);
    // A path outside both folders, or one of the folders itself, is saved where it lies.
    return name.isEmpty() || name == QLatin1String("./") ? path : target(name);
}

QString ProgramFiles::linked(const QString& folder, const QString& name) const
{
    if (QDir::isAbsolutePath(name) || !separate())
        return QDir(folder).absoluteFilePath(name);
    const QString where = Folder(folder);
    if (where != own_ && where != installed_)
        return QDir(folder).absoluteFilePath(name);
    // cleanPath turns "./Logo.Jpg" into "Logo.Jpg", the form of name that find() looks up.
    return find(QDir::cleanPath(name));
}

bool ProgramFiles::inInstalledFolder(const QString& path) const
{
    return separate() && !path.isEmpty() && !Below(installed_, path).isEmpty();
}
