/*
 * Formats footer figures: counts as whole numbers, money in the currency format with cents.
 */
#include "records/ledgers/TotalsText.h"

#include "common/NumberText.h"

namespace TotalsText {

QString Count(double count)
{
    return FloatToStrF(count, FloatFormat::Fixed, 7, 0);
}

QString Money(double amount)
{
    return FloatToStrF(amount, FloatFormat::Currency, 11, 2);
}

} // namespace TotalsText
