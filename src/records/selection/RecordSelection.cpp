/*
 * Turns the header texts of the Expenses, Income and Clients pages into a query plan. plan looks
 * up the selector text among the page's items. build then writes the SQL, the bound values, the
 * index fields, the cursor and the follow-up flags for that item's kind. The static helpers serve
 * the Clients surname and Ref questions. Ledger pages get an ORDER BY from the index fields;
 * Clients gets none.
 */
#include "records/selection/RecordSelection.h"

#include <QStringList>

#include "common/NumberText.h"
#include "platform/data/Schema.h"
#include "records/selection/ContainsMatch.h"

namespace {

const QString FilterParam = "a1";

// Used for typed selector text: returns the Contains or Number item over the column searched
// before, else item 0.
SelectorItem itemOfColumn(const std::vector<SelectorItem>& items, const QString& column)
{
    for (const SelectorItem& it : items)
        if ((it.kind == SelectKind::Contains || it.kind == SelectKind::Number) && it.column == column)
            return it;
    return items.front();
}

// Splits on ';', trims each name, drops empty ones and joins the quoted names with commas, so
// "Date; Bus;" gives two columns.
QString quotedList(const QString& fields)
{
    QStringList names;
    for (const QString& name : fields.split(';')) {
        const QString n = name.trimmed();
        if (!n.isEmpty())
            names << QuoteIdentifier(n);
    }
    return names.join(", ");
}

} // namespace

const QString RecordSelection::DateNotFound = "That Date was NOT found.";

QString RecordSelection::surnameFailed(const QString& text)
{
    return "Unable to locate " + text + " - Refresh or Re-Query ?";
}

std::optional<SelectorItem> RecordSelection::item(const QString& selectorText) const
{
    // Trimming and the case-insensitive compare let " all " name the All item.
    const QString text = selectorText.trimmed();
    for (const SelectorItem& it : SelectorItems(page_))
        if (it.shown.compare(text, Qt::CaseInsensitive) == 0)
            return it;
    return std::nullopt;
}

QString RecordSelection::indexFields(const QString& sortText, const QString& previous) const
{
    const QString text = sortText.trimmed();
    for (const SortItem& it : SortItems(page_))
        if (it.shown.trimmed() == text)
            return it.indexFields;
    // The list shows "Inv No" once its invoice number item is chosen.
    if (page_ == RecordPage::Clients && text == "Inv No")
        return "Ref";
    return previous;
}

SelectionPlan RecordSelection::plan(const SelectionInput& input) const
{
    if (auto chosen = item(input.selector))
        return build(*chosen, input);
    // A text typed that names no item: search the column chosen before.
    SelectionPlan p = build(itemOfColumn(SelectorItems(page_), input.selField), input);
    // The plan carries no selField, so it names no new column.
    p.selField.reset();
    return p;
}

SelectionPlan RecordSelection::all(const SelectionInput& input) const
{
    return build(SelectorItems(page_).front(), input);
}

SelectionPlan RecordSelection::build(const SelectorItem& item, const SelectionInput& input) const
{
    SelectionPlan p;
    // Falls back to the index fields from before this run when the sort text names none.
    p.indexFields = indexFields(input.sort, input.indexFields);
    p.cursor = item.cursor;
    const bool ledger = page_ != RecordPage::Clients;
    QString filter = input.filter;
    auto rewrite = [&](const QString& text) {
        filter = text;
        p.filterRewrite = text;
    };
    // Ledger pages treat an empty filter as "y", and filterRewrite carries that text back to the
    // page.
    if (ledger && filter.isEmpty())
        rewrite("y");
    const QString order = ledger ? orderBy(*p.indexFields) : QString();

    switch (item.kind) {
    case SelectKind::BirthdayTool:
        // The birthday tool runs no query, so the plan is reset and only its flag is set.
        p = SelectionPlan();
        p.runsQuery = false;
        p.runBirthdayTool = true;
        return p;
    case SelectKind::All:
        // All always leaves "y" in the filter, whatever was typed.
        p.selField = "All";
        if (filter != "y")
            rewrite("y");
        p.sql = selectAll() + order;
        return p;
    case SelectKind::AllRowsDob:
        p.selField = item.column;
        p.sql = selectAll();
        p.focusFilter = true;
        return p;
    case SelectKind::RefNumber:
        p.selField = item.column;
        p.sql = selectAll() + " WHERE \"Ref\" = :" + FilterParam;
        // The value is left empty here. BindRefAnswer fills it once the Ref question is answered.
        p.params.emplace_back(FilterParam, QVariant());
        p.asksRef = true;
        p.focusFilter = true;
        return p;
    case SelectKind::Number: {
        p.selField = item.column;
        // A filter that starts with neither "-" nor a digit becomes "1". If the text still does
        // not convert, the value bound is empty.
        if (!countsAsNumber(filter))
            rewrite("1");
        double value = 0;
        const bool ok = TryStrToFloat(filter, value);
        // Both sides at cents, so a stored 0.30000000000000004 is found by 0.3.
        p.sql = selectAll() + " WHERE ROUND(" + QuoteIdentifier(item.column) +
                ", 2) = ROUND(:" + FilterParam + ", 2)" + order;
        p.params.emplace_back(FilterParam, ok ? QVariant(value) : QVariant());
        p.focusFilter = true;
        return p;
    }
    // Contains builds its LIKE term after the switch.
    case SelectKind::Contains:
        break;
    }
    p.selField = item.column;
    // For example, Expenses with Supplier, filter "ab" and the sort "Supplier;Bus;Date" gives
    // SELECT * FROM the Expense table WHERE Supplier LIKE :a1 ORDER BY Supplier, Bus, Date, with
    // a1 bound to "%ab%".
    p.sql = selectAll() + " WHERE " + ContainsMatch::term(p, item.column, FilterParam, filter) + order;
    p.focusFilter = true;
    return p;
}

SelectionPlan RecordSelection::oneDate(const QDate& date) const
{
    SelectionPlan p;
    // No ORDER BY is added here; the index fields already set on the query stay.
    p.sql = selectAll() + " WHERE \"Date\" = :" + FilterParam;
    p.params.emplace_back(FilterParam, date);
    return p;
}

SelectionPlan RecordSelection::surname(const QString& text)
{
    SelectionPlan p;
    // instr, not LIKE: the search is case-sensitive, as its prompt says.
    p.sql = "SELECT * FROM \"Names\" WHERE instr(\"Surname\", :" + FilterParam +
            ") > 0 ORDER BY \"Surname\", \"FirstName\", \"Company\", \"EntryDate\"";
    p.params.emplace_back(FilterParam, text);
    return p;
}

void RecordSelection::BindRefAnswer(SelectionPlan& plan, const QString& answer)
{
    bool ok = false;
    // The answer is trimmed and read in base 10, so " 42 " binds 42. A text such as "4a" or ""
    // binds an empty value, which equals no row.
    const int ref = answer.trimmed().toInt(&ok, 10);
    for (auto& [name, value] : plan.params)
        if (name == FilterParam)
            value = ok ? QVariant(ref) : QVariant();
}

bool RecordSelection::countsAsNumber(const QString& filter)
{
    // Only the first character is checked: "-" and "7x" count as numbers, while "" and "abc" do
    // not.
    return !filter.isEmpty() && (filter.front() == '-' || (filter.front() >= '0' && filter.front() <= '9'));
}

QString RecordSelection::selectAll() const
{
    return "SELECT * FROM " + QuoteIdentifier(PageTable(page_));
}

QString RecordSelection::orderBy(const QString& indexFields) const
{
    const QString list = quotedList(indexFields);
    // Empty index fields give no ORDER BY at all.
    return list.isEmpty() ? QString() : " ORDER BY " + list;
}
