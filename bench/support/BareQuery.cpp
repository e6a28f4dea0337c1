#include "support/BareQuery.h"

#include <QByteArray>
#include <sqlite3.h>

#include "common/AppError.h"

namespace {
void bind(sqlite3* db, sqlite3_stmt* statement, const QString& name, const QVariant& value)
{
    const QByteArray key = (name.startsWith(':') ? name : ':' + name).toUtf8();
    const int index = sqlite3_bind_parameter_index(statement, key.constData());
    if (index == 0)
        throw AppError("No parameter " + name);
    int rc = SQLITE_OK;
    if (value.isNull())
        rc = sqlite3_bind_null(statement, index);
    else if (value.typeId() == QMetaType::Double)
        rc = sqlite3_bind_double(statement, index, value.toDouble());
    else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        rc = sqlite3_bind_int64(statement, index, value.toLongLong());
    else {
        const QByteArray text = value.toString().toUtf8();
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
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                          sqlite3_column_bytes(statement, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, i)),
                                   sqlite3_column_bytes(statement, i)));
    default:
        return QVariant();
    }
}
} // namespace

int ReadAllRowsBare(sqlite3* db, const QString& sql, const std::vector<std::pair<QString, QVariant>>& params)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK)
        throw AppError(QString::fromUtf8(sqlite3_errmsg(db)));
    std::vector<std::vector<QVariant>> rows;
    try {
        for (const auto& [name, value] : params)
            bind(db, statement, name, value);
        const int columns = sqlite3_column_count(statement);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            std::vector<QVariant> row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row.push_back(column(statement, i));
            rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE)
            throw AppError(QString::fromUtf8(sqlite3_errmsg(db)));
    } catch (...) {
        sqlite3_finalize(statement);
        throw;
    }
    sqlite3_finalize(statement);
    return int(rows.size());
}
