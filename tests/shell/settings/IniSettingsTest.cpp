/*
 * Tests how IniSettings reads and writes the settings file in the data folder. Loading first fills
 * ProgramSettings from the "Detail" section, using today's date from the fixed clock and defaults
 * for missing keys, and then reads the fonts from the "Font" section. A file that cannot be read
 * shows one load message. Saving is split by writer: the close, the configuration window and the
 * taxation breakdown each write only their own keys, in a fixed order. The date format read from
 * the file also sets the global short date format.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "common/ColorText.h"
#include "common/FontStyle.h"
#include "common/FormatSettings.h"
#include "platform/store/IniFile.h"
#include "shell/settings/IniSettings.h"
#include "shell/settings/ProgramSettings.h"
#include "support/TestServices.h"

namespace {

class IniSettingsTest : public ::testing::Test {
protected:
    // Loading changes the process-wide date format, so each test puts back the default for the
    // tests that follow.
    ~IniSettingsTest() override { FormatSettings::restoreDefaults(); }

    QString iniPath() const { return services.paths.dataFolder + "Quillora.Ini"; }
    // Reads both sections from one IniFile opened on the path, and returns only the result of the
    // "Detail" read.
    bool load()
    {
        IniFile file(iniPath());
        const bool read = store.LoadIniSettings(file);
        store.LoadFontSettings(file);
        return read;
    }

    // The keys of section "Detail" in the order the file holds them.
    QStringList detailKeys() const
    {
        QFile file(iniPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList keys;
        // The file is read as Latin-1 with CRLF line ends; section headers are skipped, and each
        // key is the text before its '='.
        for (const QString& line : QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts))
            if (!line.startsWith('['))
                keys << line.left(line.indexOf('='));
        return keys;
    }

    TestServices services;
    ProgramSettings settings;
    // Tests write stored keys through this object; load opens its own IniFile on the same path to
    // read them.
    IniFile ini{iniPath()};
    IniSettings store{settings, *services.dialogs, *services.clock, ProgramFiles(services.paths)};
};

TEST_F(IniSettingsTest, FirstRunReadsTheDefaults)
{
    settings.I1 = "held";
    EXPECT_TRUE(load());

    EXPECT_EQ(settings.ApplyRate, "10");
    EXPECT_EQ(settings.Company, "Your Company");
    EXPECT_EQ(settings.ABN, "");
    const QStringList expense = {"100%", "80%", "60%", "40%", "20%", "20%", "Tax Free"};
    EXPECT_EQ((QStringList{settings.E1, settings.E2, settings.E3, settings.E4, settings.E5, settings.E6,
                           settings.E7}),
              expense);
    // A missing income caption keeps what the run held.
    EXPECT_EQ((QStringList{settings.I1, settings.I2, settings.I5}), (QStringList{"held", "", "Tax Free"}));
    EXPECT_EQ(settings.AlphaCaption, "Alpha");
    EXPECT_EQ(settings.NumberCaption, "Number");
    EXPECT_EQ(settings.MoneyCaption, "Money");
    EXPECT_EQ(settings.TaxLabel, "VatStr");
    EXPECT_EQ(settings.PeriodMonths, "3");
    EXPECT_EQ(settings.FiscalYr, "Cal");
    EXPECT_EQ(settings.PrintAllowStr, "Yes");
    EXPECT_EQ(settings.DateFormat, "dd/mm/yyyy");
    // The date texts take today's date from the fixed clock, in the default day-first order.
    EXPECT_EQ(settings.StartDateStr, "14/12/2026");
    EXPECT_EQ(settings.TempDate1Str, "14/12/2026");
    EXPECT_EQ(settings.IncDateStr, "14/12/2026");
    EXPECT_EQ(settings.IIntStr, "1");
    // IIntStr is also parsed into the integer IInt.
    EXPECT_EQ(settings.IInt, 1);
    EXPECT_EQ(settings.ClientPictureFolder, services.paths.programFolder + "NamesPix/");
    EXPECT_EQ(settings.TaxationPercentages.value("Expense%2"), "80");
    EXPECT_EQ(settings.TaxationPercentages.value("Expense%Other"), "50");
    EXPECT_EQ(settings.TaxationPercentages.value("Income%5"), "0");
    // The 17 entries are ten expense and seven income keys, matching the taxation writer's key
    // list below.
    EXPECT_EQ(settings.TaxationPercentages.size(), 17);

    EXPECT_EQ(settings.CompanyFont.name, "Arial");
    EXPECT_EQ(settings.CompanyFont.size, 10);
    EXPECT_EQ(settings.CompanyFont.style, 0);
    EXPECT_EQ(QColorText(settings.CompanyFont.colour), "clBlue");
    EXPECT_EQ(QColorText(settings.OthersFont.colour), "clBlack");
    EXPECT_TRUE(services.scripted().shown().isEmpty());
}

TEST_F(IniSettingsTest, StoredKeysTakeTheirPlaces)
{
    ini.WriteString("Detail", "ApplyRate", "");  // present but empty: not the default
    ini.WriteString("Detail", "E5", "Half");     // E6 missing takes E5's text
    ini.WriteString("Detail", "E7", "Anything"); // kept; the grid still says Tax Free
    ini.WriteString("Detail", "VAT", "GST");     // the key the window writes, by another spelling
    ini.WriteString("Detail", "SIntStr", "12");
    ini.WriteString("Detail", "ABN", "51 824 753 556");
    ini.WriteString("Detail", "Expense%Phone", "70");
    ini.WriteString("Detail", "Income%Salary", "");
    ini.WriteInteger("Font", "CompanyFontStyle", fsItalic);
    ini.WriteString("Font", "OthersColor", "$000000FF");
    load();

    EXPECT_EQ(settings.ApplyRate, "");
    EXPECT_EQ(settings.E6, "Half");
    EXPECT_EQ(settings.E7, "Anything");
    EXPECT_EQ(settings.TaxLabel, "GST");
    // SIntStr is parsed into the integer SInt.
    EXPECT_EQ(settings.SInt, 12);
    EXPECT_EQ(settings.ABN, "51 824 753 556");
    EXPECT_EQ(settings.TaxationPercentages.value("Expense%Phone"), "70");
    // The "?" fallback shows that the key is present with an empty value, not missing.
    EXPECT_EQ(settings.TaxationPercentages.value("Income%Salary", "?"), "");
    // A percentage absent from the file keeps its default.
    EXPECT_EQ(settings.TaxationPercentages.value("Expense%Other"), "50");
    EXPECT_EQ(settings.CompanyFont.style, fsItalic);
    // The stored hex colour text is read back as the named colour clRed.
    EXPECT_EQ(QColorText(settings.OthersFont.colour), "clRed");
}

TEST_F(IniSettingsTest, TheStoredDateOrderComesBeforeTodaysTexts)
{
    ini.WriteString("Detail", "DateFormat", "mm/dd/yyyy");
    load();
    // The month-first order is set before today's date texts are formed, so they come out month
    // first too.
    EXPECT_EQ(FormatSettings::shortDateFormat(), "mm/dd/yyyy");
    EXPECT_EQ(settings.StartDateStr, "12/14/2026");
    EXPECT_EQ(settings.ExpDateStr, "12/14/2026");

    ini.WriteString("Detail", "DateFormat", "yyyy-mm-dd");
    load();
    // A format outside the accepted ones is replaced by the day-first default, both globally and
    // in the setting, so the close writes the default back.
    EXPECT_EQ(FormatSettings::shortDateFormat(), "dd/mm/yyyy");
    EXPECT_EQ(settings.DateFormat, "dd/mm/yyyy"); // what the close writes back
}

TEST_F(IniSettingsTest, AnUnreadableFileShowsTheLoadMessageAndLeavesTheSettings)
{
    ASSERT_TRUE(QDir().mkpath(iniPath())); // a folder cannot be read as a file
    services.scripted().expectError("Exception : Failed to load from IniFile.");
    settings.CompanyFont = {"Courier", 20, Qt::red, 0};
    EXPECT_FALSE(store.LoadIniSettings(ini));
    EXPECT_NO_THROW(store.LoadFontSettings(ini)); // reported once, by the "Detail" read
    EXPECT_EQ(settings.ApplyRate, "");
    EXPECT_EQ(settings.Company, "");
    // The text settings keep their empty starting values instead of first-run defaults, while the
    // fonts are reset to Arial 10 over the Courier font set above.
    EXPECT_EQ(settings.CompanyFont.name, "Arial");
    EXPECT_EQ(settings.CompanyFont.size, 10);
    EXPECT_EQ(QColorText(settings.OthersFont.colour), "clBlack");
    // A failed read of the whole file leaves no font keys marked unreadable.
    EXPECT_TRUE(store.UnreadableFontKeys().isEmpty());
    services.scripted().verifyAllConsumed();
}

TEST_F(IniSettingsTest, SaveWritesTheCloseKeysAndBothFonts)
{
    load();
    settings.ApplyRate = "12.5";
    settings.Company = "Corvane Software";
    settings.ABN = "51 824";
    settings.IIntStr = "";
    settings.StartDateStr = "";
    settings.OthersFont = {"Arial", 12, Qt::black, fsBold};

    store.SaveFontSettings(ini);
    // TempDate1Str takes the first date given; the second, a null QDate, is written as a fixed day
    // rather than as empty text.
    store.SaveIniSettings(ini, QDate(2026, 3, 1), QDate());

    EXPECT_EQ(ini.ReadString("Detail", "ApplyRate", "?"), "12.5");
    EXPECT_EQ(ini.ReadString("Detail", "Company", "?"), "Corvane Software");
    EXPECT_EQ(ini.ReadString("Detail", "ABN", "?"), "51 824");
    // An emptied IIntStr is written as 1, unlike StartDateStr, which is written empty.
    EXPECT_EQ(ini.ReadString("Detail", "IIntStr", "?"), "1");
    EXPECT_EQ(ini.ReadString("Detail", "StartDateStr", "?"), "");
    // Although StartDateStr is stored empty, the run's setting is refilled with today's date by
    // the save.
    EXPECT_EQ(settings.StartDateStr, "14/12/2026");
    EXPECT_EQ(ini.ReadString("Detail", "TempDate1Str", "?"), "01/03/2026");
    EXPECT_EQ(ini.ReadString("Detail", "TempDate2Str", "?"), "30/12/1899");
    EXPECT_EQ(ini.ReadString("Detail", "DateFormat", "?"), "dd/mm/yyyy");
    EXPECT_EQ(ini.ReadString("Detail", "ClientPictureFolder", "?"),
              services.paths.programFolder + "NamesPix/");
    // Keys of the configuration window and the taxation breakdown are not the close's to write.
    EXPECT_FALSE(ini.ValueExists("Detail", "E1"));
    EXPECT_FALSE(ini.ValueExists("Detail", "VAT"));
    EXPECT_FALSE(ini.ValueExists("Detail", "Expense%1"));
    EXPECT_EQ(ini.ReadString("Font", "CompanyFont", "?"), "Arial");
    EXPECT_EQ(ini.ReadInteger("Font", "OthersSize", 0), 12);
    EXPECT_EQ(ini.ReadInteger("Font", "OthersFontStyle", 0), fsBold);
    // The colour is written as its name, not as hex text.
    EXPECT_EQ(ini.ReadString("Font", "OthersColor", "?"), "clBlack");
}

TEST_F(IniSettingsTest, EachWriterSavesItsOwnKeysInItsOrder)
{
    load();
    const struct {
        SettingKey::Writer writer;
        QStringList keys;
    } cases[] = {
        {SettingKey::AtEnd, {"ABN",           "ApplyRate",    "BAmtStr",    "BRateStr",
                             "BTermStr",      "StartDateStr", "IAmtStr",    "IRateStr",
                             "ITermStr",      "IIntStr",      "RRateStr",   "RTermStr",
                             "RPMTStr",       "RIntStr",      "SFVStr",     "SRateStr",
                             "STermStr",      "SIntStr",      "Company",    "DateFormat",
                             "Estr",          "Ehint",        "Finda",      "FindStr",
                             "PrintAllowStr", "Replaca",      "ReplaceStr", "TempDate1Str",
                             "TempDate2Str",  "ExpDateStr",   "IncDateStr", "ClientPictureFolder"}},
        {SettingKey::ByConfiguration,
         {"DateFormat", "E1", "E2", "E3", "E4", "E5", "E6", "E7", "FiscalYr", "I1", "I2", "I3", "I4", "I5",
          "Period", "Vat", "Alpha", "Number", "Money"}},
        {SettingKey::ByTaxation,
         {"Expense%1", "Expense%2", "Expense%3", "Expense%4", "Expense%5", "Expense%6", "Expense%7",
          "Expense%Office", "Expense%Other", "Expense%Phone", "Income%1", "Income%2", "Income%3", "Income%4",
          "Income%5", "Income%Interest", "Income%Salary"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        // Each writer is checked on a fresh file, so the keys listed come only from that one Save
        // call.
        ASSERT_TRUE(!QFile::exists(iniPath()) || QFile::remove(iniPath()));
        IniFile file(iniPath());
        store.Save(file, c.writer);
        // The comparison covers key order as well as membership.
        EXPECT_EQ(detailKeys(), c.keys);
    }
    // A percentage the run holds none of is written as its default.
    settings.TaxationPercentages.remove("Expense%Other");
    IniFile file(iniPath());
    store.Save(file, SettingKey::ByTaxation);
    // With the entry gone from the run, the taxation writer falls back to the default 50 rather
    // than skipping the key.
    EXPECT_EQ(file.ReadString("Detail", "Expense%Other", "?"), "50");
}

} // namespace
