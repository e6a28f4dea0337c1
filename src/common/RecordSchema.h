#pragma once

#include <vector>

#include "common/TableSchema.h"

// The four record tables of the database file, every column in its order.
// Declared types: text(n) VARCHAR(n), int INTEGER, float FLOAT, money MONEY,
// date DATE, long text TEXT, blob BLOB, so a data set reads each column back
// as its record type (money and float stay apart).
TableSchema DiaryTable();   // key Date
TableSchema NamesTable();   // key Ref (required)
TableSchema ExpenseTable(); // key Ref
TableSchema IncomeTable();  // key Ref (required)

// Diary, Names, Expense, Income.
std::vector<TableSchema> RecordTables();
