#pragma once

#include <QString>
#include <memory>
#include <vector>

struct sqlite3;

// One open SQLite database file. The file is opened in the engine's normal
// locking mode, so other programs may read and write it at the same time.
class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file. A file that does not exist is created only when
    // createIfMissing is set; otherwise, and for a file that is no database,
    // DatabaseError is raised and the connection stays closed.
    void open(const QString& path, bool createIfMissing = false);
    void close();
    bool connected() const { return db_ != nullptr; }
    const QString& path() const { return path_; }

    // How long a statement waits for another program's lock before the engine
    // refuses it (2 s unless set). Kept across opens; a test holding a lock on
    // purpose shortens it rather than sit out the wait.
    void setBusyTimeout(int milliseconds);

    // Runs statements that take no parameters and return no rows.
    void execute(const QString& sql);

    // While it lives, a lock another connection holds is waited for at most
    // that long (0: not at all) before a statement fails (DatabaseError).
    class LockWaitLimit {
    public:
        LockWaitLimit(Connection& connection, int milliseconds);
        ~LockWaitLimit();
        LockWaitLimit(const LockWaitLimit&) = delete;
        LockWaitLimit& operator=(const LockWaitLimit&) = delete;

    private:
        Connection& connection_;
    };

    // The engine handle, for Statement. Raises DatabaseError when closed.
    sqlite3* handle() const;
    // The engine's text for its last error on this connection.
    QString lastError() const;

    // Whether every write of this connection is committed (no transaction open).
    bool autocommit() const;
    // The file's full path as the engine opened it; empty for a database in
    // memory or a temporary one.
    QString fileName() const;
    // A read-only connection to the same file (the index-th, opened at its
    // first use and kept while this one is open), for reading parts of a
    // result on other threads: each one by one thread at a time. It sees
    // what this connection has committed.
    Connection& reader(std::size_t index);

private:
    friend class Transaction;
    void openWith(const QString& path, int flags);

    sqlite3* db_ = nullptr;
    QString path_;
    int busyTimeoutMs_ = 2000; // another program's write lock of a moment fails no post
    int scopes_ = 0;           // open Transaction scopes
    bool spoilt_ = false;      // one of them failed and undid the transaction
    std::vector<std::unique_ptr<Connection>> readers_;
};
