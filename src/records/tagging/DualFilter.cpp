#include "records/tagging/DualFilter.h"

#include "platform/data/Schema.h"
#include "platform/data/Statement.h"
#include "records/selection/ContainsMatch.h"

const QString DualFilter::Stage1Caption = QStringLiteral(" Dual Field Filtering Stage 1");
const QString DualFilter::Stage1Header = QStringLiteral("Filter the   FIRST   field (Grid column)");
const QString DualFilter::ClearTagsQuestion = QStringLiteral("Clear Tags ?");
const QString DualFilter::Aborted = QStringLiteral("Process Aborted !");
const QString DualFilter::IncorrectInputs = QStringLiteral("Incorrect Inputs");

QString DualFilter::Column(RecordPage page, const QString& displayName)
{
    struct Mapping {
        RecordPage page;
        const char* shown;
        const char* column;
    };
    // Only the listed names differ from their column. A page and name pair is matched exactly, so
    // Income "Source" gives "Sourc" while Expenses "Source" matches no entry.
    static const Mapping mappings[] = {
        {RecordPage::Clients, "DOB Tool", ""},   {RecordPage::Clients, "InvNo", "Ref"},
        {RecordPage::Clients, "Group", "Grp"},   {RecordPage::Expenses, "Summary", "Bank"},
        {RecordPage::Income, "Income", "Incom"}, {RecordPage::Income, "Source", "Sourc"},
        {RecordPage::Income, "Summary", "Bank"},
    };
    for (const Mapping& m : mappings)
        if (m.page == page && displayName == QLatin1String(m.shown))
            return QString::fromLatin1(m.column);
    // Any unlisted name comes back as is, for example Expenses "Income" stays "Income";
    // TableColumn then decides whether such a column exists.
    return displayName;
}

std::optional<QString> DualFilter::TableColumn(Connection& connection, const QString& table,
                                               const QString& name)
{
    // The table name is bound as a value, not spliced into the SQL; each row stepped is one column
    // of that table.
    Statement columns(connection, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    columns.bind(1, table);
    while (columns.step()) {
        const QString column = columns.columnText(0);
        // Case is ignored and the table's own spelling is returned, so "cat" reaches the query as
        // "Cat" when the table spells it that way.
        if (column.compare(name, Qt::CaseInsensitive) == 0)
            return column;
    }
    // No match, or a table that yields no rows, gives none, which Run reports as incorrect inputs.
    return std::nullopt;
}

SelectionPlan DualFilter::Plan(RecordPage page, const QString& column1, const QString& value1,
                               const QString& column2, const QString& value2)
{
    SelectionPlan plan;
    // Each term gets its own parameter name, f1 and f2, so the two values bind apart; the columns
    // arrive already checked by TableColumn.
    const QString first = ContainsMatch::term(plan, column1, QStringLiteral("f1"), value1);
    const QString second = ContainsMatch::term(plan, column2, QStringLiteral("f2"), value2);
    // The table name is quoted. indexFields stays unset, so ApplySelection keeps the query's
    // current index fields, and runsQuery keeps its default of true.
    plan.sql = "SELECT * FROM " + QuoteIdentifier(PageTable(page)) + " WHERE " + first + " AND " + second;
    return plan;
}

QString DualFilter::Stage2Caption(RecordPage page)
{
    static const QString expenses = QStringLiteral(" Dual Field Filtering  - STAGE 2"),
                         income = QStringLiteral(" Dual Field Filtering  -  STAGE 2"),
                         clients = QStringLiteral(" Dual Field Filtering - Stage 2");
    return OfPage(page, expenses, income, clients);
}

QString DualFilter::Stage2Header(RecordPage page)
{
    return page == RecordPage::Clients ? QStringLiteral("Filter the   SECOND   field (Grid column)")
                                       : QStringLiteral("Filter the   SECOND   field  (Grid column)");
}

QStringList DualFilter::Stage1Lines(RecordPage page)
{
    // Clients and the ledgers differ in the example and the first-field hints; only Expenses ends
    // on the wording without a comma.
    const bool clients = page == RecordPage::Clients;
    QStringList lines;
    lines
        << (clients
                ? "Complex filtering will isolate records (Grid rows) on two distinct fields  (Grid columns)."
                : "Complex filtering will isolate records (Grid rows) on two distinct fields (Grid columns).")
        << ""
        << (clients
                ? "As an example, say you want to find all the records in field \"Surname\" = Smith with a "
                  "\"Cat\" (category) of m"
                : "As an example, say you want to find all the records in field \"Year\" = 9900 with a "
                  "\"Cat\" (category) of Interest.")
        << ""
        << "You are at  STAGE 1"
        << ""
        << "Select the first set of Criteria here"
        << "";
    // Only Clients gets the note on fields that cannot be filtered, with its blank spacer line.
    if (clients)
        lines << "NB - You cannot Filter using the Tag, DOB or InvNo Fields."
              << "";
    lines
        << (clients
                ? "Select the first field ( eg \"Surname\" ) from the dropdown selector (on the left) below."
                : "Select the first field ( eg \"Year\" ) from the dropdown selector (on the left) below.")
        << (clients
                ? "Place the first desired information in the Filter box to its right.  ( eg Smith ) CASE "
                  "SENSITIVE !"
                : "Place the first desired information in the Filter box to its right.  ( eg 9900 ) CASE "
                  "SENSITIVE !")
        << ""
        << (page == RecordPage::Expenses ? "Click the OK button - go to stage 2."
                                         : "Click the OK button, - go to stage 2.");
    return lines;
}

QStringList DualFilter::Stage2Lines(RecordPage page, const QString& field1, const QString& value1)
{
    const bool clients = page == RecordPage::Clients;
    // field1 is the mapped column, so a first stage of Income "Source" with the value abc reads "(
    // Sourc = abc )".
    return {clients
                ? "The example :- say you want to find all the records in field \"Surname\" = Smith with a "
                  "\"Cat\" (category) of m"
                : "The example :- say you want to find all the records in field \"Year\" 9900 with a "
                  "\"Cat\" (category) of Interest",
            "",
            "You are at STAGE 2",
            "",
            "You have already select the first Criteria ( " + field1 + " = " + value1 + " )",
            "",
            "Now select the second field  eg \"Cat\"  from the drop-down selector.",
            "",
            clients ? "Place the second desired information in the Filter box to its right.  ( eg m ) CASE "
                      "SENSITIVE !"
                    : "Place the second desired information in the Filter box to its right.  ( eg Interest ) "
                      "CASE SENSITIVE !",
            "Click the OK button to finish.",
            "",
            "All records fulfilling BOTH sets of conditions will now be given a \"Tag = y\"",
            "and the database will be filtered on  \"Tag = y\"."};
}
