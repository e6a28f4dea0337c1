#pragma once

#include <QString>

class Connection;

// A group of writes that reach the file together or not at all. Scopes nest:
// the outermost one is the engine's transaction and only its commit makes the
// writes durable. An inner scope costs the engine nothing (no savepoint: as
// any failure undoes the whole transaction, there is never a part of it to
// go back to), so a post inside a walk of a hundred thousand rows adds no
// statements of its own.
//
//     Transaction walk(connection);
//     for (...) dataset.Post();   // each post opens an inner scope of its own
//     walk.commit();
//
// Any failure inside a scope (a statement, or the commit itself, whose lock or
// disk write the engine may refuse) undoes the whole transaction, not only the
// failing step: the connection is back in autocommit and a retry really
// writes, instead of landing in a transaction left open that the close would
// roll back. The scopes around a failed one are spoilt: opening a scope in
// them or committing them raises DatabaseError, so a walk never reports
// success over writes undone under it. A scope left without commit (an
// exception passing through) counts as failed.
class Transaction {
public:
    // Raises DatabaseError when the engine refuses to begin, or when an
    // enclosing scope is spoilt.
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Ends the scope keeping its writes. On failure the whole transaction is
    // rolled back and DatabaseError raised with the engine's message.
    void commit();
    // Ends the scope undoing the whole transaction (as any failure does).
    void rollback() noexcept;

    // Runs body in a scope of its own and commits; an exception out of body
    // rolls back and passes on.
    template <typename Body> static void run(Connection& connection, Body&& body)
    {
        Transaction scope(connection);
        body();
        scope.commit();
    }

private:
    void end() noexcept;

    Connection& connection_;
    bool outermost_ = false;
    bool open_ = false;
};
