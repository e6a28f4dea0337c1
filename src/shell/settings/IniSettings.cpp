#include "shell/settings/IniSettings.h"

#include <QLabel>
#include <QLineEdit>

#include "common/DateTimeText.h"
#include "common/Dialogs.h"
#include "common/FontStyle.h"
#include "common/FormatSettings.h"
#include "common/NumberText.h"
#include "common/TimeSource.h"
#include "platform/store/IniFile.h"
#include "shell/OfficePage.h"
#include "shell/SettingsTargets.h"
#include "shell/settings/EditFont.h"
#include "shell/settings/ProgramSettings.h"
#include "shell/settings/SettingsRepair.h"

const QString IniSettings::Detail = QStringLiteral("Detail");
const QString IniSettings::Font = QStringLiteral("Font");

namespace {

const QString kTaxFree = QStringLiteral("Tax Free");

void SetText(QLineEdit* edit, const QString& text)
{
    if (edit)
        edit->setText(text);
}

// IIntStr, RIntStr and SIntStr: an empty text stands for 1. A text that is
// no whole number (a hand-edited file) counts as 1 too.
void WholeNumber(QString& text, int& number)
{
    if (text.isEmpty())
        text = QStringLiteral("1");
    if (!TryStrToInt(text, number))
        number = 1;
}

} // namespace

const QList<QPair<QString, QString>>& IniSettings::PercentageKeys()
{
    static const QList<QPair<QString, QString>> keys = {
        {"Expense%1", "100"},     {"Expense%2", "80"},     {"Expense%3", "60"}, {"Expense%4", "40"},
        {"Expense%5", "20"},      {"Expense%6", "100"},    {"Expense%7", "0"},  {"Expense%Office", "100"},
        {"Expense%Other", "50"},  {"Expense%Phone", "80"}, {"Income%1", "100"}, {"Income%2", "100"},
        {"Income%3", "100"},      {"Income%4", "100"},     {"Income%5", "0"},   {"Income%Interest", "100"},
        {"Income%Salary", "100"},
    };
    return keys;
}

IniSettings::IniSettings(ProgramSettings& settings, OfficePage& office, SettingsTargets& targets,
                         Dialogs& dialogs, const TimeSource& clock, QString programFolder)
    : s_(settings), office_(office), targets_(targets), dialogs_(dialogs), clock_(clock),
      programFolder_(std::move(programFolder))
{
}

void IniSettings::ApplyDateFormat(QString& dateFormat)
{
    if (dateFormat != QLatin1String("mm/dd/yyyy"))
        dateFormat = QStringLiteral("dd/mm/yyyy");
    FormatSettings::setShortDateFormat(dateFormat);
}

void IniSettings::LoadIniSettings(const IniFile& ini)
{
    try {
        readDetail(ini);
    } catch (const IniFileError&) {
        dialogs_.MessageDlg(QStringLiteral("Exception : Failed to load from IniFile."), MsgType::Error, mbOK);
    }
}

void IniSettings::readDetail(const IniFile& ini)
{
    auto read = [&](const char* key, const QString& defaultValue) {
        return ini.ReadString(Detail, QString::fromLatin1(key), defaultValue);
    };
    // The user's date order first, so that today's date texts below are
    // written in it.
    s_.DateFormat = read("DateFormat", "dd/mm/yyyy");
    ApplyDateFormat(s_.DateFormat);
    const QString today = DateToStr(clock_.today());

    s_.ApplyRate = read("ApplyRate", "10");
    SetText(targets_.Apply, s_.ApplyRate);
    SetText(targets_.ApplyInc, s_.ApplyRate);
    s_.BAmtStr = read("BAmtStr", "");
    s_.BRateStr = read("BRateStr", "");
    s_.BTermStr = read("BTermStr", "");
    s_.StartDateStr = read("StartDateStr", "");
    if (s_.StartDateStr.isEmpty())
        s_.StartDateStr = today;
    s_.IAmtStr = read("IAmtStr", "");
    s_.IRateStr = read("IRateStr", "");
    s_.ITermStr = read("ITermStr", "");
    s_.IIntStr = read("IIntStr", "");
    WholeNumber(s_.IIntStr, s_.IInt);
    s_.RRateStr = read("RRateStr", "");
    s_.RTermStr = read("RTermStr", "");
    s_.RPMTStr = read("RPMTStr", "");
    s_.RIntStr = read("RIntStr", "");
    WholeNumber(s_.RIntStr, s_.RInt);
    s_.SFVStr = read("SFVStr", "");
    s_.SRateStr = read("SRateStr", "");
    s_.STermStr = read("STermStr", "");
    s_.SIntStr = read("SIntStr", "");
    WholeNumber(s_.SIntStr, s_.SInt);
    s_.Company = read("Company", "Your Company");
    office_.Co->setText(s_.Company);
    office_.ABN->setText(read("ABN", ""));

    s_.E1 = read("E1", "100%");
    s_.E2 = read("E2", "80%");
    s_.E3 = read("E3", "60%");
    s_.E4 = read("E4", "40%");
    s_.E5 = read("E5", "20%");
    s_.E6 = read("E6", s_.E5);
    s_.E7 = read("E7", kTaxFree);
    const QString expense[] = {s_.E1, s_.E2, s_.E3, s_.E4, s_.E5, s_.E6};
    for (int i = 0; i < 6; ++i)
        targets_.ExpenseCaption(i, expense[i]);
    SettingsTargets::SetCaption(targets_.LabF[6], s_.E7);
    SettingsTargets::SetTitle(targets_.ExpendGridTitle, 22, kTaxFree);

    s_.I1 = read("I1", s_.I1);
    s_.I2 = read("I2", s_.I2);
    s_.I3 = read("I3", s_.I3);
    s_.I4 = read("I4", s_.I4);
    s_.I5 = read("I5", kTaxFree);
    const QString income[] = {s_.I1, s_.I2, s_.I3, s_.I4};
    for (int i = 0; i < 4; ++i)
        targets_.IncomeCaption(i, income[i]);
    SettingsTargets::SetCaption(targets_.Spare[4], s_.I5);
    SettingsTargets::SetTitle(targets_.IncomeGridTitle, 22, kTaxFree);

    s_.AlphaCaption = read("Alpha", "Alpha");
    s_.NumberCaption = read("Number", "Number");
    s_.MoneyCaption = read("Money", "Money");
    targets_.ClientCaptions(s_.AlphaCaption, s_.NumberCaption, s_.MoneyCaption);

    s_.TaxLabel = read("VAT", "VatStr");
    targets_.TaxWord(s_.TaxLabel);

    s_.FiscalYr = read("FiscalYr", "Cal");
    s_.PeriodMonths = read("Period", "3");
    s_.PrintAllowStr = read("PrintAllowStr", "Yes");
    s_.Estr = read("Estr", s_.Estr);
    s_.Ehint = read("Ehint", s_.Ehint);
    s_.Finda = read("Finda", s_.Finda);
    s_.Replaca = read("Replaca", s_.Replaca);
    s_.FindStr = read("FindStr", "");
    s_.ReplaceStr = read("ReplaceStr", "");
    s_.TempDate1Str = read("TempDate1Str", today);
    s_.TempDate2Str = read("TempDate2Str", today);
    s_.ExpDateStr = read("ExpDateStr", today);
    s_.IncDateStr = read("IncDateStr", today);
    s_.ClientPictureFolder = read("ClientPictureFolder", programFolder_ + "NamesPix/");
    for (const auto& [key, defaultValue] : PercentageKeys())
        s_.TaxationPercentages[key] = ini.ReadString(Detail, key, defaultValue);
}

void IniSettings::LoadFontSettings(const IniFile& ini)
{
    unreadableFontKeys_.clear();
    try {
        readFonts([&ini](const char* key, const QString& defaultText) {
            return ini.ReadString(Font, QString::fromLatin1(key), defaultText);
        });
    } catch (const IniFileError&) {
        // The file object reads its file once, so LoadIniSettings has already
        // said that it cannot be read; the start goes on with default fonts.
        readFonts([](const char*, const QString& defaultText) { return defaultText; });
    }
}

void IniSettings::readFonts(const FontKeyReader& read)
{
    // A text that does not convert takes the key's default and is named in
    // the start-up message.
    auto checked = [&](const char* key, const QString& defaultText, bool (*readable)(const QString&)) {
        const QString text = read(key, defaultText);
        if (readable(text))
            return text;
        unreadableFontKeys_ << QString::fromLatin1(key);
        return defaultText;
    };
    auto number = [&](const char* key, int defaultValue, bool (*readable)(const QString&)) {
        return StrToInt(checked(key, QString::number(defaultValue), readable));
    };
    auto colour = [&](const char* key, const QString& defaultText) {
        return EditFont::ColourOf(checked(key, defaultText, SettingsRepair::ColourReadable), defaultText);
    };

    // The company style starts bold and the stored bits then decide.
    const QString company = read("CompanyFont", "Arial");
    const int companySize = number("CompanySize", 10, SettingsRepair::SizeReadable);
    const QColor companyColour = colour("CompanyColor", "clBlue");
    const int companyStyle = number("CompanyFontStyle", 0, SettingsRepair::StyleReadable);
    EditFont::Apply(office_.Co, company, companySize, companyColour, companyStyle);

    const QString others = read("OthersFont", "Arial");
    const int othersSize = number("OthersSize", 10, SettingsRepair::SizeReadable);
    const QColor othersColour = colour("OthersColor", "clBlack");
    const int othersStyle = number("OthersFontStyle", 0, SettingsRepair::StyleReadable);
    for (QLineEdit* edit : office_.OtherEdits())
        EditFont::Apply(edit, others, othersSize, othersColour, othersStyle);
}

void IniSettings::SaveFontSettings(IniFile& ini)
{
    const QFont company = office_.Co->font();
    ini.WriteString(Font, "CompanyFont", company.family());
    ini.WriteInteger(Font, "CompanySize", company.pointSize());
    ini.WriteString(Font, "CompanyColor", EditFont::ColourText(office_.Co));
    ini.WriteInteger(Font, "CompanyFontStyle", FontStyleBits(company));

    const QFont others = office_.CoDet->font();
    ini.WriteString(Font, "OthersFont", others.family());
    ini.WriteInteger(Font, "OthersSize", others.pointSize());
    ini.WriteString(Font, "OthersColor", EditFont::ColourText(office_.CoDet));
    ini.WriteInteger(Font, "OthersFontStyle", FontStyleBits(others));
}

void IniSettings::SaveIniSettings(IniFile& ini, const QDate& tempDate1, const QDate& tempDate2)
{
    auto write = [&](const char* key, const QString& value) {
        ini.WriteString(Detail, QString::fromLatin1(key), value);
    };
    write("ABN", office_.ABN->text());
    if (targets_.Apply)
        s_.ApplyRate = targets_.Apply->text();
    write("ApplyRate", s_.ApplyRate);
    write("BAmtStr", s_.BAmtStr);
    write("BRateStr", s_.BRateStr);
    write("BTermStr", s_.BTermStr);
    write("StartDateStr", s_.StartDateStr);
    if (s_.StartDateStr.isEmpty())
        s_.StartDateStr = DateToStr(clock_.today());
    write("IAmtStr", s_.IAmtStr);
    write("IRateStr", s_.IRateStr);
    write("ITermStr", s_.ITermStr);
    WholeNumber(s_.IIntStr, s_.IInt);
    write("IIntStr", s_.IIntStr);
    write("RRateStr", s_.RRateStr);
    write("RTermStr", s_.RTermStr);
    write("RPMTStr", s_.RPMTStr);
    WholeNumber(s_.RIntStr, s_.RInt);
    write("RIntStr", s_.RIntStr);
    write("SFVStr", s_.SFVStr);
    write("SRateStr", s_.SRateStr);
    write("STermStr", s_.STermStr);
    WholeNumber(s_.SIntStr, s_.SInt);
    write("SIntStr", s_.SIntStr);
    s_.Company = office_.Co->text();
    write("Company", s_.Company);
    write("DateFormat", s_.DateFormat);
    write("Estr", s_.Estr);
    write("Ehint", s_.Ehint);
    write("Finda", s_.Finda);
    write("FindStr", s_.FindStr);
    write("PrintAllowStr", s_.PrintAllowStr);
    write("Replaca", s_.Replaca);
    write("ReplaceStr", s_.ReplaceStr);
    write("TempDate1Str", DateToStr(tempDate1));
    write("TempDate2Str", DateToStr(tempDate2));
    write("ExpDateStr", s_.ExpDateStr);
    write("IncDateStr", s_.IncDateStr);
    write("ClientPictureFolder", s_.ClientPictureFolder);
}
