#pragma once

#include <QString>
#include <QStringList>
#include <sqlite3.h>

// The SQL texts a connection's engine handle runs while this is alive, as
// the engine was given them (what a data set sent, not what it holds).
class SentStatements {
public:
    explicit SentStatements(sqlite3* db) : db_(db)
    {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &note, &texts);
    }
    ~SentStatements() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    SentStatements(const SentStatements&) = delete;
    SentStatements& operator=(const SentStatements&) = delete;

    QString last() const { return texts.isEmpty() ? QString() : texts.back(); }

    QStringList texts;

private:
    static int note(unsigned, void* context, void* stmt, void*)
    {
        static_cast<QStringList*>(context)->append(
            QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))));
        return 0;
    }

    sqlite3* db_;
};
