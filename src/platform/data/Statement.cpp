/*
 * Wraps one SQLite prepared statement. The constructor compiles the SQL against the connection's
 * handle, `bind` and `bindNamed` attach values by position or by name, `step` and `execute` run
 * it, and `columnText` reads the current row. Every engine error goes through `fail`, which throws
 * `DatabaseError` with the connection's `sqlite3_errmsg`. `execute` resets the statement when it
 * finishes, and also when a step throws, so the same object can be bound and run again. `step`
 * alone leaves resetting to the caller through `reset`.
 */
#include "platform/data/Statement.h"

#include <QDate>
#include <QDateTime>
#include <sqlite3.h>

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"

Statement::Statement(Connection& connection, const QString& sql) : db_(connection.handle())
{
    const QByteArray text = sql.toUtf8();
    // Only the first statement of the text is compiled. No tail pointer is asked for, so anything
    // after the first statement is ignored.
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt_, nullptr) != SQLITE_OK)
        fail();
    // Text holding only whitespace or comments prepares with `SQLITE_OK` but leaves `stmt_` null,
    // and nothing could then be run.
    if (!stmt_)
        throw DatabaseError("The SQL text holds no statement");
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

void Statement::fail() const
{
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db_)));
}

void Statement::bind(int position, const QVariant& value)
{
    int rc = SQLITE_OK;
    // An invalid `QVariant` and a typed null both bind SQL NULL.
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt_, position);
    } else {
        switch (value.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::UShort:
            // Every signed or small integer type is stored as a 64-bit integer, and `bool` is
            // stored as 0 or 1.
            rc = sqlite3_bind_int64(stmt_, position, value.toLongLong());
            break;
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            rc = sqlite3_bind_int64(stmt_, position, qint64(value.toULongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, position, value.toDouble());
            break;
        case QMetaType::QDate: {
            const QByteArray iso = value.toDate().toString(Qt::ISODate).toUtf8();
            // `SQLITE_TRANSIENT` makes SQLite copy the bytes, which is needed because `iso` is
            // destroyed at the end of this block.
            rc = sqlite3_bind_text(stmt_, position, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime: {
            // A date-time binds only its date part, in the same ISO form as a `QDate`, so the time
            // of day is not stored.
            const QByteArray iso = value.toDateTime().date().toString(Qt::ISODate).toUtf8();
            rc = sqlite3_bind_text(stmt_, position, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(stmt_, position, bytes.constData(), sqlite3_uint64(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            // Any other type, `QString` included, binds as the UTF-8 text of its `toString()`
            // form.
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt_, position, text.constData(), sqlite3_uint64(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    // A position outside 1..`parameterCount()` fails with `SQLITE_RANGE`, which reaches the caller
    // as `DatabaseError`.
    if (rc != SQLITE_OK)
        fail();
}

void Statement::bindNamed(const std::vector<Param>& params)
{
    // Positional `'?'` parameters have no name and keep whatever was bound to them before.
    for (int i = 1; i <= parameterCount(); ++i) {
        const QString name = parameterName(i);
        if (name.isEmpty())
            continue;
        QVariant value;
        // Every param is scanned, so when two share a name in any case the last one wins. When
        // none matches, `value` stays invalid and binds NULL.
        for (const Param& param : params)
            if (param.name().compare(name, Qt::CaseInsensitive) == 0)
                value = param.value();
        bind(i, value);
    }
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(stmt_);
}

QString Statement::parameterName(int position) const
{
    const char* name = sqlite3_bind_parameter_name(stmt_, position);
    // `sqlite3_bind_parameter_name` gives null for a nameless `'?'` parameter.
    if (!name || !*name)
        return {};
    // The first character is the prefix, so `":code"` yields `"code"`.
    return QString::fromUtf8(name + 1);
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any other result code raises `DatabaseError`, and `fail` never returns.
    fail();
}

int Statement::execute()
{
    // On a failed step the statement is reset before rethrowing, so it can be bound and run again.
    try {
        while (step()) {
        }
    } catch (...) {
        sqlite3_reset(stmt_);
        throw;
    }
    // `sqlite3_changes` counts per connection, not per statement. It gives the rows changed by the
    // latest completed INSERT, UPDATE or DELETE, which is this statement when it was such a write.
    const int changed = sqlite3_changes(db_);
    sqlite3_reset(stmt_);
    return changed;
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString Statement::columnText(int column) const
{
    // `sqlite3_column_text` returns null for a NULL value. The byte count is asked for after it,
    // since the conversion to text can change the length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column)) : QString();
}
