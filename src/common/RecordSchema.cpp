/*
 * Builds the columns of the Diary, Names, Expense and Income tables from small helpers that each
 * fill in a column's name and declared type. key() marks one column per table as the unique key
 * and sets whether it is required. All other columns keep ColumnSchema's defaults: not required
 * and not unique. RecordTables builds fresh schemas on every call.
 */
#include "common/RecordSchema.h"

namespace {

// The only helper that sets a width; declaration() writes it as VARCHAR(n).
ColumnSchema text(const char* name, int width)
{
    return {name, "VARCHAR", width};
}
// Brace initialisation fills only the name and the type and leaves width 0, so the declaration is
// the bare type name.
ColumnSchema integer(const char* name)
{
    return {name, "INTEGER"};
}
// Names keeps its Hours, Tax and similar figures as FLOAT, while amounts in Expense and Income are
// MONEY.
ColumnSchema number(const char* name)
{
    return {name, "FLOAT"};
}
ColumnSchema money(const char* name)
{
    return {name, "MONEY"};
}
ColumnSchema date(const char* name)
{
    return {name, "DATE"};
}
ColumnSchema longText(const char* name)
{
    return {name, "TEXT"};
}
ColumnSchema blob(const char* name)
{
    return {name, "BLOB"};
}
// Takes the column by value and returns the changed copy, so it can wrap a helper's result inline,
// as key(date("Date"), false) does.
ColumnSchema key(ColumnSchema column, bool required)
{
    column.uniqueKey = true;
    column.required = required;
    return column;
}

} // namespace

TableSchema DiaryTable()
{
    // Diary's key is its Date, declared unique but not NOT NULL.
    return {"Diary", {key(date("Date"), false), longText("Day"), text("Tag", 1)}};
}

TableSchema NamesTable()
{
    // Names is keyed by a required integer Ref; Pix is the only BLOB column in any of the tables.
    return {"Names",
            {key(integer("Ref"), true),
             text("Surname", 30),
             text("FirstName", 12),
             text("Company", 50),
             date("EntryDate"),
             text("ABN", 25),
             text("AccountNo", 20),
             text("Cat", 3),
             text("Children", 50),
             text("Code", 6),
             date("DOB"),
             text("Email", 50),
             number("TaxExempt"),
             text("Fax", 20),
             text("Grp", 6),
             text("Haddress", 50),
             text("Hcity", 50),
             number("Hours"),
             text("Hphone", 20),
             text("Hstate", 50),
             text("Hsuburb", 50),
             text("Hzip", 50),
             text("ID", 20),
             text("Mobile", 20),
             text("N1", 35),
             number("N2"),
             number("N3"),
             longText("Notes"),
             date("PaidDate"),
             text("PaidWay", 10),
             number("Taxable"),
             blob("Pix"),
             text("Service", 200),
             text("Spouse", 20),
             text("Tag", 1),
             number("Tax"),
             text("Title", 30),
             text("Waddress", 50),
             text("Wcity", 50),
             text("Web", 100),
             text("Wphone", 20),
             text("Wstate", 50),
             text("Wsuburb", 50),
             text("Wzip", 50)}};
}

TableSchema ExpenseTable()
{
    // Unlike Names and Income, Expense's Ref key is not required. Its Period (6) and Year (4) are
    // wide enough for PeriodStamp's four-character texts.
    return {"Expense",
            {key(integer("Ref"), false),
             date("Date"),
             text("Bus", 10),
             text("Expense", 80),
             text("Supplier", 40),
             text("Invoice", 20),
             money("Bank"),
             text("Cat", 12),
             text("Code", 12),
             money("F1"),
             money("F2"),
             money("F3"),
             money("F4"),
             money("F5"),
             money("F6"),
             money("F7"),
             longText("Notes"),
             money("Office"),
             money("Other"),
             text("PaidBy", 10),
             text("Period", 6),
             money("Phone"),
             text("Tag", 1),
             money("Tax"),
             text("Year", 4)}};
}

TableSchema IncomeTable()
{
    // Income keeps the columns Incom and Sourc, and its Tag takes four characters, against one in
    // the other tables.
    return {"Income",
            {key(integer("Ref"), true),
             date("Date"),
             text("Bus", 10),
             text("Incom", 30),
             text("Sourc", 30),
             text("ABN", 25),
             money("Bank"),
             text("Cat", 12),
             text("Code", 12),
             money("F1"),
             money("F2"),
             money("F3"),
             money("F4"),
             money("F5"),
             money("Interest"),
             longText("Notes"),
             date("OrderDate"),
             text("OrderNo", 15),
             text("PaidBy", 10),
             text("Period", 6),
             money("Sales"),
             text("Tag", 4),
             money("Tax"),
             text("Year", 4)}};
}

std::vector<TableSchema> RecordTables()
{
    return {DiaryTable(), NamesTable(), ExpenseTable(), IncomeTable()};
}
