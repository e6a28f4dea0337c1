#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/os/ProgramFiles.h"
#include "shell/settings/SettingKeys.h"

class TimeSource;
class Dialogs;
class IniFile;
struct ProgramSettings;

// The settings-file half of the settings store: section "Detail" (program
// values, captions, the company name and tax number, the business-use
// percentages) and section "Font" (the fonts of the Office page edits). Read
// into the settings while the main window is created; written from them when
// the user closes it, and in part by the configuration window and the
// taxation breakdown when they close, all through Save. The pages show what
// was read and hand back what they hold before the close writes.
class IniSettings {
public:
    static const QString Detail; // "Detail"
    static const QString Font;   // "Font"

    IniSettings(ProgramSettings& settings, Dialogs& dialogs, const TimeSource& clock, ProgramFiles files);

    // Reads every "Detail" key into the settings; false when the file could
    // not be read: "Exception : Failed to load from IniFile." is shown and
    // the settings stay as they were. The stored DateFormat takes effect
    // before any of today's date texts is made.
    bool LoadIniSettings(const IniFile& ini);
    // The Company font and the font the other Office edits share. A colour,
    // size or style text that does not convert takes its default; a file
    // that cannot be read gives every font its default, unreported
    // (LoadIniSettings reports it, on the same file object).
    void LoadFontSettings(const IniFile& ini);
    // The keys LoadFontSettings replaced by their defaults, in reading order.
    const QStringList& UnreadableFontKeys() const { return unreadableFontKeys_; }
    void SaveFontSettings(IniFile& ini);
    // The keys the close writes; TempDate1Str and TempDate2Str are written
    // from the run's two diary dates (the zero date when the run set none).
    void SaveIniSettings(IniFile& ini, const QDate& tempDate1, const QDate& tempDate2);
    // The one write of section "Detail": the keys `writer` owns, in their
    // order, each as the settings hold it or as `instead` gives it by key.
    // The calculators' interval texts are written as whole numbers (an empty
    // one as "1"), and an empty StartDateStr is written empty and becomes
    // today's date for the rest of the run. A key that cannot be written
    // throws IniFileError, and the keys after it are not written.
    void Save(IniFile& ini, SettingKey::Writer writer, const QHash<QString, QString>& instead = {});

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

    ProgramSettings& s_;
    Dialogs& dialogs_;
    const TimeSource& clock_;
    ProgramFiles files_;
    QStringList unreadableFontKeys_;
};
