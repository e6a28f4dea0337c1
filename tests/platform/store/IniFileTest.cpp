/*
 * Runs IniFile against real files in a per-test temporary folder, checking that section and key
 * names match without case, that writes rewrite only the touched line or append after a section's
 * last key, how missing, empty and malformed values fall back to defaults, how the file's encoding
 * switches between Windows-1252 and UTF-8 with a byte order mark, and how failures surface as
 * IniFileError. The fixture's helpers put and fetch raw bytes so each check sees exactly what is
 * on disk. FileReads counts file reads, which shows one object reads its file once and keeps that
 * content for later reads and writes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FileSizeLimit.h"
#include "platform/store/IniFile.h"

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("Quillora.Ini")) const { return dir.filePath(name); }

    // Writes raw bytes with no encoding or line-end change, so each test controls the exact file
    // content the object will read.
    void put(const QByteArray& bytes, const QString& name = QStringLiteral("Quillora.Ini")) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A missing or unreadable file yields the "<missing>" marker, which no expected content
    // equals.
    QByteArray bytesOf(const QString& name = QStringLiteral("Quillora.Ini")) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
};

TEST_F(IniFileTest, NamesCompareWithoutCaseAndWritesKeepTheFilesLines)
{
    put("; settings\r\n[Detail]\r\nVAT = VatStr\r\nPeriod=3\r\n\r\n[Font]\r\nCompanySize=10\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.ReadString("detail", "vat", "x"), "VatStr");
    EXPECT_EQ(ini.ReadString("DETAIL", "Vat", "x"), "VatStr");

    // The existing key is rewritten under the file's own spelling "VAT" with the spaces round '='
    // dropped; the new key lands after Detail's last key and before its blank line; the new
    // section is appended at the end with CRLF lines.
    ini.WriteString("Detail", "Vat", "GST");
    ini.WriteString("Detail", "FiscalYr", "Fin");
    ini.WriteInteger("Font", "CompanySize", 12);
    ini.WriteString("Other", "Key", "v");
    EXPECT_EQ(bytesOf(), QByteArray("; settings\r\n[Detail]\r\nVAT=GST\r\nPeriod=3\r\nFiscalYr=Fin\r\n\r\n"
                                    "[Font]\r\nCompanySize=12\r\n[Other]\r\nKey=v\r\n"));
    // A fresh object reads the file again, proving the change reached the disk.
    EXPECT_EQ(IniFile(path()).ReadString("Detail", "VAT", ""), "GST");
}

TEST_F(IniFileTest, MissingKeysReadTheirDefaultAndEmptyKeysReadEmpty)
{
    put("[Detail]\nApplyRate=\n  Company  =  Your Company  \nSize=12\nBad=12a\nHex=0x10\n=orphan\n"
        "NoEquals\n;Period=6\n");
    const IniFile ini(path());
    // A key present with an empty value reads empty rather than its default, and counts as
    // existing.
    EXPECT_EQ(ini.ReadString("Detail", "ApplyRate", "10"), "");
    EXPECT_TRUE(ini.ValueExists("Detail", "ApplyRate"));
    // Spaces round both the name and the value are trimmed.
    EXPECT_EQ(ini.ReadString("Detail", "Company", ""), "Your Company");
    EXPECT_EQ(ini.ReadString("Detail", "Period", "3"), "3"); // a comment is no key
    // A line without '=' is no key, so the default comes back.
    EXPECT_EQ(ini.ReadString("Detail", "NoEquals", "d"), "d");
    EXPECT_EQ(ini.ReadString("Font", "Company", "d"), "d");
    EXPECT_FALSE(ini.ValueExists("Detail", "Period"));

    EXPECT_EQ(ini.ReadInteger("Detail", "Size", 1), 12);
    // Text that is not a whole number, such as "12a" or an empty value, reads the default, while
    // "0x10" reads as hexadecimal 16.
    EXPECT_EQ(ini.ReadInteger("Detail", "Bad", 1), 1);
    EXPECT_EQ(ini.ReadInteger("Detail", "ApplyRate", 1), 1);
    EXPECT_EQ(ini.ReadInteger("Detail", "Missing", 1), 1);
    EXPECT_EQ(ini.ReadInteger("Detail", "Hex", 1), 16);
}

TEST_F(IniFileTest, AMissingFileReadsEmptyAndTheFirstWriteCreatesIt)
{
    IniFile ini(path());
    EXPECT_EQ(ini.ReadString("Detail", "Company", "Your Company"), "Your Company");
    EXPECT_FALSE(ini.SectionExists("Detail"));
    // Reading never creates the file; only the first write does.
    EXPECT_FALSE(QFile::exists(path()));

    ini.WriteString("Detail", "Company", "Tarnwick");
    EXPECT_EQ(bytesOf(), QByteArray("[Detail]\r\nCompany=Tarnwick\r\n"));
    EXPECT_TRUE(ini.SectionExists("detail"));
    // Listing hidden files too shows the write left no temporary file beside the settings file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Quillora.Ini"});
}

TEST_F(IniFileTest, LineBreaksInAValueNeverMakeAnotherKey)
{
    IniFile ini(path());
    ini.WriteString("Detail", "Estr", QString("a\r\n[Evil]\nPeriod=6\rb") + QChar(0) + "c");
    // Each CR, LF and NUL becomes one space, so "\r\n" gives two spaces and no text after a break
    // can start its own line.
    EXPECT_EQ(ini.ReadString("Detail", "Estr", ""), "a  [Evil] Period=6 b c");
    EXPECT_FALSE(ini.SectionExists("Evil"));
    EXPECT_FALSE(ini.ValueExists("Detail", "Period"));
    // Only two lines exist: the section header and the one key.
    EXPECT_EQ(bytesOf().count('\n'), 2);
}

TEST_F(IniFileTest, TextIsWindows1252UnlessItNeedsUtf8)
{
    // Single-byte text is read as Windows-1252, giving é and € from these bytes.
    put("[Detail]\r\nCompany=Caf\xE9 \x80\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.ReadString("Detail", "Company", ""), QString::fromUtf8("Café €"));

    ini.WriteString("Detail", "Estr", QString::fromUtf8("naïve"));
    // A value that fits the code page keeps the file single-byte with no byte order mark.
    EXPECT_EQ(bytesOf(), QByteArray("[Detail]\r\nCompany=Caf\xE9 \x80\r\nEstr=na\xEFve\r\n"));

    ini.WriteString("Detail", "Ehint", QString::fromUtf8("Ωmega"));
    // A character outside the code page rewrites the whole file as UTF-8 with a byte order mark,
    // earlier values included.
    EXPECT_EQ(bytesOf(), QByteArray("\xEF\xBB\xBF[Detail]\r\nCompany=Caf\xC3\xA9 \xE2\x82\xAC\r\n"
                                    "Estr=na\xC3\xAFve\r\nEhint=\xCE\xA9mega\r\n"));
    EXPECT_EQ(ini.ReadString("Detail", "Ehint", ""), QString::fromUtf8("Ωmega"));
    EXPECT_EQ(ini.ReadString("Detail", "Company", ""), QString::fromUtf8("Café €"));

    ini.WriteString("Detail", "Ehint", "plain"); // back to the code page once everything fits
    // The first nine bytes start with '[' again, so the byte order mark is gone.
    EXPECT_EQ(bytesOf().left(9), QByteArray("[Detail]\r"));
}

TEST_F(IniFileTest, SectionsAndKeysCanBeRemoved)
{
    put("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    IniFile ini(path());
    ini.DeleteKey("a", "X");
    ini.EraseSection("b");
    // Names match without case, and deleting a missing key neither throws nor changes the file.
    ini.DeleteKey("A", "missing");
    EXPECT_EQ(bytesOf(), QByteArray("[A]\r\ny=2\r\n"));
}

TEST_F(IniFileTest, ReadAndWriteFailuresRaiseTheSettingsFileError)
{
    // A folder with the settings file's name makes both reading and writing fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Folder.Ini"));
    IniFile folder(path("Folder.Ini"));
    EXPECT_THROW(folder.ReadString("Detail", "Company", ""), IniFileError);
    EXPECT_THROW(folder.WriteString("Detail", "Company", "x"), IniFileError);

    IniFile noFolder(path("Missing/Quillora.Ini"));
    // A missing parent folder reads like a missing file, while a write throws and creates no
    // folder.
    EXPECT_EQ(noFolder.ReadString("Detail", "Company", "d"), "d");
    EXPECT_THROW(noFolder.WriteString("Detail", "Company", "x"), IniFileError);
    EXPECT_FALSE(QFile::exists(path("Missing")));

    put("not a folder", "Plain");
    IniFile underFile(path("Plain/Quillora.Ini"));
    EXPECT_THROW(underFile.WriteInteger("Detail", "Size", 1), IniFileError);
    // A write under a plain file fails and leaves that file's bytes alone.
    EXPECT_EQ(bytesOf("Plain"), QByteArray("not a folder"));
}

TEST_F(IniFileTest, AnObjectReadsItsFileOnceForAllItsReadsAndWrites)
{
    put("[Detail]\r\nPeriod=3\r\n");
    // FileReads is a running total for the process, so only differences are compared.
    const int before = IniFile::FileReads();
    IniFile ini(path());
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ini.ReadString("Detail", "Period", ""), "3");
    ini.WriteString("Detail", "Company", "Tarnwick");
    EXPECT_TRUE(ini.ValueExists("Detail", "Company"));
    EXPECT_EQ(IniFile::FileReads() - before, 1);

    put("[Detail]\r\nPeriod=6\r\n"); // another program writes meanwhile
    // The object keeps the content it read, so another program's change is seen only by a new
    // object.
    EXPECT_EQ(ini.ReadString("Detail", "Period", ""), "3");
    EXPECT_EQ(IniFile(path()).ReadString("Detail", "Period", ""), "6");

    ASSERT_TRUE(QDir(dir.path()).mkdir("Folder.Ini"));
    const int beforeFailure = IniFile::FileReads();
    IniFile folder(path("Folder.Ini"));
    EXPECT_THROW(folder.ReadString("Detail", "Company", ""), IniFileError);
    EXPECT_THROW(folder.ReadInteger("Font", "CompanySize", 10), IniFileError);
    // Two failing reads cost one file read: the failure is kept and raised again without trying
    // the file a second time.
    EXPECT_EQ(IniFile::FileReads() - beforeFailure, 1);
}

TEST_F(IniFileTest, AFailedWriteLeavesTheOldFileWhole)
{
    const QByteArray old = "[Detail]\r\nCompany=Tarnwick\r\nPeriod=3\r\n";
    put(old);
    IniFile ini(path());
    {
        // Four bytes over the old size lets the old content fit but not the longer rewrite, so the
        // write fails with the system's reason in the message.
        const FileSizeLimit limit(old.size() + 4);
        try {
            ini.WriteString("Detail", "Company", "A much longer company name than before");
            ADD_FAILURE() << "the write did not fail";
        } catch (const IniFileError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Cannot write the settings file %1: File too large").arg(path()));
        }
    }
    EXPECT_EQ(bytesOf(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Quillora.Ini"});
    // Once the limit is lifted the same object writes again, so a failed write leaves it usable.
    ini.WriteString("Detail", "Period", "6");
    EXPECT_EQ(ini.ReadString("Detail", "Period", ""), "6");
}

} // namespace
