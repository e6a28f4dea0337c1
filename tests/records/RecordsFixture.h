#pragma once

#include <gtest/gtest.h>

#include "shell/AppState.h"
#include "shell/books/DatabaseOpener.h"
#include "shell/books/RecordCounters.h"
#include "support/TestServices.h"

// A fresh database with the four empty tables, its queries open and new
// rows numbered.
class RecordsFixture : public ::testing::Test {
protected:
    RecordsFixture() { EXPECT_TRUE(DatabaseOpener(state, *services.dialogs).OpenDatabase()); }

    // Appends and posts a row with the given field texts.
    static void AddRow(Dataset& query, const QList<QPair<QString, QString>>& values)
    {
        query.Append();
        for (const auto& [field, text] : values)
            query.FieldByName(field).setAsString(text);
        query.Post();
    }

    TestServices services;
    AppState state{FixedPaths::From(services.paths)};
    RecordCounters counters{state};
};
