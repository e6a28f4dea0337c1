#pragma once

#include <cstddef>
#include <vector>

class Connection;

// Read transactions on the first readers of a connection (Connection::reader)
// that all read one committed state of the file, so that the parts of a
// result read on them are together one read at one moment.
//
// The engine cannot hand one read's state to another connection, so no
// commit may fall between the readers' beginnings. While they begin, the
// connection itself holds the file's write lock (BEGIN IMMEDIATE, nothing
// written), without which no other connection can commit:
// - in the rollback journal it comes with a read lock, which keeps every
//   commit out, and no other writer can be on its way to a commit (holding
//   the pending lock, which would refuse the readers' read locks);
// - in WAL mode a read takes the newest committed state when it begins, and
//   under the lock that stays the state it was when the lock was taken.
// The lock is given up as soon as the last reader has begun, so another
// program's writer waits for it only for those few statements (and, in the
// rollback journal, for the reads to end, as for any read).
//
// No lock is waited for while one is held: the connection waits a moment
// for the write lock (holding nothing meanwhile) and the readers not at all.
// While another program writes for longer (holds the write lock, or in the
// rollback journal is committing), the reads fail to begin and the caller
// reads in one piece, so neither program waits for the other's time-out.
class SameStateReads {
public:
    // Begins a read on readers 0 to count - 1. Raises DatabaseError when they
    // cannot all begin at once; then none is left open.
    SameStateReads(Connection& connection, std::size_t count);
    // Ends the reads, giving up their locks. The readers must be idle.
    ~SameStateReads();
    SameStateReads(const SameStateReads&) = delete;
    SameStateReads& operator=(const SameStateReads&) = delete;

    std::size_t count() const { return readers_.size(); }
    Connection& reader(std::size_t k) { return *readers_[k]; }

private:
    void endReads() noexcept;

    std::vector<Connection*> readers_;
};
