/*
 * Test fixture that creates a three-row Book table in a temporary SQLite file and opens a data set
 * over it keyed by Ref. Exceptions escaping event handlers are collected in escaped through the
 * application's handler. peek reads the file through a separate read-only SQLite connection, so a
 * test sees what was stored rather than what the data set holds. key and click send synthetic
 * input to widgets.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <sqlite3.h>

#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/ui/Application.h"
#include "support/MouseInput.h"

// A small table on a fresh database file, open in a data set keyed by Ref,
// for the bound controls to show; and what another program would read.
class BoundFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary directory is removed together with the fixture, so each test starts from a
        // new file.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("ui.db");
        connection.open(path, true);
        connection.execute("CREATE TABLE Book (Ref INTEGER NOT NULL UNIQUE, Name VARCHAR(10), Amount MONEY, "
                           "Day DATE, Memo TEXT, Pic BLOB)");
        // Row 2 has NULL Day and Memo, and row 3's memo uses CRLF line breaks; the memo and grid
        // tests rely on both.
        connection.execute("INSERT INTO Book (Ref, Name, Amount, Day, Memo) VALUES "
                           "(1, 'one', 1.5, '2026-01-01', 'first note'), (2, 'two', 20, NULL, NULL), "
                           "(3, 'three', 300, '2026-03-03', 'line 1\r\nline 2')");
        // Ordering by Ref makes RecNo 1, 2 and 3 line up with Ref 1, 2 and 3.
        ds.setSQL("SELECT * FROM Book ORDER BY Ref");
        ds.setKeyFields("Ref");
        ds.open();
        // An exception escaping an event handler takes the program's normal way, to the
        // application's handler (the exception log); the tests read what arrived there.
        ASSERT_NE(Application::current(), nullptr);
        Application::current()->setExceptionHandler([this](const QString& message) { escaped << message; });
    }

    // The handler captures this fixture, so it is cleared before the fixture's members are
    // destroyed.
    void TearDown() override { Application::current()->setExceptionHandler({}); }

    QString peek(const QString& sql)
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        QString result = "<error>";
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK) {
            result = "<none>";
            if (sqlite3_step(stmt) == SQLITE_ROW)
                result = sqlite3_column_type(stmt, 0) == SQLITE_NULL
                             ? QString("<null>")
                             : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        // Both calls run on every path, including a failed prepare, where stmt is still null.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return result;
    }

    static void key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = QString())
    {
        // Press and release are both delivered synchronously. The text argument carries the typed
        // character for widgets that insert text, while navigation keys pass none.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release);
    }

    static void click(QWidget* target, const QPoint& at) { ClickByMouse(*target, QPointF(at)); }

    QStringList escaped;
    QTemporaryDir dir;
    QString path;
    Connection connection;
    // Declared after connection, so the data set is built after the connection it uses and
    // destroyed before it.
    Dataset ds{connection};
};
