#include "platform/data/RowWriter.h"

#include <QStringList>

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Schema.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

RowWriter::RowWriter(Connection& connection, QString table, const std::vector<FieldDef>& fields,
                     std::vector<int> keyFields)
    : connection_(connection), table_(std::move(table)), keys_(std::move(keyFields))
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& field = fields[i];
        if (!field.originColumn.isEmpty() && field.originTable.compare(table_, Qt::CaseInsensitive) == 0) {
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

QString RowWriter::whereKey() const
{
    if (keyNames_.empty())
        throw DatabaseError(QString("No key field is set to find rows of table %1").arg(table_));
    QStringList terms;
    for (const QString& name : keyNames_)
        terms << name + " IS ?";
    return " WHERE " + terms.join(" AND ");
}

void RowWriter::insert(const std::vector<QVariant>& row)
{
    QStringList marks;
    std::vector<QVariant> values;
    for (int column : columns_) {
        marks << "?";
        values.push_back(row[std::size_t(column)]);
    }
    QStringList names;
    for (const QString& name : names_)
        names << name;
    run("INSERT INTO " + QuoteIdentifier(table_) + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") +
            ")",
        values, false);
}

void RowWriter::update(const std::vector<QVariant>& before, const std::vector<QVariant>& after)
{
    QStringList sets;
    std::vector<QVariant> values;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        sets << names_[i] + " = ?";
        values.push_back(after[std::size_t(columns_[i])]);
    }
    const QString where = whereKey();
    for (int key : keys_)
        values.push_back(before[std::size_t(key)]);
    run("UPDATE " + QuoteIdentifier(table_) + " SET " + sets.join(", ") + where, values, true);
}

void RowWriter::remove(const std::vector<QVariant>& before)
{
    const QString where = whereKey();
    std::vector<QVariant> values;
    for (int key : keys_)
        values.push_back(before[std::size_t(key)]);
    run("DELETE FROM " + QuoteIdentifier(table_) + where, values, true);
}

void RowWriter::run(const QString& sql, const std::vector<QVariant>& values, bool exactlyOneRow)
{
    Transaction write(connection_);
    int changed = 0;
    {
        Statement statement(connection_, sql);
        for (std::size_t i = 0; i < values.size(); ++i)
            statement.bind(int(i) + 1, values[i]);
        changed = statement.execute();
    }
    if (exactlyOneRow && changed == 0)
        throw DatabaseError(
            QString("The row was not found in table %1; another program may have changed or deleted it")
                .arg(table_));
    if (exactlyOneRow && changed > 1)
        throw DatabaseError(
            QString("The key does not find one row of table %1; nothing was written").arg(table_));
    write.commit();
}
