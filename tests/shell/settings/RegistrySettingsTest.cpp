/*
 * Tests how RegistrySettings reads and writes values kept under one settings key, stored in a file
 * under the config folder. Reading fills defaults for missing values. A value of the wrong type
 * makes it show one read error, take an error default and mark that name as failed. Writing stores
 * the values in a fixed order and writes nothing for values never read. It skips failed values
 * unless the user changed them, but does not write back an unreadable password even when changed.
 * A write that cannot open the key shows the saving message.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/store/RegistryKey.h"
#include "platform/store/RegistryValues.h"
#include "shell/settings/ProgramSettings.h"
#include "shell/settings/RegistrySettings.h"
#include "support/TestServices.h"

namespace {

class RegistrySettingsTest : public ::testing::Test {
protected:
    RegistryKey openKey()
    {
        RegistryKey key(services.paths.configFolder);
        // The second argument lets the key be created, so the helpers work before anything is
        // stored.
        EXPECT_TRUE(key.OpenKey(RegistrySettings::SettingsKey, true));
        return key;
    }
    QStringList storedNames()
    {
        // The store file holds one name=value line per value; names are collected in file order so
        // tests can check the write order.
        QFile file(openKey().storeFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList names;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                names << QString::fromUtf8(line.left(line.indexOf('=')));
        return names;
    }

    TestServices services;
    ProgramSettings settings;
    RegistrySettings registry{*services.dialogs, services.paths.configFolder, ProgramFiles(services.paths)};
};

TEST_F(RegistrySettingsTest, FirstRunGivesTheBuiltInDefaults)
{
    registry.Read(settings);

    EXPECT_EQ(settings.NameStr, "");
    EXPECT_EQ(settings.EntryStr, "");
    EXPECT_EQ(settings.PixStr, "");
    EXPECT_EQ(settings.I9Str, "");
    EXPECT_EQ(settings.Grad1Str, "16711680");
    EXPECT_EQ(settings.Grad2Str, "65280");
    EXPECT_EQ(settings.Grad3Str, "$00BBFFFF");
    EXPECT_EQ(settings.Grad4Str, "$00FF9191");
    EXPECT_EQ(settings.StartColStr, "clLime");
    EXPECT_EQ(settings.OwnerNameColorStr, "clBlue");
    EXPECT_EQ(settings.OwnerNameFontStyleStr, "1");
    EXPECT_EQ(settings.OwnerNameSizeStr, "14");
    EXPECT_EQ(settings.ServicesColorStr, "clGreen");
    EXPECT_EQ(settings.ServicesFontStyleStr, "3");
    EXPECT_EQ(settings.ServicesSizeStr, "10");
    EXPECT_TRUE(services.scripted().shown().isEmpty());
}

TEST_F(RegistrySettingsTest, WriteStoresTheDestructionValuesInTheirOrder)
{
    registry.Read(settings);
    settings.NameStr = "Jo Bloggs";
    settings.I6Str = "not mine to write";
    registry.Write(settings);

    EXPECT_EQ(storedNames(), RegistrySettings::WriteOrder());
    EXPECT_EQ(openKey().ReadString("NameStr"), "Jo Bloggs");
    EXPECT_EQ(openKey().ReadString("Grad1Str"), ""); // the colour window's own value
    // Values owned by the configuration window, such as I6Str, are left out of Write even when
    // set.
    EXPECT_FALSE(openKey().ValueExists("I6Str"));
}

TEST_F(RegistrySettingsTest, TheConfigurationWindowSavesItsOwnSevenValuesInTheirOrder)
{
    settings.I9Str = "120";
    settings.NameStr = "not the window's to write";
    registry.Save(settings, SettingKey::ByConfiguration);

    EXPECT_EQ(storedNames(), QStringList({"I6Str", "I7Str", "I8Str", "I9Str", "R1Str", "R2Str", "R3Str"}));
    EXPECT_EQ(openKey().ReadString("I9Str"), "120");
}

TEST_F(RegistrySettingsTest, AValueOfAnotherTypeTakesItsErrorDefaultAndIsNotOverwritten)
{
    {
        RegistryKey key = openKey();
        key.WriteInteger("NameStr", 7);
        key.WriteInteger("Grad1Str", 7);
        key.WriteString("Addr1Str", "PO Box 9");
    }
    services.scripted().expectError("Exception 01: Registry Read Error.");
    registry.Read(settings);

    EXPECT_EQ(settings.NameStr, "Your Name");
    // The error defaults differ from the first-run defaults: Grad1Str gets "clBlue" rather than
    // its numeric default.
    EXPECT_EQ(settings.Grad1Str, "clBlue");
    EXPECT_EQ(settings.Addr1Str, "PO Box 9");
    EXPECT_TRUE(registry.ReadFailed("NameStr"));
    EXPECT_FALSE(registry.ReadFailed("Addr1Str"));

    // Unchanged, the placeholder stays out of the store.
    registry.Write(settings);
    // The unchanged name still holds the integer, so reading it as text throws.
    EXPECT_THROW(openKey().ReadString("NameStr"), RegistryError);
    EXPECT_EQ(openKey().ReadString("Addr1Str"), "PO Box 9");

    // Changed by the user, it is written as text, which repairs the store.
    settings.NameStr = "Jo Bloggs";
    registry.Write(settings);
    EXPECT_EQ(openKey().ReadString("NameStr"), "Jo Bloggs");
    services.scripted().verifyAllConsumed();
}

TEST_F(RegistrySettingsTest, AnUnreadablePasswordIsNeverWrittenBack)
{
    openKey().WriteInteger("EntryStr", 1);
    services.scripted().expectError("Exception 01: Registry Read Error.");
    registry.Read(settings);
    EXPECT_TRUE(registry.ReadFailed("EntryStr"));

    settings.EntryStr = "typed over";
    registry.Write(settings);
    // The integer stays in place although the setting was changed.
    EXPECT_EQ(openKey().ReadInteger("EntryStr"), 1);
}

TEST_F(RegistrySettingsTest, ValuesNeverReadAreNotWritten)
{
    openKey().WriteString("NameStr", "Stored");
    registry.Write(settings); // the start stopped before the read
    EXPECT_EQ(openKey().ReadString("NameStr"), "Stored");
}

TEST_F(RegistrySettingsTest, AFailedWriteShowsTheSavingMessage)
{
    registry.Read(settings);
    // A folder where the store file should be: the key cannot be opened.
    const QString store = services.paths.configFolder + "Corvane/Quillora.reg";
    ASSERT_TRUE(QFile::remove(store));
    ASSERT_TRUE(QDir().mkpath(store));
    services.scripted().expectError("Registry Exception 02: Information Saving Failed.");
    // The failed write is reported through the error dialog; the test would fail if Write threw.
    registry.Write(settings);
    services.scripted().verifyAllConsumed();
}

} // namespace
