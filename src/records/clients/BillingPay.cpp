/*
 * Works out a client's billing pay and tax from the client's Hours and the settings' rate and
 * percentage, or returns the message to show when an input is missing.
 */
#include "records/clients/BillingPay.h"

#include "common/Money.h"
#include "common/NumberText.h"
#include "records/clients/ClientFields.h"
#include "shell/settings/ProgramSettings.h"

BillingPay::Result BillingPay::For(const ClientFields& client, const ProgramSettings& settings)
{
    if (client.isEmpty("Hours"))
        return {QStringLiteral("Allocate Client Hours"), {}, {}};
    if (settings.I9Str.isEmpty())
        return {QStringLiteral("Allocate Client Calculation Rate in Configuration"), {}, {}};
    // Example: a rate of 50, Hours 3 and ApplyRate 10 give a pay of 150, so taxable is
    // MoneyText(150) and tax is MoneyText(15).
    const double rate = StrToFloat(settings.I9Str);
    const double percent = StrToFloat(settings.ApplyRate);
    const double pay = rate * client.number("Hours");
    // The tax comes from the pay before rounding, as the invoice works it out.
    return {{}, MoneyText(pay), MoneyText(percent * pay / 100)};
}
