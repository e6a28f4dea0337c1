#pragma once

#include <cstddef>
#include <vector>

class Connection;

// Read transactions on the first readers of a connection (Connection::reader)
// that all read one committed state of the file, so that the parts of a
// result read on them are together one read at one moment.
//
// The engine cannot hand one read's state to another connection, so the
// readers begin one after another and no commit may fall between their
// beginnings. Nothing here takes the write lock, which would refuse another
// program's transaction that read first and then writes (the engine refuses
// at once the lock upgrade that would deadlock). Instead the connection
// itself, outside any read of its own, counts the commits of other
// connections it sees (PRAGMA data_version) just before the first reader
// begins and again just after the last has; when the count moved, a commit
// may have fallen between them, the reads end and the caller reads in one
// piece. Each look takes the newest committed state, so a commit that a
// reader could see and the first look could not moves the count by the
// second:
// - in WAL mode a read takes the newest committed state when it begins, and
//   the count moves whenever the newest state changed since the
//   connection's last look (every commit rewrites the log's index header,
//   which the engine compares with the one it last saw);
// - in the rollback journal the first reader's read lock already keeps
//   every commit out until the reads end, so the check can only find a
//   commit from before the first reader began, after which all of them
//   read the same state anyway: it costs a read in one piece, never a torn
//   one.
// This holds on a file the program can only read as well (another user's
// books, read-only media): neither the reads nor the looks need to write,
// where a write lock is no lock at all on such a file.
//
// No lock is waited for while one is held: the first look and the first
// reader wait a moment for another program's commit (holding nothing
// meanwhile), the other readers and the last look not at all (in the
// rollback journal a committing writer's pending lock refuses new read
// locks while it waits for ours to go). So neither program waits for the
// other's time-out; the parts' reads hold up another program's commit only
// in the rollback journal, as any read does.
class SameStateReads {
public:
    // Begins a read on readers 0 to count - 1. Raises DatabaseError when they
    // cannot all begin at once on one committed state, or the connection is
    // inside a read of its own; then none is left open.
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
