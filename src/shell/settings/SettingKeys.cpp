/*
 * Holds the one table of every setting. AllKeys builds it with small helpers that fill the
 * SettingKey fields each kind needs, and Of returns one store's slice of it, rebuilt on every
 * call. Callers reach each value through its member pointer or, for the business-use percentages,
 * which have none, through in and of, and ask DefaultOf what a missing key reads as. Table order
 * is the order in which keys are read and written, so moving an entry changes that order.
 */
#include "shell/settings/SettingKeys.h"

#include "platform/os/ProgramFiles.h"
#include "shell/settings/ProgramSettings.h"

namespace {

using S = ProgramSettings;
using Key = SettingKey;
using Default = SettingKey::Default;
constexpr int kAtEnd = SettingKey::AtEnd;
constexpr int kConfiguration = SettingKey::ByConfiguration;
constexpr int kTaxation = SettingKey::ByTaxation;

// A registry value: whenEmpty becomes the text an empty stored value reads as, and onError what a
// value of another type reads as. Writers defaults to none, so only entries given kConfiguration
// are written by a window; the end-of-run write goes by WriteOrder instead.
Key Registry(const char* key, QString S::*member, QString whenEmpty, QString onError, int writers = 0)
{
    return {Key::Store::Registry, key, member, Default::Text, std::move(whenEmpty), std::move(onError), writers};
}

// A settings-file key has no error default. `text` serves as the default only under Default::Text;
// the Held, Today and SameAs entries pass it empty.
Key Detail(const char* key, QString S::*member, Default missing, QString text, int writers)
{
    return {Key::Store::Detail, key, member, missing, std::move(text), QString(), writers};
}

Key Detail(const char* key, QString S::*member, QString text, int writers)
{
    return Detail(key, member, Default::Text, std::move(text), writers);
}

// A business-use percentage of the taxation breakdown.
Key Percentage(const char* key, QString text)
{
    // A null member sends in and of to TaxationPercentages under this key, so a percentage needs
    // no field of its own; only the taxation breakdown writes it.
    return Detail(key, nullptr, std::move(text), kTaxation);
}

Key DetailSameAs(const char* key, QString S::*member, QString S::*other, int writers)
{
    // Default::SameAs makes DefaultOf read `other` at the moment this key is found missing, so
    // this entry must come after the key that fills `other`.
    Key k = Detail(key, member, Default::SameAs, QString(), writers);
    k.sameAs = other;
    return k;
}

// A path the owner fills: one stored in the installed program folder, which
// they cannot write, takes the owner's own default instead (the first run's
// default of an installed program wrote one there).
Key OwnersPath(Key key, const ProgramFiles& files, const QString& ownDefault)
{
    // The lambda keeps copies of files and ownDefault because the entry outlives this call. A
    // stored path for which inInstalledFolder is true reads as ownDefault; any other stored path
    // comes back unchanged.
    key.asRead = [files, ownDefault](const QString& stored) {
        return files.inInstalledFolder(stored) ? ownDefault : stored;
    };
    return key;
}

std::vector<Key> AllKeys(const ProgramFiles& files)
{
    // Both owner defaults come from files.target, so the table depends on the ProgramFiles passed
    // in. Each serves as the key's default text and also as the replacement for an
    // installed-folder path.
    const QString mate = files.target(QStringLiteral("Letters/Bas.Xls"));
    const QString pictures = files.target(QStringLiteral("NamesPix/"));
    // DateFormat is the one Detail key carrying two writer bits, so both the close and the
    // configuration window write it. The Held keys keep whatever the run already holds when the
    // file lacks them.
    return {
        Registry("NameStr", &S::NameStr, "", "Your Name"),
        Registry("CoDetStr", &S::CoDetStr, "", "Trading Name and Co #  eg Tarnwick Pty Ltd t/a Corvane Software"),
        Registry("Addr1Str", &S::Addr1Str, "", "Primary (Postal) Address  eg. PO Box 123,"),
        Registry("Addr2Str", &S::Addr2Str, "", "Secondary (St) Address, (if desired)"),
        Registry("Addr3Str", &S::Addr3Str, "", "Town."),
        Registry("Addr4Str", &S::Addr4Str, "", "State."),
        Registry("Addr5Str", &S::Addr5Str, "", "Nation / Postcode."),
        Registry("Addr6Str", &S::Addr6Str, "", "Suburb."),
        Registry("WebStr", &S::WebStr, "", "Web Address"),
        Registry("HPhoneStr", &S::HPhoneStr, "", "Home Phone #"),
        Registry("WPhoneStr", &S::WPhoneStr, "", "Work Phone"),
        Registry("MPhoneStr", &S::MPhoneStr, "", "Cell Phone #"),
        Registry("FaxStr", &S::FaxStr, "", "Fax No"),
        Registry("EmailStr", &S::EmailStr, "", "your.name@example.com"),
        Registry("ServicesStr", &S::ServicesStr, "", "On Bus Cards : Your Business"),
        OwnersPath(Registry("MateStr", &S::MateStr, "", mate), files, mate),
        Registry("EntryStr", &S::EntryStr, "", ""),
        Registry("PixStr", &S::PixStr, "", "Yes"),
        Registry("I6Str", &S::I6Str, "", "Supplied", kConfiguration),
        Registry("I7Str", &S::I7Str, "", "Sales", kConfiguration),
        Registry("I8Str", &S::I8Str, "", "Sale", kConfiguration),
        Registry("I9Str", &S::I9Str, "", "50", kConfiguration),
        Registry("R1Str", &S::R1Str, "", "Payable upon reciept of invoice  -  No Statement will be issued.",
                 kConfiguration),
        Registry("R2Str", &S::R2Str, "", "Thankyou for this payment.", kConfiguration),
        Registry("R3Str", &S::R3Str, "", "Payment is now overdue.", kConfiguration),
        Registry("Grad1Str", &S::Grad1Str, "16711680", "clBlue"),
        Registry("Grad2Str", &S::Grad2Str, "65280", "clLime"),
        Registry("Grad3Str", &S::Grad3Str, "$00BBFFFF", "$00BBFFFF"),
        Registry("Grad4Str", &S::Grad4Str, "$00FF9191", "$00FF9191"),
        Registry("StartColStr", &S::StartColStr, "clLime", "clLime"),
        Registry("OwnerNameColorStr", &S::OwnerNameColorStr, "clBlue", "clBlue"),
        Registry("OwnerNameFontStr", &S::OwnerNameFontStr, "Arial", "Arial"),
        Registry("OwnerNameFontStyleStr", &S::OwnerNameFontStyleStr, "1", "1"),
        Registry("OwnerNameSizeStr", &S::OwnerNameSizeStr, "14", "14"),
        Registry("ServicesColorStr", &S::ServicesColorStr, "clGreen", "clGreen"),
        Registry("ServicesFontStr", &S::ServicesFontStr, "Arial", "Arial"),
        Registry("ServicesFontStyleStr", &S::ServicesFontStyleStr, "3", "3"),
        Registry("ServicesSizeStr", &S::ServicesSizeStr, "10", "10"),

        Detail("ABN", &S::ABN, "", kAtEnd),
        Detail("ApplyRate", &S::ApplyRate, "10", kAtEnd),
        Detail("BAmtStr", &S::BAmtStr, "", kAtEnd),
        Detail("BRateStr", &S::BRateStr, "", kAtEnd),
        Detail("BTermStr", &S::BTermStr, "", kAtEnd),
        Detail("StartDateStr", &S::StartDateStr, "", kAtEnd),
        Detail("IAmtStr", &S::IAmtStr, "", kAtEnd),
        Detail("IRateStr", &S::IRateStr, "", kAtEnd),
        Detail("ITermStr", &S::ITermStr, "", kAtEnd),
        Detail("IIntStr", &S::IIntStr, "", kAtEnd),
        Detail("RRateStr", &S::RRateStr, "", kAtEnd),
        Detail("RTermStr", &S::RTermStr, "", kAtEnd),
        Detail("RPMTStr", &S::RPMTStr, "", kAtEnd),
        Detail("RIntStr", &S::RIntStr, "", kAtEnd),
        Detail("SFVStr", &S::SFVStr, "", kAtEnd),
        Detail("SRateStr", &S::SRateStr, "", kAtEnd),
        Detail("STermStr", &S::STermStr, "", kAtEnd),
        Detail("SIntStr", &S::SIntStr, "", kAtEnd),
        Detail("Company", &S::Company, "Your Company", kAtEnd),
        Detail("DateFormat", &S::DateFormat, "dd/mm/yyyy", kAtEnd | kConfiguration),
        Detail("Estr", &S::Estr, Default::Held, "", kAtEnd),
        Detail("Ehint", &S::Ehint, Default::Held, "", kAtEnd),
        Detail("Finda", &S::Finda, Default::Held, "", kAtEnd),
        Detail("FindStr", &S::FindStr, "", kAtEnd),
        Detail("PrintAllowStr", &S::PrintAllowStr, "Yes", kAtEnd),
        Detail("Replaca", &S::Replaca, Default::Held, "", kAtEnd),
        Detail("ReplaceStr", &S::ReplaceStr, "", kAtEnd),
        Detail("TempDate1Str", &S::TempDate1Str, Default::Today, "", kAtEnd),
        Detail("TempDate2Str", &S::TempDate2Str, Default::Today, "", kAtEnd),
        Detail("ExpDateStr", &S::ExpDateStr, Default::Today, "", kAtEnd),
        Detail("IncDateStr", &S::IncDateStr, Default::Today, "", kAtEnd),
        OwnersPath(Detail("ClientPictureFolder", &S::ClientPictureFolder, pictures, kAtEnd), files, pictures),

        Detail("E1", &S::E1, "100%", kConfiguration),
        Detail("E2", &S::E2, "80%", kConfiguration),
        Detail("E3", &S::E3, "60%", kConfiguration),
        Detail("E4", &S::E4, "40%", kConfiguration),
        Detail("E5", &S::E5, "20%", kConfiguration),
        // A sixth expense column without a caption of its own takes the fifth's.
        DetailSameAs("E6", &S::E6, &S::E5, kConfiguration),
        Detail("E7", &S::E7, "Tax Free", kConfiguration),
        Detail("FiscalYr", &S::FiscalYr, "Cal", kConfiguration),
        Detail("I1", &S::I1, Default::Held, "", kConfiguration),
        Detail("I2", &S::I2, Default::Held, "", kConfiguration),
        Detail("I3", &S::I3, Default::Held, "", kConfiguration),
        Detail("I4", &S::I4, Default::Held, "", kConfiguration),
        Detail("I5", &S::I5, "Tax Free", kConfiguration),
        Detail("Period", &S::PeriodMonths, "3", kConfiguration),
        Detail("Vat", &S::TaxLabel, "VatStr", kConfiguration),
        Detail("Alpha", &S::AlphaCaption, "Alpha", kConfiguration),
        Detail("Number", &S::NumberCaption, "Number", kConfiguration),
        Detail("Money", &S::MoneyCaption, "Money", kConfiguration),

        Percentage("Expense%1", "100"),
        Percentage("Expense%2", "80"),
        Percentage("Expense%3", "60"),
        Percentage("Expense%4", "40"),
        Percentage("Expense%5", "20"),
        Percentage("Expense%6", "100"),
        Percentage("Expense%7", "0"),
        Percentage("Expense%Office", "100"),
        Percentage("Expense%Other", "50"),
        Percentage("Expense%Phone", "80"),
        Percentage("Income%1", "100"),
        Percentage("Income%2", "100"),
        Percentage("Income%3", "100"),
        Percentage("Income%4", "100"),
        Percentage("Income%5", "0"),
        Percentage("Income%Interest", "100"),
        Percentage("Income%Salary", "100"),
    };
}

} // namespace

QString& SettingKey::in(ProgramSettings& settings) const
{
    // operator[] adds an empty entry for a percentage the map lacks, so calling in on a missing
    // percentage creates it; of below uses value() and adds nothing.
    return member ? settings.*member : settings.TaxationPercentages[key];
}

QString SettingKey::of(const ProgramSettings& settings) const
{
    // A percentage absent from the map reads as its default: Expense%Other gives "50" until the
    // run stores one.
    return member ? settings.*member : settings.TaxationPercentages.value(key, text);
}

std::vector<SettingKey> SettingKeys::Of(SettingKey::Store store, const ProgramFiles& files)
{
    std::vector<SettingKey> keys = AllKeys(files);
    // erase_if keeps the remaining entries in table order, so each store's slice keeps the order
    // AllKeys gives.
    std::erase_if(keys, [store](const SettingKey& k) { return k.store != store; });
    return keys;
}

QString SettingKeys::DefaultOf(const SettingKey& key, const ProgramSettings& settings, const QString& today)
{
    // Example: a missing TempDate1Str yields today's text, a missing E6 yields whatever E5 holds
    // at that moment, and a missing Company yields "Your Company".
    switch (key.missing) {
    case SettingKey::Default::Today:
        return today;
    case SettingKey::Default::Held:
        // Held gives back the value already in the settings, so reading a missing Held key leaves
        // it unchanged.
        return key.of(settings);
    case SettingKey::Default::SameAs:
        // Only DetailSameAs sets sameAs, and only Default::SameAs entries reach this branch.
        return settings.*key.sameAs;
    case SettingKey::Default::Text:
        break;
    }
    return key.text;
}
