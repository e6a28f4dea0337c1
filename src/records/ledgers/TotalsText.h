#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// How the ledger footers write their totals.
namespace TotalsText {
// Fixed point without decimals, at most 7 significant digits.
QString Count(double count);
// The currency format with two decimals, at most 11 significant digits.
QString Money(double amount);
// The edit names of a footer's (name, text) list, in its order.
QStringList Names(const QList<QPair<QString, QString>>& footer);
} // namespace TotalsText
