#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <memory>

#include "common/FontStyle.h"
#include "common/FormatSettings.h"
#include "platform/store/IniFile.h"
#include "shell/OfficePage.h"
#include "shell/RecordedTargets.h"
#include "shell/SettingsTargets.h"
#include "shell/settings/EditFont.h"
#include "shell/settings/IniSettings.h"
#include "shell/settings/ProgramSettings.h"
#include "support/TestServices.h"

namespace {

class IniSettingsTest : public ::testing::Test, protected RecordedTargets {
protected:
    ~IniSettingsTest() override { FormatSettings::restoreDefaults(); }

    QString iniPath() const { return services.paths.dataFolder + "Quillora.Ini"; }
    void load()
    {
        IniFile file(iniPath());
        store.LoadIniSettings(file);
        store.LoadFontSettings(file);
    }

    TestServices services;
    ProgramSettings settings;
    OfficePage office{settings, *services.dialogs};
    IniFile ini{iniPath()};
    IniSettings store{settings,          office,          targets,
                      *services.dialogs, *services.clock, services.paths.programFolder};
};

TEST_F(IniSettingsTest, FirstRunShowsTheDefaults)
{
    load();

    EXPECT_EQ(apply.text(), "10");
    EXPECT_EQ(applyInc.text(), "10");
    EXPECT_EQ(office.Co->text(), "Your Company");
    EXPECT_EQ(office.ABN->text(), "");
    const QStringList expense = {"100%", "80%", "60%", "40%", "20%", "20%", "Tax Free"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(labF[i].text(), expense[i]) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(expendTitles.value(16 + i), expense[i]) << i;
    EXPECT_EQ(expendTitles.value(22), "Tax Free");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(spare[i].text(), "");
        EXPECT_EQ(incomeTitles.value(18 + i, "unset"), "");
    }
    EXPECT_EQ(spare[4].text(), "Tax Free");
    EXPECT_EQ(incomeTitles.value(22), "Tax Free");
    EXPECT_EQ(namesTitles.value(31), "Alpha");
    EXPECT_EQ(namesTitles.value(32), "Number");
    EXPECT_EQ(namesTitles.value(33), "Money");
    for (QLabel* l : {&expTax, &incTax})
        EXPECT_EQ(l->text(), "VatStr");
    EXPECT_EQ(expendTitles.value(12), "VatStr");
    EXPECT_EQ(incomeTitles.value(15), "VatStr");
    EXPECT_EQ(namesTitles.value(36), "VatStr");
    EXPECT_EQ(settings.PeriodMonths, "3");
    EXPECT_EQ(settings.FiscalYr, "Cal");
    EXPECT_EQ(settings.PrintAllowStr, "Yes");
    EXPECT_EQ(settings.DateFormat, "dd/mm/yyyy");
    EXPECT_EQ(settings.StartDateStr, "14/12/2026");
    EXPECT_EQ(settings.TempDate1Str, "14/12/2026");
    EXPECT_EQ(settings.IncDateStr, "14/12/2026");
    EXPECT_EQ(settings.IIntStr, "1");
    EXPECT_EQ(settings.IInt, 1);
    EXPECT_EQ(settings.ClientPictureFolder, services.paths.programFolder + "NamesPix/");
    EXPECT_EQ(settings.TaxationPercentages.value("Expense%2"), "80");
    EXPECT_EQ(settings.TaxationPercentages.value("Expense%Other"), "50");
    EXPECT_EQ(settings.TaxationPercentages.value("Income%5"), "0");
    EXPECT_EQ(settings.TaxationPercentages.size(), 17);

    EXPECT_EQ(office.Co->font().family(), "Arial");
    EXPECT_EQ(office.Co->font().pointSize(), 10);
    EXPECT_FALSE(office.Co->font().bold());
    EXPECT_EQ(EditFont::ColourText(office.Co), "clBlue");
    EXPECT_EQ(EditFont::ColourText(office.Email), "clBlack");
    EXPECT_TRUE(services.scripted().shown().isEmpty());
}

TEST_F(IniSettingsTest, StoredKeysTakeTheirPlaces)
{
    ini.WriteString("Detail", "ApplyRate", "");  // present but empty: not the default
    ini.WriteString("Detail", "E5", "Half");     // E6 missing takes E5's text
    ini.WriteString("Detail", "E7", "Anything"); // the grid still says Tax Free
    ini.WriteString("Detail", "Vat", "GST");     // the key written by another spelling
    ini.WriteString("Detail", "SIntStr", "12");
    ini.WriteString("Detail", "ABN", "51 824 753 556");
    ini.WriteInteger("Font", "CompanyFontStyle", fsItalic);
    ini.WriteString("Font", "OthersColor", "$000000FF");
    load();

    EXPECT_EQ(apply.text(), "");
    EXPECT_EQ(settings.ApplyRate, "");
    EXPECT_EQ(labF[5].text(), "Half");
    EXPECT_EQ(expendTitles.value(21), "Half");
    EXPECT_EQ(settings.E7, "Anything");
    EXPECT_EQ(labF[6].text(), "Anything");
    EXPECT_EQ(expendTitles.value(22), "Tax Free");
    EXPECT_EQ(settings.TaxLabel, "GST");
    EXPECT_EQ(namesTitles.value(36), "GST");
    EXPECT_EQ(settings.SInt, 12);
    EXPECT_EQ(office.ABN->text(), "51 824 753 556");
    EXPECT_TRUE(office.Co->font().italic());
    EXPECT_FALSE(office.Co->font().bold());
    EXPECT_EQ(EditFont::ColourText(office.Addr3), "clRed");
}

TEST_F(IniSettingsTest, TheStoredDateOrderComesBeforeTodaysTexts)
{
    ini.WriteString("Detail", "DateFormat", "mm/dd/yyyy");
    load();
    EXPECT_EQ(FormatSettings::shortDateFormat(), "mm/dd/yyyy");
    EXPECT_EQ(settings.StartDateStr, "12/14/2026");
    EXPECT_EQ(settings.ExpDateStr, "12/14/2026");

    ini.WriteString("Detail", "DateFormat", "yyyy-mm-dd");
    load();
    EXPECT_EQ(FormatSettings::shortDateFormat(), "dd/mm/yyyy");
    EXPECT_EQ(settings.DateFormat, "dd/mm/yyyy"); // what the close writes back
}

TEST_F(IniSettingsTest, AnUnreadableFileShowsTheLoadMessage)
{
    ASSERT_TRUE(QDir().mkpath(iniPath())); // a folder cannot be read as a file
    services.scripted().expectError("Exception : Failed to load from IniFile.");
    office.Co->setFont(QFont("Courier", 20));
    store.LoadIniSettings(ini);
    EXPECT_NO_THROW(store.LoadFontSettings(ini)); // reported once, by the "Detail" read
    EXPECT_EQ(apply.text(), "");
    EXPECT_EQ(settings.Company, "");
    EXPECT_EQ(office.Co->font().family(), "Arial");
    EXPECT_EQ(office.Co->font().pointSize(), 10);
    EXPECT_EQ(EditFont::ColourText(office.CoDet), "clBlack");
    EXPECT_TRUE(store.UnreadableFontKeys().isEmpty());
    services.scripted().verifyAllConsumed();
}

TEST_F(IniSettingsTest, SaveWritesTheMainWindowsKeysAndBothFonts)
{
    load();
    apply.setText("12.5");
    office.Co->setText("Corvane Software");
    office.ABN->setText("51 824");
    settings.IIntStr = "";
    settings.StartDateStr = "";
    QFont bold = office.CoDet->font();
    bold.setBold(true);
    bold.setPointSize(12);
    office.CoDet->setFont(bold);

    store.SaveFontSettings(ini);
    store.SaveIniSettings(ini, QDate(2026, 3, 1), QDate());

    EXPECT_EQ(ini.ReadString("Detail", "ApplyRate", "?"), "12.5");
    EXPECT_EQ(settings.ApplyRate, "12.5");
    EXPECT_EQ(ini.ReadString("Detail", "Company", "?"), "Corvane Software");
    EXPECT_EQ(ini.ReadString("Detail", "ABN", "?"), "51 824");
    EXPECT_EQ(ini.ReadString("Detail", "IIntStr", "?"), "1");
    EXPECT_EQ(ini.ReadString("Detail", "StartDateStr", "?"), "");
    EXPECT_EQ(settings.StartDateStr, "14/12/2026");
    EXPECT_EQ(ini.ReadString("Detail", "TempDate1Str", "?"), "01/03/2026");
    EXPECT_EQ(ini.ReadString("Detail", "TempDate2Str", "?"), "30/12/1899");
    EXPECT_EQ(ini.ReadString("Detail", "DateFormat", "?"), "dd/mm/yyyy");
    EXPECT_EQ(ini.ReadString("Detail", "ClientPictureFolder", "?"),
              services.paths.programFolder + "NamesPix/");
    // Keys of the configuration window are not the close's to write.
    EXPECT_FALSE(ini.ValueExists("Detail", "E1"));
    EXPECT_FALSE(ini.ValueExists("Detail", "VAT"));
    EXPECT_EQ(ini.ReadString("Font", "CompanyFont", "?"), "Arial");
    EXPECT_EQ(ini.ReadInteger("Font", "OthersSize", 0), 12);
    EXPECT_EQ(ini.ReadInteger("Font", "OthersFontStyle", 0), fsBold);
    EXPECT_EQ(ini.ReadString("Font", "OthersColor", "?"), "clBlack");
}

} // namespace
