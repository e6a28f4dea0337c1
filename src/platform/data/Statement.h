#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <vector>

#include "platform/data/Param.h"

struct sqlite3;
struct sqlite3_stmt;
class Connection;

// One prepared SQL statement. Values are always bound, never spliced into the
// text. Every failure raises DatabaseError with the engine's message.
class Statement {
public:
    Statement(Connection& connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds by 1-based position: null (invalid QVariant), text, whole numbers,
    // real numbers, QDate as ISO text "YYYY-MM-DD", and QByteArray as a blob.
    void bind(int position, const QVariant& value);
    // Binds each ":name" parameter to the value of the one of that name in
    // the list (names compared without case), null when none is.
    void bindNamed(const std::vector<Param>& params);
    int parameterCount() const;
    // The parameter's name without its ':' prefix (empty for '?').
    QString parameterName(int position) const;

    // Runs one step; true while it delivers a row.
    bool step();
    // Runs the statement to its end and resets it, so it can run again with
    // new values; returns the number of rows it changed.
    int execute();
    void reset();

    int columnCount() const;
    // The current row's value of a column as text (empty for null).
    QString columnText(int column) const;
    sqlite3_stmt* handle() const { return stmt_; }
    sqlite3* database() const { return db_; }

private:
    [[noreturn]] void fail() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};
