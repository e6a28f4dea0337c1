#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

struct sqlite3;

// The reference a query is measured against: the same SELECT run through
// sqlite3_prepare/step alone, every column of every row read into memory.
// Returns the number of rows read; raises AppError when the engine fails.
int ReadAllRowsBare(sqlite3* db, const QString& sql,
                    const std::vector<std::pair<QString, QVariant>>& params = {});

// What the engine alone takes for the same SELECT: every column of every row
// read through sqlite3_column_*, nothing kept. The floor under any fetch.
int StepAllRowsBare(sqlite3* db, const QString& sql,
                    const std::vector<std::pair<QString, QVariant>>& params = {});
