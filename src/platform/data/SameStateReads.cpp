#include "platform/data/SameStateReads.h"

#include <sqlite3.h>

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Statement.h"

namespace {

// Another program's commit (a moment) is waited for; a longer hold leaves
// the result to be read in one piece, which the other program does not hold up.
constexpr int kMostLockWaitMs = 25;

bool InRead(Connection& connection)
{
    return sqlite3_txn_state(connection.handle(), "main") != SQLITE_TXN_NONE;
}

// The count of other connections' commits this connection has seen; read
// outside any read of its own, it looks at the newest committed state.
qint64 CommitsSeen(Connection& connection, int mostWaitMs)
{
    const Connection::LockWaitLimit wait(connection, mostWaitMs);
    Statement version(connection, QStringLiteral("PRAGMA data_version"));
    if (!version.step())
        throw DatabaseError(QStringLiteral("The database gave no data version"));
    return sqlite3_column_int64(version.handle(), 0);
}

} // namespace

SameStateReads::SameStateReads(Connection& connection, std::size_t count)
{
    // Opened before the first look (a reader is opened at its first use).
    for (std::size_t k = 0; k < count; ++k)
        readers_.push_back(&connection.reader(k));
    if (InRead(connection)) // an unfinished statement: its looks would see its own state
        throw DatabaseError(QStringLiteral("The connection is inside a read"));
    try {
        const qint64 before = CommitsSeen(connection, kMostLockWaitMs);
        for (std::size_t k = 0; k < readers_.size(); ++k) {
            Connection& reader = *readers_[k];
            const Connection::LockWaitLimit wait(reader, k == 0 ? kMostLockWaitMs : 0);
            // A read begins with the transaction's first look at the file.
            reader.execute(QStringLiteral("BEGIN; PRAGMA schema_version"));
            if (!InRead(reader))
                throw DatabaseError(QStringLiteral("A reader holds no read"));
        }
        if (CommitsSeen(connection, 0) != before)
            throw DatabaseError(QStringLiteral("Another connection committed while the reads began"));
    } catch (...) {
        endReads();
        throw;
    }
}

SameStateReads::~SameStateReads()
{
    endReads();
}

void SameStateReads::endReads() noexcept
{
    for (Connection* reader : readers_) {
        try {
            if (!reader->autocommit())
                reader->execute(QStringLiteral("ROLLBACK"));
        } catch (const DatabaseError&) {
        }
    }
}
