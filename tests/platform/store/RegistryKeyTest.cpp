/*
 * Runs RegistryKey against a store file kept under a given config folder: opening a key maps it to
 * one ".reg" file two levels down, created with private permissions when asked. Values live there
 * as "name=type:value" lines, "s" for text and "i" for integers, read and written by name without
 * case. The tests check key path rules, typed reads that raise on a wrong type, escaping that
 * keeps each value on one line, damaged lines that raise only when read, and store failures raised
 * as RegistryError while the old file stays whole.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "FileSizeLimit.h"
#include "platform/store/RegistryKey.h"

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Corvane\\Quillora");

// Gives only the permission bits, or -1 when stat fails, so a missing path equals no expected
// mode.
int modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

class RegistryKeyTest : public ::testing::Test {
protected:
    QString config() const { return dir.path() + "/config"; }
    QString store() const { return config() + "/Corvane/Quillora.reg"; }

    // Creates the folder first, since a test may fill the store before any key was opened.
    void putStore(const QByteArray& bytes) const
    {
        QDir().mkpath(config() + "/Corvane");
        QFile file(store());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray storeBytes() const
    {
        QFile file(store());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
};

TEST_F(RegistryKeyTest, OpeningCreatesThePrivateStoreFileForTheKey)
{
    RegistryKey reg(config());
    // Opening without creating fails for a missing key and makes nothing, not even the config
    // folder.
    EXPECT_FALSE(reg.OpenKey(kSettingsKey, false));
    EXPECT_FALSE(QFile::exists(config()));

    ASSERT_TRUE(reg.OpenKey(kSettingsKey, true));
    EXPECT_EQ(reg.storeFile(), store());
    EXPECT_TRUE(QFile::exists(store()));
    // The folder is owner-only at 0700 and the file at 0600, and a later write keeps 0600.
    EXPECT_EQ(modeOf(config() + "/Corvane"), 0700);
    EXPECT_EQ(modeOf(store()), 0600);

    reg.WriteString("NameStr", "Jo");
    EXPECT_EQ(modeOf(store()), 0600);
    RegistryKey other(config());
    // The leading backslash may be left out, and key names match without case.
    ASSERT_TRUE(other.OpenKey("software\\CORVANE\\quillora", false)); // keys compare without case
    EXPECT_EQ(other.storeFile(), store());
    EXPECT_EQ(other.ReadString("namestr"), "Jo");

    // Refused paths: empty, a lone separator, a single part, "." or ".." parts, and a '/' inside a
    // part.
    for (const char* bad : {"", "\\", "Software", "Software\\..\\x", "Software\\a/b", "Software\\.\\x"})
        EXPECT_FALSE(reg.OpenKey(QString::fromLatin1(bad), true)) << bad;
    // After the failed opens no key is open, even though one opened earlier, so a read raises.
    EXPECT_THROW(reg.ReadString("NameStr"), RegistryError); // no key open
}

TEST_F(RegistryKeyTest, ValuesAreTypedAndAWrongTypeRaises)
{
    RegistryKey reg(config());
    ASSERT_TRUE(reg.OpenKey(kSettingsKey, true));
    // A missing text value reads empty, while a missing integer raises.
    EXPECT_EQ(reg.ReadString("NameStr"), "");
    EXPECT_FALSE(reg.ValueExists("NameStr"));
    EXPECT_THROW(reg.ReadInteger("Count"), RegistryError);

    reg.WriteInteger("NameStr", 42);
    reg.WriteString("PixStr", "Yes");
    EXPECT_TRUE(reg.ValueExists("namestr"));
    EXPECT_EQ(reg.ReadInteger("NAMESTR"), 42);
    try {
        // The value was written as an integer, so reading it as text raises with the stored name.
        reg.ReadString("NameStr");
        FAIL() << "no error raised";
    } catch (const RegistryError& e) {
        EXPECT_EQ(e.message(), "Invalid data type for 'NameStr'");
    }
    EXPECT_THROW(reg.ReadInteger("PixStr"), RegistryError);

    reg.WriteString("namestr", "Jo"); // rewriting as text repairs the value, under its first spelling
    EXPECT_EQ(reg.ReadString("NameStr"), "Jo");
    // Lines are written with LF only, in first-written order, each with its type letter.
    EXPECT_EQ(storeBytes(), QByteArray("NameStr=s:Jo\nPixStr=s:Yes\n"));

    // Returns true when a value was removed and false when none had that name.
    EXPECT_TRUE(reg.DeleteValue("PIXSTR"));
    EXPECT_FALSE(reg.DeleteValue("PixStr"));
    EXPECT_FALSE(reg.ValueExists("PixStr"));
}

TEST_F(RegistryKeyTest, EscapingKeepsEveryValueOnItsOwnLine)
{
    RegistryKey reg(config());
    ASSERT_TRUE(reg.OpenKey(kSettingsKey, true));
    // The value holds LF, CR, a forged line, NUL and backslashes; it must read back unchanged and
    // the store must keep exactly two lines.
    const QString forged = QString("x\nEntryStr=s:\r\\n=") + QChar(0) + "\\";
    reg.WriteString("Addr1Str", forged);
    reg.WriteString("odd=name\\", "v");
    EXPECT_EQ(reg.ReadString("Addr1Str"), forged);
    EXPECT_EQ(reg.ReadString("odd=name\\"), "v");
    EXPECT_FALSE(reg.ValueExists("EntryStr"));
    EXPECT_EQ(storeBytes().count('\n'), 2);
}

TEST_F(RegistryKeyTest, ADamagedLineRaisesOnlyWhenItsValueIsRead)
{
    // Each line is damaged differently: unknown type letter, bad escape, an integer with trailing
    // text, and no '='; the good line still reads.
    putStore("NameStr=q:zzz\r\nBroken=s:bad\\q\r\nCount=i:12x\r\nno name line\r\nOk=s:fine\r\n");
    RegistryKey reg(config());
    ASSERT_TRUE(reg.OpenKey(kSettingsKey, false));
    EXPECT_EQ(reg.ReadString("Ok"), "fine");
    for (const char* name : {"NameStr", "Broken"}) {
        try {
            reg.ReadString(QString::fromLatin1(name));
            ADD_FAILURE() << "no error for " << name;
        } catch (const RegistryError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("The registry value '%1' is damaged").arg(QLatin1String(name)));
        }
    }
    EXPECT_THROW(reg.ReadInteger("Count"), RegistryError);
    // A damaged value still counts as existing.
    EXPECT_TRUE(reg.ValueExists("NameStr"));

    reg.WriteString("NameStr", "Jo");
    EXPECT_EQ(reg.ReadString("NameStr"), "Jo");
    // Rewriting replaces only that line; the other damaged lines are kept as they were, with CRLF
    // ends rewritten as LF.
    EXPECT_EQ(storeBytes(),
              QByteArray("NameStr=s:Jo\nBroken=s:bad\\q\nCount=i:12x\nno name line\nOk=s:fine\n"));
}

TEST_F(RegistryKeyTest, StoreFailuresRaiseTheRegistryError)
{
    RegistryKey reg(config());
    ASSERT_TRUE(reg.OpenKey(kSettingsKey, true));
    reg.WriteString("NameStr", "Jo");
    const QByteArray old = storeBytes();
    {
        // Four bytes over the old size lets the old store fit but not the longer value, so the
        // write raises and the old bytes and no temporary file remain.
        const FileSizeLimit limit(old.size() + 4);
        EXPECT_THROW(reg.WriteString("NameStr", "A name far longer than the limit allows"), RegistryError);
    }
    EXPECT_EQ(storeBytes(), old);
    EXPECT_EQ(QDir(config() + "/Corvane").entryList(QDir::Files | QDir::Hidden), QStringList{"Quillora.reg"});

    ASSERT_TRUE(QFile::remove(store()));
    // With a folder where the store file was, reads, writes and a fresh open with creation all
    // fail.
    ASSERT_TRUE(QDir().mkdir(store()));
    EXPECT_THROW(reg.ReadString("NameStr"), RegistryError);
    EXPECT_THROW(reg.WriteString("NameStr", "Jo"), RegistryError);
    EXPECT_FALSE(RegistryKey(config()).OpenKey(kSettingsKey, true));
}

} // namespace
