/*
 * Works out the billing documents' texts from plain owner fields, client fields and the program
 * settings, with no report involved. Apply builds one text per name in MemoNames, in the same
 * order, so the Nth entry of its texts array belongs to the Nth name, and a new memo needs an
 * entry in both places. Small helpers drop the label of an empty value and add a separator only
 * when the first part is present.
 */
#include "reports/BillingRules.h"

#include "shell/settings/ProgramSettings.h"

namespace {

// "prefix" + value, or nothing when the value is empty.
QString Labelled(const QString& prefix, const QString& value)
{
    // ("ABN : ", "123") gives "ABN : 123"; ("ABN : ", "") gives an empty string.
    return value.isEmpty() ? QString() : prefix + value;
}

// first + gap + second when first is given, otherwise second alone.
QString Paired(const QString& first, const char* gap, const QString& second)
{
    // Paired("Mr", " ", "Ann Lee") gives "Mr Ann Lee"; with an empty first part it gives "Ann
    // Lee".
    return first.isEmpty() ? second : first + QLatin1String(gap) + second;
}

QString OwnerAddress(const BillingRules::Owner& o)
{
    // The blanks stay when parts are empty, so the line keeps its shape.
    const QString rest = o.Addr3 + ' ' + o.Addr4 + ' ' + o.Addr5 + ' ' + o.Addr6;
    // With Addr1 "A", Addr2 empty, Addr3 "B" and the rest empty, the result is "A B   "; with
    // Addr2 "C" it becomes "A; C B   ".
    if (o.Addr2.isEmpty())
        return o.Addr1 + ' ' + rest;
    return o.Addr1 + QLatin1String("; ") + o.Addr2 + ' ' + rest;
}

QString OwnerPhones(const BillingRules::Owner& o)
{
    // With both phones given the result is "Work 1 Mobile 2"; with only the mobile it starts with
    // a blank: " Mobile 2".
    return Labelled(QStringLiteral("Work "), o.WPhone) + Labelled(QStringLiteral(" Mobile "), o.MPhone);
}

QString ClientName(const BillingRules::Client& c)
{
    // With every name part empty, the blank between first name and surname still remains.
    return Paired(c.Title, " ", c.FirstName + ' ' + c.Surname);
}

} // namespace

QString BillingRules::Texts::text(const QString& memo) const
{
    // The first pair whose name matches wins.
    for (const auto& [name, value] : memos)
        if (name == memo)
            return value;
    return {};
}

const std::vector<QString>& BillingRules::MemoNames()
{
    // The list is built once, and its order is the order both Apply and the memo lookups depend
    // on.
    static const std::vector<QString> names{
        "RptType", "Info",    "CoLab",    "ABNlab",   "CoDetLab",  "Addr1Lab", "PhoneLab", "EmailLab",
        "NameLab", "CompLab", "Addr2Lab", "Addr3Lab", "ClientABN", "ClientAC", "Total",
    };
    return names;
}

QString BillingRules::Footer(const QString& type, const ProgramSettings& settings)
{
    // Matching is exact and case-sensitive, so "Adjustment" or any other word gets an empty
    // footer.
    if (type == QLatin1String("Invoice"))
        return settings.R1Str;
    if (type == QLatin1String("Receipt"))
        return settings.R2Str;
    if (type == QLatin1String("Statement"))
        return settings.R3Str;
    return {};
}

BillingRules::Texts BillingRules::Apply(const QString& type, const Owner& owner, const Client& client,
                                        const ProgramSettings& settings)
{
    // This array needs exactly one entry per name in MemoNames, in the same order, because the
    // loop below reads texts[i] for each name.
    const QString texts[] = {
        type,
        Footer(type, settings),
        owner.Co,
        Labelled(QStringLiteral("ABN : "), owner.ABN),
        owner.CoDet,
        OwnerAddress(owner),
        OwnerPhones(owner),
        Labelled(QStringLiteral("Email "), owner.Email),
        ClientName(client),
        client.Company,
        Paired(client.Wsuburb, "  ", client.Wcity),
        Paired(client.Wstate, "   ", client.Wzip),
        Labelled(QStringLiteral("ABN : "), client.ABN),
        Labelled(QStringLiteral("A/C # "), client.AccountNo),
        QStringLiteral("Total including ") + settings.TaxLabel,
    };
    Texts out;
    const std::vector<QString>& names = MemoNames();
    out.memos.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        out.memos.emplace_back(names[i], texts[i]);
    // Only the exact word "Yes" shows the backgrounds.
    out.backgroundsVisible = settings.PrintAllowStr == QLatin1String("Yes");
    return out;
}
