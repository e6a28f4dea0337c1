/*
 * Checks that RecordSelection turns a page's selector item, sort text and filter into a
 * SelectionPlan, and that ApplySelection opens a Dataset with that plan. The fixture fills
 * Expense, Income and Names with rows that tell matching rules apart: letter case, quotes, LIKE
 * wildcards, a backslash, floating-point noise and nulls. Most tests plan and apply through run,
 * then read the held Ref column to see which rows came back and in what order. Other tests check
 * the plan's own fields or pin the selector and sort lists by position.
 */
#include <QDate>
#include <optional>

#include "records/RecordsDb.h"
#include "records/selection/RecordSelection.h"

namespace {

// Each test starts from the same seeded tables; datasets other than expend are built inside the
// tests that read them.
class RecordSelectionTest : public RecordsDb {
protected:
    void SetUp() override
    {
        RecordsDb::SetUp();
        // Dates run against Ref, so date order is 4, 2, 3, 1. The 0.30000000000000004 value is
        // there to show that a "0.3" filter still matches once both sides are rounded to cents.
        connection.execute("INSERT INTO Expense (Ref, Date, Bus, Tag, Supplier, Bank, Office) VALUES "
                           "(1, '2026-01-05', 'Shop', 'y', 'O''Brien', 0.30000000000000004, 12.5),"
                           "(2, '2026-01-03', 'Home', 'Y', '50% off', 1, NULL),"
                           "(3, '2026-01-04', 'Shop', 'X', 'a_b', 100, 1),"
                           "(4, '2026-01-02', 'Farm', NULL, 'axb\\c', -5, NULL)");
        connection.execute("INSERT INTO Income (Ref, Date, Bank, Sales, Sourc) VALUES "
                           "(1, '2026-02-01', 12.5, 7, 'Fees'), (2, '2026-02-02', 100, 8, 'Rent')");
        connection.execute("INSERT INTO Names (Ref, Surname, FirstName, Grp, DOB) VALUES "
                           "(57, 'Smith', 'Ann', 'B', '1970-03-01'), (58, 'Smithers', 'Bob', NULL, NULL),"
                           "(59, 'SMITH', 'Cy', 'A', NULL), (60, 'Jones', 'Di', 'A', NULL)");
        // Only expend gets a key field, and it is the dataset that ApplyingPostsAPendingEditFirst
        // edits and posts.
        expend.setKeyFields("Ref");
    }

    // Plans and applies in one step, and returns the plan so a test can check its rewrite,
    // selField, cursor and SQL as well as the rows.
    SelectionPlan run(RecordPage page, Dataset& ds, const SelectionInput& in)
    {
        SelectionPlan p = RecordSelection(page).plan(in);
        ApplySelection(ds, p);
        return p;
    }

    Dataset expend{connection};
};

// This is both the shown text and the index fields of an Expenses sort item, so a plan that keeps
// the dataset's order leaves indexFieldNames equal to it.
const QString ByDate = "Date;Bus;Expense;Supplier;Invoice";

// One Expenses selector check: the input selector and filter, then the expected Refs, filter
// rewrite, selField and cursor.
struct ExpenseCase {
    const char* selector;
    const char* filter;
    QStringList refs; // in date order
    std::optional<QString> rewrite;
    std::optional<QString> selField;
    // Either CursorStays or a fixed position that the plan asks the caller to set.
    int cursor;
};

TEST_F(RecordSelectionTest, ExpensesSelectorItemsHoldTheirRows)
{
    // Worked examples. "0%f" matches "50% off" because % spans "% of". "a_b" matches both "a_b"
    // and "axb\c", giving Refs 4, 3 in date order. "\\" finds only "axb\c", so backslash is not an
    // escape. An empty or non-numeric filter on a number column is rewritten to "1", so Office
    // then finds Ref 3.
    const std::vector<ExpenseCase> cases{
        // contains ignores ASCII case; "X" and no value never match
        {"Tag", "y", {"2", "1"}, std::nullopt, "Tag", CursorStays},
        {"Tag", "", {"2", "1"}, "y", "Tag", CursorStays},
        // cents on both sides
        {"Summary", "0.3", {"1"}, std::nullopt, "Bank", 11},
        {"Summary", "100", {"3"}, std::nullopt, "Bank", 11},
        {"Summary", "-5", {"4"}, std::nullopt, "Bank", 11},
        {"Summary", "abc", {"2"}, "1", "Bank", 11},
        {"Summary", "1x", {}, std::nullopt, "Bank", 11},
        {"Office", "12.5", {"1"}, std::nullopt, "Office", 13},
        {"Office", "", {"3"}, "1", "Office", 13},
        // a quote and \ are themselves; a typed % or _ is a wildcard
        {"Supplier", "O'Brien", {"1"}, std::nullopt, "Supplier", CursorStays},
        {"Supplier", "o_brien", {"1"}, std::nullopt, "Supplier", CursorStays},
        {"Supplier", "%", {"4", "2", "3", "1"}, std::nullopt, "Supplier", CursorStays},
        {"Supplier", "0%f", {"2"}, std::nullopt, "Supplier", CursorStays},
        {"Supplier", "a_b", {"4", "3"}, std::nullopt, "Supplier", CursorStays},
        {"Supplier", "\\", {"4"}, std::nullopt, "Supplier", CursorStays},
        {"All", "abc", {"4", "2", "3", "1"}, "y", "All", 0},
        {"All", "y", {"4", "2", "3", "1"}, std::nullopt, "All", 0},
    };
    for (const ExpenseCase& c : cases) {
        SCOPED_TRACE(QString("%1 / %2").arg(c.selector, c.filter).toStdString());
        const SelectionPlan p = run(RecordPage::Expenses, expend, {c.selector, ByDate, c.filter, "Tag", ""});
        EXPECT_EQ(column(expend, "Ref"), c.refs);
        EXPECT_EQ(p.filterRewrite, c.rewrite);
        EXPECT_EQ(p.selField, c.selField);
        EXPECT_EQ(p.cursor, c.cursor);
        // No selector item changes the order the caller gave.
        EXPECT_EQ(expend.indexFieldNames(), ByDate);
    }
}

TEST_F(RecordSelectionTest, FilterIsBoundAndColumnsComeFromTheList)
{
    // The quote and comment text end up inside a bound LIKE pattern, not inside the SQL, so no row
    // matches.
    const SelectionPlan p = run(RecordPage::Expenses, expend, {"Supplier", ByDate, "x' OR 1=1 --", "", ""});
    EXPECT_EQ(p.sql, "SELECT * FROM \"Expense\" WHERE \"Supplier\" LIKE :a1 ORDER BY \"Date\", "
                     "\"Bus\", \"Expense\", \"Supplier\", \"Invoice\"");
    ASSERT_EQ(p.params.size(), 1u);
    EXPECT_EQ(p.params[0].second.toString(), "%x' OR 1=1 --%");
    EXPECT_EQ(expend.RecordCount(), 0);
    const SelectionPlan n =
        RecordSelection(RecordPage::Expenses).plan({"Summary", "Bank;Bus;Date", "2", "", ""});
    // Summary compares Bank after rounding both sides to two places, and each sort name becomes a
    // quoted ORDER BY column.
    EXPECT_EQ(n.sql, "SELECT * FROM \"Expense\" WHERE ROUND(\"Bank\", 2) = ROUND(:a1, 2) ORDER BY \"Bank\", "
                     "\"Bus\", \"Date\"");
}

TEST_F(RecordSelectionTest, TypedTextNamingNoItemKeepsSelFieldAndIndex)
{
    // The selector and sort texts name no list item. The filter still finds Refs 4 and 3 by
    // Supplier, the fourth input, and they are held in Bus order from the fifth input.
    const SelectionPlan p = run(RecordPage::Expenses, expend,
                                {"Suppl; DROP TABLE Expense", "Bus;Date typed", "a_b", "Supplier", "Bus"});
    EXPECT_FALSE(p.selField.has_value());
    EXPECT_EQ(p.indexFields, "Bus");
    EXPECT_EQ(column(expend, "Ref"), (QStringList{"4", "3"}));
}

// Plans every selector and sort item of every page against the real tables; an unknown column
// would make the engine throw.
TEST_F(RecordSelectionTest, EverySelectorAndSortItemNamesRealColumns)
{
    for (RecordPage page : {RecordPage::Expenses, RecordPage::Income, RecordPage::Clients}) {
        Dataset ds(connection);
        const RecordSelection sel(page);
        for (const SortItem& sort : SortItems(page))
            EXPECT_NO_THROW(ApplySelection(ds, sel.plan({"All", sort.shown, "y", "", ""})))
                << qPrintable(sort.shown);
        for (const SelectorItem& item : SelectorItems(page)) {
            EXPECT_NO_THROW(ApplySelection(ds, sel.plan({item.shown, "Ref", "1", "", ""})))
                << qPrintable(item.shown);
            // The engine would read a quoted name that is no column as a text.
            if (!item.column.isEmpty()) {
                EXPECT_GE(ds.fieldIndex(item.column), 0) << qPrintable(item.column);
            }
        }
    }
}

// Pins list sizes and chosen positions. Clients sort item 18's shown text ends in a tab.
TEST(SelectionMapsTest, ItemsSitAtTheirListPositions)
{
    const auto& clients = SelectorItems(RecordPage::Clients);
    ASSERT_EQ(clients.size(), 33u);
    EXPECT_EQ(clients[5].kind, SelectKind::AllRowsDob);
    EXPECT_EQ(clients[6].kind, SelectKind::BirthdayTool);
    EXPECT_EQ(clients[10].column, "Grp");
    EXPECT_EQ(clients[18].kind, SelectKind::RefNumber);
    EXPECT_EQ(clients[32].shown, "Children");
    EXPECT_EQ(SelectorItems(RecordPage::Expenses).size(), 15u);
    EXPECT_EQ(SelectorItems(RecordPage::Expenses)[12].column, "Bank");
    EXPECT_EQ(SelectorItems(RecordPage::Income).size(), 12u);
    EXPECT_EQ(SortItems(RecordPage::Expenses).size(), 11u);
    EXPECT_EQ(SortItems(RecordPage::Expenses)[4].indexFields, "Date;Bus;Expense;Supplier;Invoice");
    EXPECT_EQ(SortItems(RecordPage::Income).size(), 13u);
    EXPECT_EQ(SortItems(RecordPage::Income)[5].indexFields, "Date;Bus;Incom;Sourc;Ref");
    ASSERT_EQ(SortItems(RecordPage::Clients).size(), 24u);
    EXPECT_EQ(SortItems(RecordPage::Clients)[18].shown, "Surname;FirstName;Company;EntryDate\t");
}

TEST_F(RecordSelectionTest, SortListsGiveTheirIndexFields)
{
    struct Case {
        RecordPage page;
        const char* sort;
        const char* fields;
    };
    // Shown names map to columns: Summary to Bank, Income to Incom, Source to Sourc, Group to Grp,
    // and both invoice spellings to Ref. Text that matches no item, such as one using commas,
    // returns the previous value unchanged.
    const std::vector<Case> cases{
        {RecordPage::Expenses, "Bank;Bus;Date", "Bank;Bus;Date"},
        {RecordPage::Income, "Summary;Date", "Bank;Date"},
        {RecordPage::Income, "Date;Bus;Income;Source;Invoice", "Date;Bus;Incom;Sourc;Ref"},
        {RecordPage::Income, "Date; Bus, Income; Source; Ref", "previous"},
        {RecordPage::Clients, "Group;Surname;FirstName;Company;EntryDate\t",
         "Grp;Surname;FirstName;Company;EntryDate"},
        {RecordPage::Clients, "InvNo\t", "Ref"},
        {RecordPage::Clients, "Inv No", "Ref"},
        {RecordPage::Clients, "Surname,FirstName,Company,EntryDate", "previous"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordSelection(c.page).indexFields(c.sort, "previous"), c.fields) << c.sort;

    run(RecordPage::Expenses, expend, {"All", "Bank;Bus;Date", "y", "", ""});
    // Ordered by Bank: -5 (Ref 4), 0.3 (1), 1 (2), 100 (3).
    EXPECT_EQ(column(expend, "Ref"), (QStringList{"4", "1", "2", "3"}));
    Dataset names(connection);
    run(RecordPage::Clients, names, {"All", "Group;Surname;FirstName;Company;EntryDate\t", "y", "", ""});
    // The null Grp (58) comes first, then group A, then B. Jones (60) precedes SMITH (59), which
    // is greater than Smith only by case.
    EXPECT_EQ(column(names, "Ref"), (QStringList{"58", "60", "59", "57"}));
}

TEST_F(RecordSelectionTest, IncomeNumberItems)
{
    Dataset income(connection);
    const struct {
        const char* selector;
        const char* filter;
        QStringList refs;
        int cursor;
    } cases[] = {{"Summary", "100", {"2"}, 14},
                 {"Summary", "12.5", {"1"}, 14},
                 {"Sales", "8", {"2"}, 17},
                 {"Source", "ee", {"1"}, CursorStays}};
    for (const auto& c : cases) {
        const SelectionPlan p = run(RecordPage::Income, income, {c.selector, "Date", c.filter, "", ""});
        EXPECT_EQ(column(income, "Ref"), c.refs) << c.selector << " " << c.filter;
        EXPECT_EQ(p.cursor, c.cursor);
    }
}

TEST_F(RecordSelectionTest, ClientsSpecialItems)
{
    Dataset names(connection);
    const QString sort = "Surname;FirstName;Company;EntryDate\t";
    const RecordSelection sel(RecordPage::Clients);

    // The DOB item ignores the filter and holds all four clients.
    SelectionPlan dob = run(RecordPage::Clients, names, {"DOB", sort, "nobody", "", ""});
    EXPECT_EQ(names.RecordCount(), 4);
    EXPECT_EQ(dob.cursor, 28);
    EXPECT_EQ(dob.selField, "DOB");

    // The Ref item runs only once an answer is bound. Answers that are empty, non-numeric or carry
    // trailing SQL find no row.
    SelectionPlan ref = sel.plan({"Ref", sort, "y", "", ""});
    EXPECT_TRUE(ref.asksRef);
    EXPECT_EQ(ref.cursor, 41);
    RecordSelection::BindRefAnswer(ref, "57");
    ApplySelection(names, ref);
    EXPECT_EQ(column(names, "Ref"), QStringList{"57"});
    for (const char* answer : {"", "abc", "57 OR 1"}) {
        RecordSelection::BindRefAnswer(ref, answer);
        ApplySelection(names, ref);
        EXPECT_EQ(names.RecordCount(), 0) << answer;
    }

    // The birthday tool item opens nothing and sets no selField.
    const SelectionPlan tool = sel.plan({"DOB Tool", sort, "y", "Surname", ""});
    EXPECT_TRUE(tool.runBirthdayTool);
    EXPECT_FALSE(tool.runsQuery);
    EXPECT_FALSE(tool.selField.has_value());

    // Group searches Grp; an empty filter finds every client with a group.
    const SelectionPlan grp = run(RecordPage::Clients, names, {"Group", sort, "", "", ""});
    // The order 60, 57, 59 holds only if Smith and SMITH compare equal on Surname, leaving
    // FirstName Ann before Cy to decide. A byte-wise compare would put SMITH first.
    EXPECT_EQ(column(names, "Ref"), (QStringList{"60", "57", "59"}));
    EXPECT_FALSE(grp.filterRewrite.has_value());
    EXPECT_EQ(grp.cursor, 0);

    const SelectionPlan all = run(RecordPage::Clients, names, {"All", sort, "x", "", ""});
    // The All item replaces whatever filter was typed with "y".
    EXPECT_EQ(all.filterRewrite, "y");
    EXPECT_EQ(names.RecordCount(), 4);
}

TEST_F(RecordSelectionTest, RowsOfOneDateAndSurnameSearch)
{
    expend.setIndexFieldNames("Bus");
    // A one-date selection keeps the Bus order already set and filters only by date; a date with
    // no rows leaves the dataset empty.
    ApplySelection(expend, RecordSelection(RecordPage::Expenses).oneDate(QDate(2026, 1, 4)));
    EXPECT_EQ(column(expend, "Ref"), QStringList{"3"});
    EXPECT_EQ(expend.indexFieldNames(), "Bus");
    ApplySelection(expend, RecordSelection(RecordPage::Expenses).oneDate(QDate(2026, 1, 9)));
    EXPECT_TRUE(expend.IsEmpty());

    Dataset names(connection);
    ApplySelection(names, RecordSelection::surname("mit"));
    // The surname search is a case-sensitive contains.
    EXPECT_EQ(column(names, "Ref"), (QStringList{"57", "58"})); // not "SMITH": with case
    // Here % is taken literally, so no surname matches.
    ApplySelection(names, RecordSelection::surname("%"));
    EXPECT_TRUE(names.IsEmpty());
}

TEST_F(RecordSelectionTest, ApplyingPostsAPendingEditFirst)
{
    run(RecordPage::Expenses, expend, {"All", ByDate, "y", "", ""});
    expend.Locate("Ref", 2);
    // The edit is left pending when the next selection is applied. Finding Ref 2 by "Edited" shows
    // it was posted before the new query ran.
    expend.Edit();
    expend.FieldByName("Supplier").setAsString("Edited");
    run(RecordPage::Expenses, expend, {"Supplier", ByDate, "Edited", "", ""});
    EXPECT_EQ(column(expend, "Ref"), QStringList{"2"});
}

} // namespace
