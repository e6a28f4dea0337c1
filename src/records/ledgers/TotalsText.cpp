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

QStringList Names(const QList<QPair<QString, QString>>& footer)
{
    QStringList names;
    for (const auto& edit : footer)
        names << edit.first;
    return names;
}

} // namespace TotalsText
