/*
 * Runs NovoliftSettings::Load on a path made by FileIn in a temporary folder. On first start, Load
 * writes an ini file with default values. On later starts it reads back values the user changed.
 * When the file cannot be created, the defaults stay in memory.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/store/IniFile.h"
#include "update/NovoliftSettings.h"

namespace {

TEST(NovoliftSettingsTest, TheFirstStartWritesTheDefaults)
{
    QTemporaryDir dir;
    const QString path = NovoliftSettings::FileIn(dir.path() + "/");

    const NovoliftSettings s = NovoliftSettings::Load(path);

    EXPECT_EQ(s.UpdateServerAddress, "https://www.corvane.example/");
    EXPECT_EQ(s.UpdatePublicKey, "");
    const IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Update", "UpdateServerAddress", "?"), "https://www.corvane.example/");
    EXPECT_TRUE(ini.ValueExists("Update", "UpdatePublicKey"));
    EXPECT_TRUE(ini.ValueExists("Update", "InstallFolder"));
    EXPECT_EQ(s.InstallFolderOr("/opt/novolift/"), "/opt/novolift/");
    // The settings folder that was created must not be readable by other users.
    EXPECT_EQ(QFile::permissions(dir.path() + "/Corvane") & QFile::ReadOther, 0);
}

TEST(NovoliftSettingsTest, ValuesTheUserSetAreReadAndKept)
{
    QTemporaryDir dir;
    const QString path = NovoliftSettings::FileIn(dir.path() + "/");
    NovoliftSettings::Load(path);
    IniFile ini(path);
    // The section and key are given in lower case, yet the next Load still reads them.
    ini.WriteString("update", "updateserveraddress", "http://mirror.test/");
    ini.WriteString("Update", "UpdatePublicKey", "a2V5");
    ini.WriteString("Update", "InstallFolder", "/srv/corvane");

    const NovoliftSettings s = NovoliftSettings::Load(path);

    EXPECT_EQ(s.UpdateServerAddress, "http://mirror.test/");
    EXPECT_EQ(s.UpdatePublicKey, "a2V5");
    // A trailing "/" is added to the configured install folder.
    EXPECT_EQ(s.InstallFolderOr("/opt/novolift/"), "/srv/corvane/");
}

TEST(NovoliftSettingsTest, AFileThatCannotBeMadeLeavesTheDefaults)
{
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/Corvane");
    // A plain file takes the folder's place, so neither the folder nor the ini file can be made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();

    const NovoliftSettings s = NovoliftSettings::Load(NovoliftSettings::FileIn(dir.path() + "/"));

    EXPECT_EQ(s.UpdateServerAddress, "https://www.corvane.example/");
    EXPECT_EQ(s.UpdatePublicKey, "");
}

} // namespace
