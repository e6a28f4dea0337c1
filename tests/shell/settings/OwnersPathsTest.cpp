// The two settings that name a place in the program folder for the owner to
// fill, the client pictures' folder and the Mate document, installed for
// every user: their defaults lie in the owner's own folder, a stored value in
// the installed folder (where nothing can be put) takes that default, and any
// other stored value is kept.
#include <gtest/gtest.h>

#include <optional>

#include "platform/store/IniFile.h"
#include "platform/store/RegistryKey.h"
#include "shell/settings/IniSettings.h"
#include "shell/settings/ProgramSettings.h"
#include "shell/settings/RegistrySettings.h"
#include "support/TestServices.h"

namespace {

class OwnersPathsTest : public ::testing::Test {
protected:
    OwnersPathsTest() { own = services.separateOwnersFolder(); }

    // What each store reads for a stored value (none: the key is missing).
    QString pictureFolderRead(const std::optional<QString>& stored)
    {
        IniFile ini(services.paths.dataFolder + "Quillora.Ini");
        if (stored)
            ini.WriteString("Detail", "ClientPictureFolder", *stored);
        ProgramSettings settings;
        IniSettings store(settings, *services.dialogs, *services.clock, ProgramFiles(services.paths));
        EXPECT_TRUE(store.LoadIniSettings(IniFile(ini.fileName())));
        return settings.ClientPictureFolder;
    }
    QString mateRead(const std::optional<QString>& stored)
    {
        RegistryKey key(services.paths.configFolder);
        EXPECT_TRUE(key.OpenKey(RegistrySettings::SettingsKey, true));
        if (stored)
            key.WriteString("MateStr", *stored);
        ProgramSettings settings;
        RegistrySettings(*services.dialogs, services.paths.configFolder, ProgramFiles(services.paths))
            .Read(settings);
        return settings.MateStr;
    }

    TestServices services;
    QString own;
};

TEST_F(OwnersPathsTest, DefaultsLieInTheOwnersFolderAndAStoredPathInTheInstalledFolderTakesThem)
{
    const QString installed = services.paths.programFolder;
    struct Case {
        std::optional<QString> stored;
        QString pictures;
        QString mate;
    } cases[] = {
        {std::nullopt, own + "NamesPix/", ""},
        {installed + "NamesPix/", own + "NamesPix/", own + "Letters/Bas.Xls"}, // a first run's default
        {installed + "Letters/ReadMe.Txt", own + "NamesPix/", own + "Letters/Bas.Xls"},
        {installed, own + "NamesPix/", own + "Letters/Bas.Xls"},
        {"/media/camera/faces/", "/media/camera/faces/", "/media/camera/faces/"},
        {own + "Faces/", own + "Faces/", own + "Faces/"},
    };
    for (const Case& c : cases) {
        const std::string name = c.stored.value_or("(missing)").toStdString();
        EXPECT_EQ(pictureFolderRead(c.stored), c.pictures) << name;
        EXPECT_EQ(mateRead(c.stored), c.mate) << name;
    }
}

TEST_F(OwnersPathsTest, AMateValueOfAnotherTypeTakesTheOwnersDefault)
{
    {
        RegistryKey key(services.paths.configFolder);
        ASSERT_TRUE(key.OpenKey(RegistrySettings::SettingsKey, true));
        key.WriteInteger("MateStr", 3);
    }
    services.scripted().expectError("Exception 01: Registry Read Error.");
    EXPECT_EQ(mateRead(std::nullopt), own + "Letters/Bas.Xls");
    services.scripted().verifyAllConsumed();
}

} // namespace
