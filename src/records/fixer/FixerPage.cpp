/*
 * Holds the fixed tables the data management window reads for each record page: its heading, the
 * To edit's first text, and the field box entries that pair a shown name with a column.
 */
#include "records/fixer/FixerPage.h"

// The three tables are function statics built on the first call, so the returned reference stays
// valid for the program's life. OfPage is handed them in the order expenses, income, clients.
const FixerPage::Fields& FixerPage::FieldsOf(RecordPage page)
{
    static const Fields clients{
        "Client  Management", "", {{"Cat", "Cat"}, {"Code", "Code"}, {"Group", "Grp"}}};
    static const Fields expenses{"Expense  Management",
                                 "Expense",
                                 {{"Bus", "Bus"},
                                  {"Cat", "Cat"},
                                  {"Code", "Code"},
                                  {"Expense", "Expense"},
                                  {"PaidBy", "PaidBy"},
                                  {"Supplier", "Supplier"}}};
    // Some Income entries show a name other than their column ("Income" is Incom, "Source" is
    // Sourc), so lookups must use the entry's column, never its shown text.
    static const Fields income{"Income  Management",
                               "Income",
                               {{"Bus", "Bus"},
                                {"Cat", "Cat"},
                                {"Code", "Code"},
                                {"Income", "Incom"},
                                {"Source", "Sourc"},
                                {"PaidBy", "PaidBy"}}};
    return OfPage(page, expenses, income, clients);
}
