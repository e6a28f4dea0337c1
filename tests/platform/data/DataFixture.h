#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sqlite3.h>

#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"

// A fresh database file with one small ledger table, a connection to it, and
// a second, independent engine handle to see what really reached the file.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("test.db");
        connection.open(path, true);
        connection.execute("CREATE TABLE Ledger (Ref INTEGER NOT NULL UNIQUE, Name VARCHAR(10), "
                           "Amount MONEY, Rate FLOAT, Day DATE, Notes TEXT, Pic BLOB)");
    }

    void TearDown() override
    {
        if (other)
            sqlite3_close(other);
    }

    void addRows(const QStringList& values)
    {
        for (const QString& v : values)
            connection.execute("INSERT INTO Ledger (Ref, Name, Amount, Rate, Day) VALUES (" + v + ")");
    }

    // Opens a data set over the whole table, keyed by Ref.
    void openLedger(Dataset& ds, const QString& index = QString())
    {
        ds.setSQL("SELECT * FROM Ledger ORDER BY Ref");
        ds.setKeyFields("Ref");
        ds.setIndexFieldNames(index);
        ds.open();
    }

    // A one-value query through the second handle; "<null>" for null, "<none>" for no row.
    QString peek(const QString& sql)
    {
        if (!other &&
            sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return "<cannot open>";
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(other, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            return QString("<error %1>").arg(sqlite3_errmsg(other));
        QString result = "<none>";
        if (sqlite3_step(stmt) == SQLITE_ROW)
            result = sqlite3_column_type(stmt, 0) == SQLITE_NULL
                         ? QString("<null>")
                         : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return result;
    }

    QStringList column(Dataset& ds, const QString& field)
    {
        QStringList values;
        for (int r = 0; r < ds.heldRowCount(); ++r)
            values << ds.heldText(r, ds.fieldIndex(field));
        return values;
    }

    QTemporaryDir dir;
    QString path;
    Connection connection;
    sqlite3* other = nullptr;
};
