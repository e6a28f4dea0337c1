#pragma once

#include <vector>

#include "common/TableSchema.h"

class Connection;

// Creates every table that the file does not hold yet, all or none.
void CreateTables(Connection& connection, const std::vector<TableSchema>& tables);

// Checks that the file holds every table with every column, each declared so
// that it reads back as the type the schema gives (text width included).
// Columns the file has beyond these are allowed. Raises DatabaseError naming
// the first missing table, the first missing column or a column of another type.
void VerifyTables(Connection& connection, const std::vector<TableSchema>& tables);

// Double quotes around an identifier, doubling any quote inside it.
QString QuoteIdentifier(const QString& name);
