#include "platform/data/Transaction.h"

#include <sqlite3.h>

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"

Transaction::Transaction(Connection& connection) : connection_(connection)
{
    if (connection_.spoilt_ && connection_.scopes_ > 0)
        throw DatabaseError("An earlier write of this transaction failed, so all of it was undone");
    outermost_ = connection_.scopes_ == 0;
    if (outermost_)
        connection_.execute(QStringLiteral("BEGIN"));
    ++connection_.scopes_;
    open_ = true;
}

Transaction::~Transaction()
{
    rollback();
}

void Transaction::commit()
{
    if (!open_)
        throw DatabaseError("The transaction has ended already");
    if (connection_.spoilt_) {
        rollback();
        throw DatabaseError("An earlier write of this transaction failed, so all of it was undone");
    }
    if (outermost_) {
        try {
            // The engine may refuse the commit (another program reading the
            // file, a full disk) and then keeps the transaction open, which
            // must not outlive this call.
            connection_.execute(QStringLiteral("COMMIT"));
        } catch (...) {
            rollback();
            throw;
        }
    }
    end();
}

void Transaction::rollback() noexcept
{
    if (!open_)
        return;
    // The whole transaction goes, whichever scope failed, so one ROLLBACK
    // serves. On some errors (full disk, I/O) the engine has already rolled
    // back by itself and the connection is in autocommit again.
    try {
        if (connection_.connected() && !sqlite3_get_autocommit(connection_.handle()))
            connection_.execute("ROLLBACK");
    } catch (const DatabaseError&) {
    }
    connection_.spoilt_ = true;
    end();
}

void Transaction::end() noexcept
{
    open_ = false;
    if (connection_.scopes_ > 0)
        --connection_.scopes_;
    if (connection_.scopes_ == 0)
        connection_.spoilt_ = false;
}
