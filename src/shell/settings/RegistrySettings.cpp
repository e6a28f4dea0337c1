/*
 * Moves the registry values that SettingKeys describes between the settings key and
 * ProgramSettings. Read walks the table once, records for each key whether it was read or failed,
 * and reports all failures in one message. Write passes Save a filter built from that record, so
 * Read must run before Write; otherwise every key counts as not read and nothing is written. Save
 * picks the keys by writer and opens the key, creating it when missing.
 */
#include "shell/settings/RegistrySettings.h"

#include <algorithm>

#include "common/Dialogs.h"
#include "platform/store/RegistryKey.h"
#include "shell/settings/ProgramSettings.h"

const QString RegistrySettings::SettingsKey = QStringLiteral("\\Software\\Corvane\\Quillora");

namespace {

const QString kReadError = QStringLiteral("Exception 01: Registry Read Error.");
const QString kWriteError = QStringLiteral("Registry Exception 02: Information Saving Failed.");

} // namespace

const QStringList& RegistrySettings::WriteOrder()
{
    static const QStringList order = {
        "Addr1Str",         "Addr2Str",
        "Addr3Str",         "Addr4Str",
        "Addr5Str",         "Addr6Str",
        "CoDetStr",         "EmailStr",
        "EntryStr",         "FaxStr",
        "HPhoneStr",        "MateStr",
        "MPhoneStr",        "NameStr",
        "PixStr",           "ServicesStr",
        "StartColStr",      "WebStr",
        "WPhoneStr",        "OwnerNameColorStr",
        "OwnerNameFontStr", "OwnerNameFontStyleStr",
        "OwnerNameSizeStr", "ServicesColorStr",
        "ServicesFontStr",  "ServicesFontStyleStr",
        "ServicesSizeStr",
    };
    return order;
}

RegistrySettings::RegistrySettings(Dialogs& dialogs, QString configFolder, ProgramFiles files)
    : dialogs_(dialogs), configFolder_(std::move(configFolder)), files_(std::move(files))
{
}

void RegistrySettings::Read(ProgramSettings& settings)
{
    RegistryKey key(configFolder_);
    // A key that is missing and cannot be made holds no values: every value
    // reads as empty, and the write at the end reports the failure.
    const bool opened = key.OpenKey(SettingsKey, true);
    bool anyFailed = false;
    for (const SettingKey& entry : SettingKeys::Of(SettingKey::Store::Registry, files_)) {
        QString& value = settings.*entry.member;
        try {
            value = opened ? key.ReadString(entry.key) : QString();
            // An empty value, including the one an unopened key gives, takes the table's
            // empty-value text: Grad1Str becomes "16711680", while NameStr stays empty. A stored
            // value passes through the key's asRead.
            value = value.isEmpty() ? entry.text : entry.read(value);
            status_[entry.key] = Status::Read;
        } catch (const RegistryError&) {
            // A value of another type takes the error default, so NameStr becomes "Your Name". The
            // walk goes on so that every key gets a status.
            value = entry.onError;
            status_[entry.key] = Status::Failed;
            anyFailed = true;
        }
    }
    key.CloseKey();
    if (anyFailed)
        dialogs_.MessageDlg(kReadError, MsgType::Error, mbOK);
}

bool RegistrySettings::mayWrite(const SettingKey& entry, const ProgramSettings& settings) const
{
    switch (status_.value(entry.key, Status::NotRead)) {
    case Status::NotRead:
        return false;
    case Status::Read:
        return true;
    case Status::Failed:
        // Example: after a failed read, NameStr still holding "Your Name" is kept as stored, but a
        // NameStr the run changed is written.
        return entry.key != QLatin1String("EntryStr") && settings.*entry.member != entry.onError;
    }
    return false;
}

void RegistrySettings::Write(const ProgramSettings& settings)
{
    try {
        Save(settings, SettingKey::AtEnd,
             [&](const SettingKey& entry) { return !mayWrite(entry, settings); });
    } catch (const RegistryError&) {
        dialogs_.MessageDlg(kWriteError, MsgType::Error, mbOK);
    }
}

void RegistrySettings::Save(const ProgramSettings& settings, SettingKey::Writer writer,
                            const std::function<bool(const SettingKey&)>& keep) const
{
    const std::vector<SettingKey> table = SettingKeys::Of(SettingKey::Store::Registry, files_);
    std::vector<const SettingKey*> written;
    if (writer == SettingKey::AtEnd) {
        // At the end the order is WriteOrder's, and writer bits are ignored. Keys absent from it,
        // such as Grad1Str to Grad4Str and I6Str to R3Str, are never written here.
        for (const QString& name : WriteOrder())
            written.push_back(&*std::find_if(table.begin(), table.end(),
                                             [&](const SettingKey& e) { return e.key == name; }));
    } else {
        for (const SettingKey& entry : table)
            if (entry.writers & writer)
                written.push_back(&entry);
    }
    RegistryKey key(configFolder_);
    // The key is created if missing; failing to open it throws before any value is written.
    if (!key.OpenKey(SettingsKey, true))
        throw RegistryError(QStringLiteral("The registry key cannot be opened"));
    for (const SettingKey* entry : written)
        if (!keep || !keep(*entry))
            key.WriteString(entry->key, settings.*entry->member);
    key.CloseKey();
}
