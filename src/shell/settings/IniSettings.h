#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class TimeSource;
class Dialogs;
class IniFile;
class OfficePage;
struct ProgramSettings;
struct SettingsTargets;

// The settings-file half of the settings store: section "Detail" (program
// values, captions, the company name and tax number) and section "Font" (the
// fonts of the Office page edits). Read while the main window is created,
// written when the user closes it.
class IniSettings {
public:
    static const QString Detail; // "Detail"
    static const QString Font;   // "Font"

    IniSettings(ProgramSettings& settings, OfficePage& office, SettingsTargets& targets, Dialogs& dialogs,
                const TimeSource& clock, QString programFolder);

    // Reads "Detail" key by key and puts each value where it goes. A file
    // that cannot be read shows "Exception : Failed to load from IniFile."
    // and leaves the keys after it as they were. The stored DateFormat takes
    // effect before any of today's date texts is made.
    void LoadIniSettings(const IniFile& ini);
    // The Company font onto Co, the Others font onto the other Office edits.
    // A colour, size or style text that does not convert takes its default;
    // a file that cannot be read gives every font its default, unreported
    // (LoadIniSettings reports it, on the same file object).
    void LoadFontSettings(const IniFile& ini);
    // The keys LoadFontSettings replaced by their defaults, in reading order.
    const QStringList& UnreadableFontKeys() const { return unreadableFontKeys_; }
    void SaveFontSettings(IniFile& ini);
    // The keys the main window owns; TempDate1Str and TempDate2Str are written
    // from the run's two diary dates (the zero date when the run set none).
    void SaveIniSettings(IniFile& ini, const QDate& tempDate1, const QDate& tempDate2);

    // "mm/dd/yyyy" is kept; any other value becomes "dd/mm/yyyy", in the
    // setting too, so the close writes a format the program knows. The result
    // becomes the program's short date format.
    static void ApplyDateFormat(QString& dateFormat);

    // The business-use percentage keys with their defaults, in their order.
    static const QList<QPair<QString, QString>>& PercentageKeys();

private:
    using FontKeyReader = std::function<QString(const char* key, const QString& defaultText)>;
    void readDetail(const IniFile& ini);
    void readFonts(const FontKeyReader& read);
    void setCaptions();

    ProgramSettings& s_;
    OfficePage& office_;
    SettingsTargets& targets_;
    Dialogs& dialogs_;
    const TimeSource& clock_;
    QString programFolder_;
    QStringList unreadableFontKeys_;
};
