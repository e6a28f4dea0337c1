#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "common/RecordSchema.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/Schema.h"

// A fresh database file with the four record tables.
class RecordsDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        connection.open(dir.filePath("records.db"), true);
        CreateTables(connection, RecordTables());
    }

    // The values of one field over the rows held, in the data set's order.
    static QStringList column(Dataset& ds, const QString& field)
    {
        QStringList values;
        const int f = ds.fieldIndex(field);
        for (int row = 0; row < ds.heldRowCount(); ++row)
            values << ds.heldText(row, f);
        return values;
    }

    QTemporaryDir dir;
    Connection connection;
};
