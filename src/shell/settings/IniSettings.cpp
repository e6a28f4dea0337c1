/*
 * Reads and writes the Detail and Font sections of the settings file into ProgramSettings. Detail
 * keys come from the SettingKeys table: each stored text is converted by the key's read, with a
 * default that may depend on today's date, and DateFormat is read and applied first so those dates
 * use it. Saving writes the keys that carry a given writer flag, with an override map for chosen
 * keys. Font values pass through a reader function, so an unreadable file can fall back to
 * defaults, and values that do not convert are listed in unreadableFontKeys_.
 */
#include "shell/settings/IniSettings.h"

#include "common/ColorText.h"
#include "common/DateTimeText.h"
#include "common/Dialogs.h"
#include "common/FormatSettings.h"
#include "common/NumberText.h"
#include "common/TimeSource.h"
#include "platform/store/IniFile.h"
#include "shell/settings/ProgramSettings.h"
#include "shell/settings/SettingKeys.h"
#include "shell/settings/SettingsRepair.h"

const QString IniSettings::Detail = QStringLiteral("Detail");
const QString IniSettings::Font = QStringLiteral("Font");

namespace {

using S = ProgramSettings;

// IIntStr, RIntStr and SIntStr: an empty text stands for 1. A text that is
// no whole number (a hand-edited file) counts as 1 too.
void WholeNumber(QString& text, int& number)
{
    // "" becomes text "1" and number 1; a text such as "x" is kept as written while the number
    // becomes 1.
    if (text.isEmpty())
        text = QStringLiteral("1");
    if (!TryStrToInt(text, number))
        number = 1;
}

// The whole number a calculator's interval text stands for, if the key holds one.
void WholeNumberOf(QString S::*member, ProgramSettings& s)
{
    // Compared by member pointer; every other key leaves the settings untouched.
    if (member == &S::IIntStr)
        WholeNumber(s.IIntStr, s.IInt);
    else if (member == &S::RIntStr)
        WholeNumber(s.RIntStr, s.RInt);
    else if (member == &S::SIntStr)
        WholeNumber(s.SIntStr, s.SInt);
}

} // namespace

const QList<QPair<QString, QString>>& IniSettings::PercentageKeys()
{
    // Built once, on the first call, from a default ProgramFiles rather than files_, since no
    // instance is at hand; holds the key name and text of each Detail key that the taxation writer
    // saves.
    static const QList<QPair<QString, QString>> keys = [] {
        QList<QPair<QString, QString>> percentages;
        for (const SettingKey& key : SettingKeys::Of(SettingKey::Store::Detail, ProgramFiles()))
            if (key.writers & SettingKey::ByTaxation)
                percentages.append({key.key, key.text});
        return percentages;
    }();
    return keys;
}

IniSettings::IniSettings(ProgramSettings& settings, Dialogs& dialogs, const TimeSource& clock,
                         ProgramFiles files)
    : s_(settings), dialogs_(dialogs), clock_(clock), files_(std::move(files))
{
}

void IniSettings::ApplyDateFormat(QString& dateFormat)
{
    // Every value other than exactly "mm/dd/yyyy", empty included, becomes "dd/mm/yyyy", and the
    // result is both kept in the setting and made the short date format.
    if (dateFormat != QLatin1String("mm/dd/yyyy"))
        dateFormat = QStringLiteral("dd/mm/yyyy");
    FormatSettings::setShortDateFormat(dateFormat);
}

bool IniSettings::LoadIniSettings(const IniFile& ini)
{
    // Only IniFileError is caught; any other exception from reading a key propagates to the caller
    // without the message.
    try {
        readDetail(ini);
        return true;
    } catch (const IniFileError&) {
        dialogs_.MessageDlg(QStringLiteral("Exception : Failed to load from IniFile."), MsgType::Error, mbOK);
    }
    return false;
}

void IniSettings::readDetail(const IniFile& ini)
{
    const std::vector<SettingKey> keys = SettingKeys::Of(SettingKey::Store::Detail, files_);
    // Each key's default text is computed from the current settings and today's text, then
    // converted by the key's read before it is stored.
    auto read = [&](const SettingKey& key, const QString& today) {
        key.in(s_) = key.read(ini.ReadString(Detail, key.key, SettingKeys::DefaultOf(key, s_, today)));
    };
    // The user's date order first, so that today's date texts below are
    // written in it.
    for (const SettingKey& key : keys)
        if (key.member == &S::DateFormat)
            read(key, QString());
    ApplyDateFormat(s_.DateFormat);
    // Formatted in the date order just applied.
    const QString today = DateToStr(clock_.today());

    for (const SettingKey& key : keys)
        if (key.member != &S::DateFormat) {
            read(key, today);
            // Each interval's number is derived right after its text is read.
            WholeNumberOf(key.member, s_);
        }
    // A start date stored empty becomes today for the run.
    if (s_.StartDateStr.isEmpty())
        s_.StartDateStr = today;
}

void IniSettings::LoadFontSettings(const IniFile& ini)
{
    // Cleared so that the list names only keys that failed in this load.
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
        // The text converted is either the stored one, when it passed the check, or the default's
        // digits.
        return StrToInt(checked(key, QString::number(defaultValue), readable));
    };
    auto colour = [&](const char* key, const QString& defaultText) {
        return QColorOf(checked(key, defaultText, SettingsRepair::ColourReadable), defaultText);
    };

    // The company style starts bold and the stored bits then decide.
    s_.CompanyFont.name = read("CompanyFont", "Arial");
    s_.CompanyFont.size = number("CompanySize", 10, SettingsRepair::SizeReadable);
    s_.CompanyFont.colour = colour("CompanyColor", "clBlue");
    s_.CompanyFont.style = number("CompanyFontStyle", 0, SettingsRepair::StyleReadable);

    s_.OthersFont.name = read("OthersFont", "Arial");
    s_.OthersFont.size = number("OthersSize", 10, SettingsRepair::SizeReadable);
    s_.OthersFont.colour = colour("OthersColor", "clBlack");
    s_.OthersFont.style = number("OthersFontStyle", 0, SettingsRepair::StyleReadable);
}

void IniSettings::SaveFontSettings(IniFile& ini)
{
    const ProgramSettings::EditFontValue& company = s_.CompanyFont;
    ini.WriteString(Font, "CompanyFont", company.name);
    ini.WriteInteger(Font, "CompanySize", company.size);
    ini.WriteString(Font, "CompanyColor", QColorText(company.colour));
    ini.WriteInteger(Font, "CompanyFontStyle", company.style);

    const ProgramSettings::EditFontValue& others = s_.OthersFont;
    ini.WriteString(Font, "OthersFont", others.name);
    ini.WriteInteger(Font, "OthersSize", others.size);
    ini.WriteString(Font, "OthersColor", QColorText(others.colour));
    ini.WriteInteger(Font, "OthersFontStyle", others.style);
}

void IniSettings::SaveIniSettings(IniFile& ini, const QDate& tempDate1, const QDate& tempDate2)
{
    // Only keys that carry the AtEnd flag are written, with the two temporary dates replacing
    // whatever the settings hold for them.
    Save(ini, SettingKey::AtEnd,
         {{QStringLiteral("TempDate1Str"), DateToStr(tempDate1)},
          {QStringLiteral("TempDate2Str"), DateToStr(tempDate2)}});
}

void IniSettings::Save(IniFile& ini, SettingKey::Writer writer, const QHash<QString, QString>& instead)
{
    for (const SettingKey& key : SettingKeys::Of(SettingKey::Store::Detail, files_)) {
        if (!(key.writers & writer))
            continue;
        // Called before writing, so an empty interval text is saved as "1".
        WholeNumberOf(key.member, s_);
        // A key named in instead writes that text; every other key writes its own value from the
        // settings.
        ini.WriteString(Detail, key.key, instead.value(key.key, key.of(s_)));
        // Written empty as the run held it; the run goes on with today.
        if (key.member == &S::StartDateStr && s_.StartDateStr.isEmpty())
            s_.StartDateStr = DateToStr(clock_.today());
    }
}
