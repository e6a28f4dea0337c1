#include "platform/data/SameStateReads.h"

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"

namespace {
// Another program's write of a moment (a post) is waited for; one that lasts
// longer (a walk) leaves the result to be read in one piece, which the write
// does not hold up.
constexpr int kMostWriteWaitMs = 25;
} // namespace

SameStateReads::SameStateReads(Connection& connection, std::size_t count)
{
    // Opened before the lock is taken (a reader is opened at its first use).
    for (std::size_t k = 0; k < count; ++k)
        readers_.push_back(&connection.reader(k));
    connection.executeWaitingAtMost(QStringLiteral("BEGIN IMMEDIATE"), kMostWriteWaitMs);
    try {
        // A read begins with the transaction's first look at the file.
        for (Connection* reader : readers_)
            reader->executeWaitingAtMost(QStringLiteral("BEGIN; PRAGMA schema_version"), 0);
        connection.execute(QStringLiteral("ROLLBACK"));
    } catch (...) {
        endReads();
        try {
            if (!connection.autocommit())
                connection.execute(QStringLiteral("ROLLBACK"));
        } catch (const DatabaseError&) {
        }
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
