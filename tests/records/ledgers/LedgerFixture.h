/*
 * Gives each ledger test its own empty record database in a temporary directory, with open Expend
 * and Income datasets over the Expense and Income tables, both keyed and ordered by Ref. SetUp
 * builds the tables before either dataset is opened, and TearDown fails the test if any scripted
 * dialog was left unused. Both datasets' BeforePost hooks share the one lastRef counter.
 */
#pragma once

#include <gtest/gtest.h>

#include <QMap>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

#include "common/RecordSchema.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/Schema.h"
#include "support/DatasetRows.h"
#include "support/ScriptedDialogs.h"

// A fresh record database with an open Expend and Income query, numbering
// new rows on posting as the pages do.
class LedgerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        connection.open(dir.filePath("ledger.db"), true);
        CreateTables(connection, RecordTables());
        expend = makeQuery("Expend", "SELECT * FROM Expense ORDER BY Ref");
        income = makeQuery("Income", "SELECT * FROM Income ORDER BY Ref");
    }

    void TearDown() override { dialogs.verifyAllConsumed(); }

    std::unique_ptr<Dataset> makeQuery(const QString& name, const QString& sql)
    {
        auto ds = std::make_unique<Dataset>(connection);
        ds->setName(name);
        ds->setSQL(sql);
        ds->setKeyFields("Ref");
        // Only a row posted with a null Ref takes a number; a row given its Ref by the test keeps
        // it and leaves lastRef unchanged.
        ds->BeforePost = [this](Dataset& d) {
            if (d.FieldByName("Ref").IsNull())
                d.FieldByName("Ref").setAsInteger(++lastRef);
        };
        ds->open();
        return ds;
    }

    QTemporaryDir dir;
    Connection connection;
    ScriptedDialogs dialogs;
    std::unique_ptr<Dataset> expend;
    std::unique_ptr<Dataset> income;
    // Pre-incremented, so the first numbered row gets 1, the next 2, across both tables.
    int lastRef = 0;
};
