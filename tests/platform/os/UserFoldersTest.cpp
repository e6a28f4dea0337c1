/*
 * Tests how the program's folders are laid out for the current user. AppPathsForCurrentUser builds
 * the program, own, data, config and log paths. MakePrivateFolder creates any missing folders with
 * mode 0700. LogFilePath picks where the log file goes. Folder paths are compared with a trailing
 * slash. The first test creates real folders under the XDG folders that the test main sets up.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/os/UserFolders.h"

namespace {

mode_t ModeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, so
    // results compare directly with 0700. A failed stat gives 0, which never matches.
    return st.st_mode & 07777;
}

} // namespace

TEST(UserFolders, PathsFollowTheUsersFoldersAndTheDataFolderIsPrivate)
{
    // The test main points XDG_DATA_HOME and XDG_CONFIG_HOME into a fresh folder.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME") + '/';
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME") + '/';
    const AppPaths paths = AppPathsForCurrentUser();

    EXPECT_EQ(paths.programFolder, QCoreApplication::applicationDirPath() + '/');
    // Run from the build, whose folder can be written, it is the one program folder.
    EXPECT_TRUE(paths.ownFolder.isEmpty());
    EXPECT_EQ(paths.dataFolder, dataHome + "Quillora/Data/");
    EXPECT_EQ(paths.configFolder, configHome);
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EXPECT_EQ(paths.logFile, paths.programFolder + exe + ".Log");

    ASSERT_TRUE(QFileInfo(paths.dataFolder).isDir());
    EXPECT_EQ(ModeOf(paths.dataFolder), 0700u);
    // The Quillora folder made on the way to Data is private too, not only the last folder.
    EXPECT_EQ(ModeOf(dataHome + "Quillora"), 0700u);

    // A second run finds everything in place.
    EXPECT_EQ(AppPathsForCurrentUser().dataFolder, paths.dataFolder);
}

TEST(UserFolders, MakePrivateFolderLeavesExistingFoldersAlone)
{
    QTemporaryDir root;
    // The existing root is first set to 0750, so any change the call made to it would show.
    QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup);
    const mode_t before = ModeOf(root.path());
    ASSERT_TRUE(MakePrivateFolder(root.path() + "/a/b"));
    EXPECT_EQ(ModeOf(root.path()), before);
    EXPECT_EQ(ModeOf(root.path() + "/a"), 0700u);
    EXPECT_EQ(ModeOf(root.path() + "/a/b"), 0700u);

    QFile blocker(root.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // A plain file standing where a folder is needed makes the call return false.
    EXPECT_FALSE(MakePrivateFolder(root.path() + "/file/below"));
}

TEST(UserFolders, TheLogGoesBesideTheProgramElseIntoTheDataFolder)
{
    QTemporaryDir root;
    const QString program = root.path() + "/bin/";
    const QString data = root.path() + "/data/";
    QDir().mkpath(program);
    QDir().mkpath(data);

    EXPECT_EQ(LogFilePath(program + "Quillora", data), program + "Quillora.Log");
    // The extension is dropped, so Quillora and Quillora.exe both give Quillora.Log.
    EXPECT_EQ(LogFilePath(program + "Quillora.exe", data), program + "Quillora.Log");
    // A program folder that does not exist sends the log into the data folder.
    EXPECT_EQ(LogFilePath(root.path() + "/gone/Quillora", data), data + "Quillora.Log");

    if (::geteuid() != 0) { // permissions do not bind root
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(LogFilePath(program + "Quillora", data), data + "Quillora.Log");
        // Write permission is restored so that QTemporaryDir can remove the folder afterwards.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}
