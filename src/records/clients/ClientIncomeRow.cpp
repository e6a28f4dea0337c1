/*
 * Turns one client's billing snapshot into the values of a new income row and flags an unpaid
 * account. The payer is the company or else the names, and the date is the PaidDate or else today.
 * Amounts and the Bank total come only from a paid client.
 */
#include "records/clients/ClientIncomeRow.h"

#include "records/clients/ClientFields.h"
#include "shell/settings/ProgramSettings.h"

const QString ClientIncomeRow::UnpaidWarning = QStringLiteral(
    "PaidDate on Clients Tab shows empty !\r\n\r\n"
    "Check these entries - the account appears to be unpaid.\r\n\r\n"
    "No Income has been recorded !\r\n\r\n"
    "You may wish to delete new the record from this page, complete the Clients record and try again.");

ClientIncomeRow::Row ClientIncomeRow::From(const ClientFields& client, const ProgramSettings& settings,
                                           const QDate& today)
{
    Row row;
    QVariantMap& v = row.values;
    v["Sourc"] = client.isEmpty("Company") ? client.text("FirstName") + ' ' + client.text("Surname")
                                           : client.text("Company");
    const bool paid = !client.isEmpty("PaidDate");
    v["Date"] = paid ? client.date("PaidDate") : today;
    for (const auto& [income, from] : {std::pair{"ABN", "ABN"}, std::pair{"PaidBy", "PaidWay"}})
        if (!client.isEmpty(from))
            v[income] = client.text(from);
    // bank adds every amount written, so Bank equals the sum of the row's amounts. Example:
    // Taxable 100 and Tax 10 give Sales 100, Tax 10 and Bank 110, while TaxExempt 50 gives F5 50
    // and Bank 50.
    double bank = 0;
    auto amount = [&](const char* income, const char* from) {
        if (client.isEmpty(from))
            return;
        v[income] = client.number(from);
        bank += client.number(from);
    };
    if (paid) {
        // An amount owed without tax is income of its own column; the taxed pay is then not sent.
        if (!client.isEmpty("TaxExempt")) {
            amount("F5", "TaxExempt");
        } else {
            amount("Sales", "Taxable");
            amount("Tax", "Tax");
        }
    }
    row.unpaid = !paid;
    v["Tag"] = QStringLiteral("X");
    // The classification texts are taken from the settings as they are stored.
    v["Code"] = settings.I6Str;
    v["Cat"] = settings.I7Str;
    v["Incom"] = settings.I8Str;
    // The client's notes come first, then the transfer text with the invoice number taken from
    // Ref.
    v["Notes"] = client.text("Notes") + "Transfered from Client Invoice # :- " + client.text("Ref");
    v["Bank"] = bank;
    return row;
}
