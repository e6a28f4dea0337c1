#include "platform/data/Connection.h"

#include <sqlite3.h>

#include "platform/data/DatabaseError.h"

Connection::~Connection()
{
    close();
}

void Connection::open(const QString& path, bool createIfMissing)
{
    // A connection is used by one thread at a time (the user-interface
    // thread; a reader by the thread reading its part), so the engine's
    // per-call locking is only cost (it doubled the time of fetching a large result).
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (createIfMissing)
        flags |= SQLITE_OPEN_CREATE;
    openWith(path, flags);
}

void Connection::openWith(const QString& path, int flags)
{
    // The engine counts every allocation under one lock for the whole
    // program, which threads reading parts of a result then queue on (a
    // round() per row allocates); nothing here reads those counts. Only
    // possible before the engine's first use: later calls change nothing.
    static const bool untracked = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)untracked;
    close();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DatabaseError(message + ": " + path);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs_);
    // The engine opens lazily; reading the schema now reports a file that is
    // no database here rather than at the first query.
    char* error = nullptr;
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        sqlite3_close_v2(db);
        throw DatabaseError(message + ": " + path);
    }
    db_ = db;
    path_ = path;
}

void Connection::close()
{
    readers_.clear();
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    path_.clear();
    scopes_ = 0;
    spoilt_ = false;
}

void Connection::setBusyTimeout(int milliseconds)
{
    busyTimeoutMs_ = milliseconds;
    if (db_)
        sqlite3_busy_timeout(db_, milliseconds);
}

void Connection::execute(const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db_));
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

Connection::LockWaitLimit::LockWaitLimit(Connection& connection, int milliseconds) : connection_(connection)
{
    sqlite3_busy_timeout(connection.handle(), milliseconds);
}

Connection::LockWaitLimit::~LockWaitLimit()
{
    if (connection_.db_)
        sqlite3_busy_timeout(connection_.db_, connection_.busyTimeoutMs_);
}

sqlite3* Connection::handle() const
{
    if (!db_)
        throw DatabaseError("The database connection is not open");
    return db_;
}

QString Connection::lastError() const
{
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
}

bool Connection::autocommit() const
{
    return sqlite3_get_autocommit(handle()) != 0;
}

QString Connection::fileName() const
{
    const char* name = sqlite3_db_filename(handle(), "main");
    return name ? QString::fromUtf8(name) : QString();
}

Connection& Connection::reader(std::size_t index)
{
    const QString file = fileName();
    if (file.isEmpty())
        throw DatabaseError("A database in memory has no readers");
    while (readers_.size() <= index)
        readers_.push_back(nullptr);
    if (!readers_[index]) {
        auto reader = std::make_unique<Connection>();
        reader->busyTimeoutMs_ = busyTimeoutMs_;
        reader->openWith(file, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
        readers_[index] = std::move(reader);
    }
    return *readers_[index];
}
