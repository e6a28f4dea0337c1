#pragma once

#include <QString>
#include <vector>

// How a table of the database file is declared: its columns in their order,
// each with the type the file declares for it. The record tables
// (RecordSchema) are written in these terms; platform/data creates and checks
// files from them.
struct ColumnSchema {
    QString name;
    QString declaredType;   // the type name without width: "VARCHAR", "INTEGER", "MONEY"...
    int width = 0;          // characters of a text column; 0 for none
    bool required = false;  // NOT NULL
    bool uniqueKey = false; // the key updates and deletes find a row by; UNIQUE

    // The declared type as the file states it: "VARCHAR(30)", "INTEGER".
    QString declaration() const
    {
        return width > 0 ? QString("%1(%2)").arg(declaredType).arg(width) : declaredType;
    }
};

struct TableSchema {
    QString name;
    std::vector<ColumnSchema> columns;
};
