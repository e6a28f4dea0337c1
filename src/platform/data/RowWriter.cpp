#include "platform/data/RowWriter.h"

#include <QStringList>

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/PendingEdit.h"
#include "platform/data/RowStore.h"
#include "platform/data/Schema.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

RowWriter::RowWriter(Connection& connection, QString table, const std::vector<FieldDef>& fields,
                     std::vector<int> keyFields)
    : connection_(connection), table_(std::move(table)), positionOf_(fields.size(), -1),
      keys_(std::move(keyFields))
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& field = fields[i];
        if (!field.originColumn.isEmpty() && field.originTable.compare(table_, Qt::CaseInsensitive) == 0) {
            positionOf_[i] = int(columns_.size());
            columns_.push_back(int(i));
            names_.push_back(QuoteIdentifier(field.originColumn));
        }
    }
    if (columns_.empty())
        throw DatabaseError(QString("No field of the data set comes from table %1").arg(table_));
    for (int key : keys_) {
        const FieldDef& field = fields[std::size_t(key)];
        if (field.originColumn.isEmpty() || field.originTable.compare(table_, Qt::CaseInsensitive) != 0)
            throw DatabaseError(
                QString("Key field '%1' is not a column of table %2").arg(field.name, table_));
        keyNames_.push_back(QuoteIdentifier(field.originColumn));
    }
}

RowWriter::~RowWriter() = default;

QString RowWriter::whereKey() const
{
    if (keyNames_.empty())
        throw DatabaseError(QString("No key field is set to find rows of table %1").arg(table_));
    QStringList terms;
    for (const QString& name : keyNames_)
        terms << name + " IS ?";
    return " WHERE " + terms.join(" AND ");
}

void RowWriter::addKey(const RowStore& rows, std::size_t row, std::vector<QVariant>& values) const
{
    for (int key : keys_)
        values.push_back(rows.value(row, key));
}

void RowWriter::insert(const RowStore& rows, std::size_t row, const PendingEdit& edit)
{
    std::vector<QVariant> values;
    values.reserve(columns_.size());
    for (int column : columns_)
        values.push_back(edit.valueOver(rows, row, column));
    run(
        insert_,
        [this] {
            QStringList marks, names;
            for (const QString& name : names_) {
                names << name;
                marks << "?";
            }
            return "INSERT INTO " + QuoteIdentifier(table_) + " (" + names.join(", ") + ") VALUES (" +
                   marks.join(", ") + ")";
        },
        values, false);
}

namespace {

// Exactly the same value: the same kind, both null or both equal (a text
// differing only in letter case is a change).
bool SameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.metaType() == b.metaType() && a == b;
}

} // namespace

void RowWriter::update(const RowStore& rows, std::size_t row, const PendingEdit& edit)
{
    // Only the columns that changed are written: a walk that marks a row
    // binds one value, and the engine leaves the key's index alone. A post
    // that changed nothing still writes, so it still finds the row: the
    // fields set with their values as they are (a walk marking rows already
    // marked rewrites one column, not thirty), or the whole row when none
    // was set.
    std::vector<bool> changed(columns_.size());
    std::vector<bool> set(columns_.size());
    bool anyChanged = false;
    bool anySet = false;
    for (int field : edit.fieldsSet()) {
        const int i = positionOf_[std::size_t(field)];
        if (i < 0)
            continue; // not a column of the table
        set[std::size_t(i)] = anySet = true;
        if (!SameValue(rows.value(row, field), edit.valueOver(rows, row, field)))
            changed[std::size_t(i)] = anyChanged = true;
    }
    if (!anyChanged)
        changed = anySet ? set : std::vector<bool>(columns_.size(), true);
    std::vector<QVariant> values;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (changed[i])
            values.push_back(edit.valueOver(rows, row, columns_[i]));
    addKey(rows, row, values);
    std::unique_ptr<Statement>& slot = updates_[changed];
    run(
        slot,
        [this, &changed] {
            QStringList sets;
            for (std::size_t i = 0; i < names_.size(); ++i)
                if (changed[i])
                    sets << names_[i] + " = ?";
            return "UPDATE " + QuoteIdentifier(table_) + " SET " + sets.join(", ") + whereKey();
        },
        values, true);
}

void RowWriter::remove(const RowStore& rows, std::size_t row)
{
    std::vector<QVariant> values;
    addKey(rows, row, values);
    run(
        remove_, [this] { return "DELETE FROM " + QuoteIdentifier(table_) + whereKey(); }, values, true);
}

void RowWriter::run(std::unique_ptr<Statement>& slot, const std::function<QString()>& sql,
                    const std::vector<QVariant>& values, bool exactlyOneRow)
{
    // A connection opened again since is another engine handle.
    if (!slot || slot->database() != connection_.handle())
        slot = std::make_unique<Statement>(connection_, sql());
    Transaction write(connection_);
    for (std::size_t i = 0; i < values.size(); ++i)
        slot->bind(int(i) + 1, values[i]);
    const int changed = slot->execute();
    if (exactlyOneRow && changed == 0)
        throw DatabaseError(
            QString("The row was not found in table %1; another program may have changed or deleted it")
                .arg(table_));
    if (exactlyOneRow && changed > 1)
        throw DatabaseError(
            QString("The key does not find one row of table %1; nothing was written").arg(table_));
    write.commit();
}
