#pragma once

#include <QString>

#include "platform/data/FieldType.h"

// What a data set knows of one column of its result.
struct FieldDef {
    QString name; // as the result names it (the alias, if any)
    FieldTypeInfo type;
    QString originTable;  // the table the column comes from; empty for an expression
    QString originColumn; // its name in that table
};
