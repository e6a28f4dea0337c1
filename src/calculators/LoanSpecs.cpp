/*
 * Builds the loan details block line by line in lines_, and text() joins the lines, putting CR LF
 * after each one, the last included.
 */
#include "calculators/LoanSpecs.h"

void LoanSpecs::value(const QString& label, int blanks, const QString& value)
{
    lines_ << label + QString(blanks, QLatin1Char(' ')) + QStringLiteral("=  ") + value + QStringLiteral("\t\t");
}

void LoanSpecs::rule(int hyphens)
{
    lines_ << QString(hyphens, QLatin1Char('-')) + QStringLiteral(" \t");
}

QString LoanSpecs::text() const
{
    QString out;
    for (const QString& l : lines_)
        out += l + QStringLiteral("\r\n");
    return out;
}
