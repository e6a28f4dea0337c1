/*
 * Runs a SELECT directly on the SQLite C API as a baseline for benchmarks. StepRows prepares the
 * statement, binds the named parameters through bind, hands each row to a visitor and finalizes
 * the statement whether it returns or throws. ReadAllRowsBare's visitor converts every column
 * through column and keeps the rows. StepAllRowsBare's visitor reads each raw value into a sum
 * that is then discarded. Prepare, bind and step failures become AppError carrying the
 * connection's message.
 */
#include "support/BareQuery.h"

#include <QByteArray>
#include <sqlite3.h>

#include "common/AppError.h"

namespace {
void bind(sqlite3* db, sqlite3_stmt* statement, const QString& name, const QVariant& value)
{
    // "id" and ":id" both look up ":id", so only colon-named parameters can be bound.
    const QByteArray key = (name.startsWith(':') ? name : ':' + name).toUtf8();
    // SQLite gives index 0 for an unknown name.
    const int index = sqlite3_bind_parameter_index(statement, key.constData());
    if (index == 0)
        throw AppError("No parameter " + name);
    int rc = SQLITE_OK;
    // Null binds NULL, Double a real, Int or LongLong a 64-bit integer, and any other type its
    // toString text.
    if (value.isNull())
        rc = sqlite3_bind_null(statement, index);
    else if (value.typeId() == QMetaType::Double)
        rc = sqlite3_bind_double(statement, index, value.toDouble());
    else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        rc = sqlite3_bind_int64(statement, index, value.toLongLong());
    else {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because the local buffer is freed when
        // this block ends.
        rc = sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        throw AppError(QString::fromUtf8(sqlite3_errmsg(db)));
}

QVariant column(sqlite3_stmt* statement, int i)
{
    switch (sqlite3_column_type(statement, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, i));
    case SQLITE_TEXT:
        // The text pointer is fetched before sqlite3_column_bytes, so the count is for that same
        // UTF-8 form.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                          sqlite3_column_bytes(statement, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, i)),
                                   sqlite3_column_bytes(statement, i)));
    default:
        return QVariant();
    }
}

// Runs the SELECT with its values bound, handing each row to the visitor.
template <typename Visitor>
int StepRows(sqlite3* db, const QString& sql, const std::vector<std::pair<QString, QVariant>>& params,
             Visitor&& visit)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    // Only the first statement in sql is compiled.
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK)
        throw AppError(QString::fromUtf8(sqlite3_errmsg(db)));
    int rows = 0;
    // The catch finalizes the statement before rethrowing any exception, including one from the
    // visitor.
    try {
        for (const auto& [name, value] : params)
            bind(db, statement, name, value);
        const int columns = sqlite3_column_count(statement);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            visit(statement, columns);
            ++rows;
        }
        // SQLITE_DONE is the only normal end of the loop; any other code, such as SQLITE_BUSY,
        // becomes an AppError.
        if (rc != SQLITE_DONE)
            throw AppError(QString::fromUtf8(sqlite3_errmsg(db)));
    } catch (...) {
        sqlite3_finalize(statement);
        throw;
    }
    sqlite3_finalize(statement);
    return rows;
}

} // namespace

int ReadAllRowsBare(sqlite3* db, const QString& sql, const std::vector<std::pair<QString, QVariant>>& params)
{
    std::vector<std::vector<QVariant>> rows;
    StepRows(db, sql, params, [&](sqlite3_stmt* statement, int columns) {
        std::vector<QVariant> row;
        row.reserve(std::size_t(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(column(statement, i));
        rows.push_back(std::move(row));
    });
    return int(rows.size());
}

int StepAllRowsBare(sqlite3* db, const QString& sql, const std::vector<std::pair<QString, QVariant>>& params)
{
    // volatile keeps the compiler from dropping column reads whose only use is this sum.
    volatile qint64 seen = 0;
    return StepRows(db, sql, params, [&](sqlite3_stmt* statement, int columns) {
        qint64 sum = 0;
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER:
                sum += sqlite3_column_int64(statement, i);
                break;
            case SQLITE_FLOAT:
                sum += qint64(sqlite3_column_double(statement, i));
                break;
            case SQLITE_TEXT:
                // The first byte and the length are added so that the text itself is read, not
                // only its type.
                sum += *sqlite3_column_text(statement, i) + sqlite3_column_bytes(statement, i);
                break;
            case SQLITE_BLOB:
                sum += sqlite3_column_bytes(statement, i);
                break;
            default:
                break;
            }
        }
        seen = seen + sum;
    });
}
