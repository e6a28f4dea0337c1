/*
 * Builds the chart points for the expense and income ledgers from their column totals, each point
 * with a fixed colour, and also builds the chart title. The first points carry fixed names. The
 * rest take their captions from the list by position, F1 from the first caption and so on.
 */
#include "records/ledgers/graphs/GraphPoints.h"

#include "records/ledgers/ExpenseTotals.h"
#include "records/ledgers/IncomeTotals.h"

namespace {

const QColor Red(0xFF, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Green(0x00, 0x80, 0x00);
const QColor Olive(0x80, 0x80, 0x00);
const QColor Aqua(0x00, 0xFF, 0xFF);
const QColor Lime(0x00, 0xFF, 0x00);
const QColor Fuchsia(0xFF, 0x00, 0xFF);
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor Teal(0x00, 0x80, 0x80);
const QColor Purple(0x80, 0x00, 0x80);

// A missing caption gives an empty label rather than failing, so a list shorter than the columns
// still builds every point.
QString Caption(const QStringList& captions, int i)
{
    return i < captions.size() ? captions.at(i) : QString();
}

} // namespace

std::vector<GraphPoint> GraphPoints::Expense(const ExpenseTotals& t, const QStringList& captions)
{
    return {{"Office", t.Office, Red},
            {"Other", t.Other, Blue},
            {"Phone", t.Phone, Green},
            {Caption(captions, 0), t.F1, Olive},
            {Caption(captions, 1), t.F2, Aqua},
            {Caption(captions, 2), t.F3, Lime},
            {Caption(captions, 3), t.F4, Fuchsia},
            {Caption(captions, 4), t.F5, Silver},
            {Caption(captions, 5), t.F6, Teal},
            {Caption(captions, 6), t.F7, Purple}};
}

std::vector<GraphPoint> GraphPoints::Income(const IncomeTotals& t, const QStringList& captions)
{
    return {{"Interest", t.Interest, Teal},     {"Sales", t.Sales, Red},
            {Caption(captions, 0), t.F1, Blue}, {Caption(captions, 1), t.F2, Aqua},
            {Caption(captions, 2), t.F3, Lime}, {Caption(captions, 3), t.F4, Fuchsia},
            {Caption(captions, 4), t.F5, Green}};
}

QString GraphPoints::Title(const QString& ledgerName, const QString& selectorText, const QString& filterText)
{
    // Both conditions must hold. ("Expense", "Supplier", "Smith") gives "Expense : Supplier =
    // Smith". A selector of "All" or a filter of "y" gives just "Expense".
    if (selectorText != "All" && filterText != "y")
        return ledgerName + " : " + selectorText + " = " + filterText;
    return ledgerName;
}
