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

std::vector<RegistrySettings::Entry> RegistrySettings::Table(const QString& programFolder)
{
    using S = ProgramSettings;
    return {
        {"NameStr", &S::NameStr, "", "Your Name"},
        {"CoDetStr", &S::CoDetStr, "", "Trading Name and Co #  eg Tarnwick Pty Ltd t/a Corvane Software"},
        {"Addr1Str", &S::Addr1Str, "", "Primary (Postal) Address  eg. PO Box 123,"},
        {"Addr2Str", &S::Addr2Str, "", "Secondary (St) Address, (if desired)"},
        {"Addr3Str", &S::Addr3Str, "", "Town."},
        {"Addr4Str", &S::Addr4Str, "", "State."},
        {"Addr5Str", &S::Addr5Str, "", "Nation / Postcode."},
        {"Addr6Str", &S::Addr6Str, "", "Suburb."},
        {"WebStr", &S::WebStr, "", "Web Address"},
        {"HPhoneStr", &S::HPhoneStr, "", "Home Phone #"},
        {"WPhoneStr", &S::WPhoneStr, "", "Work Phone"},
        {"MPhoneStr", &S::MPhoneStr, "", "Cell Phone #"},
        {"FaxStr", &S::FaxStr, "", "Fax No"},
        {"EmailStr", &S::EmailStr, "", "your.name@example.com"},
        {"ServicesStr", &S::ServicesStr, "", "On Bus Cards : Your Business"},
        {"MateStr", &S::MateStr, "", programFolder + "Letters/Bas.Xls"},
        {"EntryStr", &S::EntryStr, "", ""},
        {"PixStr", &S::PixStr, "", "Yes"},
        {"I6Str", &S::I6Str, "", "Supplied"},
        {"I7Str", &S::I7Str, "", "Sales"},
        {"I8Str", &S::I8Str, "", "Sale"},
        {"I9Str", &S::I9Str, "", "50"},
        {"R1Str", &S::R1Str, "", "Payable upon reciept of invoice  -  No Statement will be issued."},
        {"R2Str", &S::R2Str, "", "Thankyou for this payment."},
        {"R3Str", &S::R3Str, "", "Payment is now overdue."},
        {"Grad1Str", &S::Grad1Str, "16711680", "clBlue"},
        {"Grad2Str", &S::Grad2Str, "65280", "clLime"},
        {"Grad3Str", &S::Grad3Str, "$00BBFFFF", "$00BBFFFF"},
        {"Grad4Str", &S::Grad4Str, "$00FF9191", "$00FF9191"},
        {"StartColStr", &S::StartColStr, "clLime", "clLime"},
        {"OwnerNameColorStr", &S::OwnerNameColorStr, "clBlue", "clBlue"},
        {"OwnerNameFontStr", &S::OwnerNameFontStr, "Arial", "Arial"},
        {"OwnerNameFontStyleStr", &S::OwnerNameFontStyleStr, "1", "1"},
        {"OwnerNameSizeStr", &S::OwnerNameSizeStr, "14", "14"},
        {"ServicesColorStr", &S::ServicesColorStr, "clGreen", "clGreen"},
        {"ServicesFontStr", &S::ServicesFontStr, "Arial", "Arial"},
        {"ServicesFontStyleStr", &S::ServicesFontStyleStr, "3", "3"},
        {"ServicesSizeStr", &S::ServicesSizeStr, "10", "10"},
    };
}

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

RegistrySettings::RegistrySettings(Dialogs& dialogs, QString configFolder, QString programFolder)
    : dialogs_(dialogs), configFolder_(std::move(configFolder)), programFolder_(std::move(programFolder))
{
}

void RegistrySettings::Read(ProgramSettings& settings)
{
    RegistryKey key(configFolder_);
    // A key that is missing and cannot be made holds no values: every value
    // reads as empty, and the write at the end reports the failure.
    const bool opened = key.OpenKey(SettingsKey, true);
    bool anyFailed = false;
    for (const Entry& entry : Table(programFolder_)) {
        QString& value = settings.*entry.member;
        try {
            value = opened ? key.ReadString(entry.name) : QString();
            if (value.isEmpty())
                value = entry.whenEmpty;
            status_[entry.name] = Status::Read;
        } catch (const RegistryError&) {
            value = entry.errorDefault;
            status_[entry.name] = Status::Failed;
            anyFailed = true;
        }
    }
    key.CloseKey();
    if (anyFailed)
        dialogs_.MessageDlg(kReadError, MsgType::Error, mbOK);
}

bool RegistrySettings::mayWrite(const Entry& entry, const ProgramSettings& settings) const
{
    switch (status_.value(entry.name, Status::NotRead)) {
    case Status::NotRead:
        return false;
    case Status::Read:
        return true;
    case Status::Failed:
        return entry.name != QLatin1String("EntryStr") && settings.*entry.member != entry.errorDefault;
    }
    return false;
}

void RegistrySettings::Write(const ProgramSettings& settings)
{
    const std::vector<Entry> table = Table(programFolder_);
    RegistryKey key(configFolder_);
    try {
        if (!key.OpenKey(SettingsKey, true))
            throw RegistryError(QStringLiteral("The registry key cannot be opened"));
        for (const QString& name : WriteOrder()) {
            const auto entry =
                std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.name == name; });
            if (mayWrite(*entry, settings))
                key.WriteString(name, settings.*entry->member);
        }
    } catch (const RegistryError&) {
        dialogs_.MessageDlg(kWriteError, MsgType::Error, mbOK);
    }
    key.CloseKey();
}
