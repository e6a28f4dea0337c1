/*
 * Keeps the tax rate text in the settings' ApplyRate and signals every set, even a repeated one.
 */
#include "shell/settings/TaxRate.h"

#include "shell/settings/ProgramSettings.h"

TaxRate::TaxRate(ProgramSettings& settings) : settings_(settings) {}

const QString& TaxRate::text() const
{
    return settings_.ApplyRate;
}

void TaxRate::set(const QString& rate)
{
    settings_.ApplyRate = rate;
    emit changed(rate);
}
