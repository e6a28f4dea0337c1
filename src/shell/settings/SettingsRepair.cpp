/*
 * Checks the registry colour, size and style texts and puts the table default over any that does
 * not convert. The replaced names are returned so that Report can show them in one message; Report
 * stays silent on an empty list.
 */
#include "shell/settings/SettingsRepair.h"

#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "platform/os/ProgramFiles.h"
#include "shell/settings/ColourScheme.h"
#include "shell/settings/ProgramSettings.h"
#include "shell/settings/SettingKeys.h"

bool SettingsRepair::ColourReadable(const QString& text)
{
    return ColourScheme::Readable(text);
}

bool SettingsRepair::SizeReadable(const QString& text)
{
    int points = 0;
    // A size must be a positive whole number: "14" passes, while "0" and "-2" fail.
    return TryStrToInt(text, points) && points > 0;
}

bool SettingsRepair::StyleReadable(const QString& text)
{
    int bits = 0;
    // Any text TryStrToInt converts passes, with no range check on the bits.
    return TryStrToInt(text, bits);
}

QStringList SettingsRepair::RepairRegistryTexts(ProgramSettings& settings)
{
    using Check = bool (*)(const QString&);
    const struct {
        const char* name;
        Check readable;
    } checked[] = {
        {"Grad1Str", ColourReadable},
        {"Grad2Str", ColourReadable},
        {"Grad3Str", ColourReadable},
        {"Grad4Str", ColourReadable},
        {"StartColStr", ColourReadable},
        {"OwnerNameColorStr", ColourReadable},
        {"OwnerNameFontStyleStr", StyleReadable},
        {"OwnerNameSizeStr", SizeReadable},
        {"ServicesColorStr", ColourReadable},
        {"ServicesFontStyleStr", StyleReadable},
        {"ServicesSizeStr", SizeReadable},
    };
    QStringList replaced;
    // Walks the table rather than the checked list, so names come back in the registry's reading
    // order. A default ProgramFiles is enough because no checked key takes a path default.
    for (const SettingKey& entry : SettingKeys::Of(SettingKey::Store::Registry, ProgramFiles())) {
        for (const auto& c : checked) {
            if (entry.key != QLatin1String(c.name))
                continue;
            QString& value = settings.*entry.member;
            if (!c.readable(value)) {
                // The replacement is the table's empty-value text: an unreadable OwnerNameSizeStr
                // becomes "14", and Grad1Str becomes "16711680".
                value = entry.text;
                replaced << entry.key;
            }
        }
    }
    return replaced;
}

QString SettingsRepair::MessageText(const QStringList& names)
{
    return QStringLiteral("Settings Exception 01: Unreadable values replaced by their defaults: %1.")
        .arg(names.join(QStringLiteral(", ")));
}

void SettingsRepair::Report(Dialogs& dialogs, const QStringList& names)
{
    if (!names.isEmpty())
        dialogs.MessageDlg(MessageText(names), MsgType::Error, mbOK);
}
