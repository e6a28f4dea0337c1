#include "platform/os/UserFolders.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/os/ProgramFiles.h"

namespace {

QString WithSlash(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

bool CanWriteInto(const QString& folder, const QString& file)
{
    const QFileInfo existing(file);
    if (existing.exists())
        return existing.isFile() && existing.isWritable();
    const QFileInfo dir(folder);
    return dir.isDir() && dir.isWritable();
}

} // namespace

bool MakePrivateFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QStringList parts = clean.split('/', Qt::SkipEmptyParts);
    QString built;
    for (const QString& part : parts) {
        built += '/' + part;
        if (QFileInfo(built).isDir())
            continue;
        const QByteArray native = QFile::encodeName(built);
        if (::mkdir(native.constData(), 0700) == 0)
            ::chmod(native.constData(), 0700); // the umask could only take bits away; be exact
        else if (!QFileInfo(built).isDir())
            return false;
    }
    return QFileInfo(clean).isDir();
}

QString LogFilePath(const QString& programFile, const QString& dataFolder)
{
    const QFileInfo program(programFile);
    const QString name = program.completeBaseName() + ".Log";
    const QString folder = WithSlash(program.absolutePath());
    if (CanWriteInto(folder, folder + name))
        return folder + name;
    return WithSlash(dataFolder) + name;
}

AppPaths AppPathsForCurrentUser()
{
    const QString dataHome = WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const QString configHome =
        WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));

    AppPaths paths;
    paths.programFolder = WithSlash(QCoreApplication::applicationDirPath());
    paths.dataFolder = dataHome + "Quillora/Data/";
    // The folder that holds the data folder is the owner's own program folder
    // (the folder backup copies it) whenever the installed one is closed to them.
    const QString own = ProgramFiles::OwnFolderOf(paths.programFolder, dataHome + "Quillora/");
    if (own != paths.programFolder)
        paths.ownFolder = own;
    paths.configFolder = configHome;
    // A folder that cannot be made shows later, when the database does not open.
    MakePrivateFolder(paths.dataFolder);
    paths.logFile = LogFilePath(QCoreApplication::applicationFilePath(), paths.dataFolder);
    return paths;
}
