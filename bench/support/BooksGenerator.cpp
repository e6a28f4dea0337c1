/*
 * Creates a new books file and fills it from fixed seeds. The schema's tables are made first, then
 * every table's rows are written inside one transaction. Any failure after opening closes the
 * connection and deletes the file and its journal before the error goes on.
 */
#include "support/BooksGenerator.h"

#include <QFile>
#include <QFileInfo>

#include "common/AppError.h"
#include "common/RecordSchema.h"
#include "platform/data/Connection.h"
#include "platform/data/Schema.h"
#include "platform/data/Transaction.h"
#include "support/ClientRows.h"
#include "support/DiaryRows.h"
#include "support/ExpenseRows.h"
#include "support/IncomeRows.h"
#include "support/SeededRandom.h"

namespace {
// The diary is written first, then the clients, expenses and income, from seed, seed + 1, seed + 2
// and seed + 3; with kSeed passed in, the expenses' seed equals BooksGenerator::ExpenseSeed.
void writeRows(Connection& connection, const BooksSize& size, std::uint32_t seed)
{
    // Each table draws from its own seed, so changing how one table is made
    // leaves the others as they were.
    SeededRandom diaryRandom(seed);
    DiaryRows(connection, diaryRandom).write(size.diaryDays);
    SeededRandom clientRandom(seed + 1);
    ClientRows(connection, clientRandom).write(size.clients);
    SeededRandom expenseRandom(seed + 2);
    ExpenseRows(connection, expenseRandom).write(size.expenses);
    SeededRandom incomeRandom(seed + 3);
    IncomeRows(connection, incomeRandom).write(size.incomes);
}
} // namespace

void BooksGenerator::write(const QString& path) const
{
    if (QFileInfo::exists(path))
        throw AppError("The file " + path + " exists already; the books are written to a new file only");
    Connection connection;
    connection.open(path, true);
    try {
        CreateTables(connection, RecordTables());
        Transaction::run(connection, [&] { writeRows(connection, size_, kSeed); });
    } catch (...) {
        connection.close();
        QFile::remove(path);
        QFile::remove(path + "-journal");
        throw;
    }
}
