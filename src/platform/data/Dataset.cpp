/*
 * Keeps a query's whole result in memory and serves it through a current row. open and Refresh
 * fetch the rows with FetchResult, turn the index field names into an IndexFieldOrder that sorts
 * the rows' order, and drop the RowWriter; writer() builds it again when first needed, from the
 * update table, the field definitions and the key fields. Field reads go through value or
 * currentCell, which lay the pending edit over the held row while editing or inserting. The held*
 * reads serve bound controls by row position. Every refusal raises DatabaseError, prefixed with
 * the data set's name.
 */
#include "platform/data/Dataset.h"

#include "platform/data/DataLink.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/ResultFetch.h"
#include "platform/data/RowWriter.h"
#include "platform/data/SqlText.h"

Dataset::Dataset(Connection& connection) : connection_(connection) {}

Dataset::~Dataset()
{
    // The list is copied and cleared first, and each link's pointer is nulled directly, so a
    // control reacting to datasetChanged cannot detach from, or reach, this dying data set.
    const std::vector<DataLink*> links = links_;
    links_.clear();
    for (DataLink* link : links) {
        link->dataset_ = nullptr;
        link->datasetChanged();
    }
}

// ---- text, parameters, tables ----

void Dataset::setSQL(const QString& sql)
{
    close();
    sql_ = sql;
    std::vector<Param> params;
    // A value carries over only where the new text names the same parameter, compared without
    // case; a ":Id" set before keeps its value under ":id".
    for (const QString& name : SqlParameterNames(sql)) {
        Param param(name);
        for (const Param& old : params_)
            if (old.name().compare(name, Qt::CaseInsensitive) == 0)
                param.setValue(old.value());
        params.push_back(std::move(param));
    }
    params_ = std::move(params);
    // The update table may come from the FROM of the new text, so the writer must be built again.
    writer_.reset();
}

Param& Dataset::paramByName(const QString& name)
{
    for (Param& param : params_)
        if (param.name().compare(name, Qt::CaseInsensitive) == 0)
            return param;
    // fail never returns, so no return value is needed here.
    fail(QString("Parameter '%1' not found").arg(name));
}

void Dataset::setParam(const QString& name, const QVariant& value)
{
    paramByName(name).setValue(value);
}

void Dataset::setUpdateTable(const QString& table)
{
    updateTable_ = table;
    writer_.reset();
}

QString Dataset::updateTable() const
{
    return updateTable_.isEmpty() ? SqlFromTable(sql_) : updateTable_;
}

void Dataset::setKeyFields(const QString& fields)
{
    keyText_ = fields;
    writer_.reset();
}

std::vector<int> Dataset::resolveFields(const QString& names) const
{
    std::vector<int> indexes;
    // Empty parts are skipped, so "Date;;Bus;" gives the indexes of Date and Bus; an unknown name
    // raises.
    for (const QString& part : names.split(';')) {
        const QString name = part.trimmed();
        if (name.isEmpty())
            continue;
        const int index = fieldIndex(name);
        if (index < 0)
            fail(QString("Field '%1' not found").arg(name));
        indexes.push_back(index);
    }
    return indexes;
}

int Dataset::fieldIndex(const QString& name) const
{
    // Looked up several times for every row a walk writes: names of another
    // length are passed without comparing their letters.
    for (std::size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].name.size() == name.size() && defs_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

RowWriter& Dataset::writer()
{
    // Built lazily; every change of table, key fields or field definitions resets it, so it never
    // writes with stale columns.
    if (!writer_) {
        const QString table = updateTable();
        if (table.isEmpty())
            fail("Cannot modify a read-only dataset");
        writer_ = std::make_unique<RowWriter>(connection_, table, defs_, resolveFields(keyText_));
    }
    return *writer_;
}

// ---- opening ----

void Dataset::open()
{
    if (active())
        return;
    FetchedResult fetched = FetchResult(connection_, sql_, params_, orderByInMemory_, spareArena_, nextSeq_);
    defs_ = std::move(fetched.defs);
    try {
        // The index names can only be resolved against the fetched fields. If they fail, the
        // definitions are cleared and the fetched rows are discarded, so the data set stays
        // closed.
        order_ = IndexFieldOrder(resolveFields(indexText_));
    } catch (...) {
        defs_.clear();
        throw;
    }
    rows_ = std::move(fetched.rows);
    order_.sort(rows_.order());
    writer_.reset();
    state_ = DatasetState::Browse;
    cur_ = 0;
    bof_ = true;
    // Bof is always set on open; Eof is also set only when no row arrived.
    eof_ = rows_.empty();
    modified_ = false;
    notifyChanged();
    notifyState();
    fire(AfterOpen);
    if (!rows_.empty())
        fire(AfterScroll);
}

void Dataset::close()
{
    if (!active())
        return;
    // Set first, so the notices below already see a closed data set.
    state_ = DatasetState::Inactive;
    // A closed query is mostly opened again at once (a page's selection),
    // and the pages it held are cheaper to fill than new ones.
    spareArena_ = std::move(rows_).releaseArena();
    rows_ = RowStore();
    spareOrder_ = {};
    defs_.clear();
    pending_.clear();
    order_ = IndexFieldOrder();
    writer_.reset();
    cur_ = 0;
    bof_ = eof_ = true;
    modified_ = false;
    notifyChanged();
    notifyState();
    fire(AfterClose);
}

void Dataset::Refresh()
{
    checkActive();
    CheckBrowseMode();
    // The current row's key values are taken before the fetch. With no key fields the row is kept
    // by position instead: old row 7 with 5 new rows gives row 4.
    std::vector<int> keys = resolveFields(keyText_);
    std::vector<QVariant> key;
    if (!rows_.empty())
        for (int k : keys)
            key.push_back(rows_.value(cur_, k));
    const std::size_t oldRow = cur_;

    FetchedResult fetched = FetchResult(connection_, sql_, params_, orderByInMemory_, spareArena_, nextSeq_);
    defs_ = std::move(fetched.defs);
    rows_ = std::move(fetched.rows);
    order_ = IndexFieldOrder(resolveFields(indexText_));
    order_.sort(rows_.order());
    writer_.reset();

    cur_ = std::min(oldRow, rows_.empty() ? 0 : rows_.size() - 1);
    if (!key.empty()) {
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            bool same = true;
            for (std::size_t i = 0; i < keys.size() && same; ++i)
                same = CompareValues(rows_.value(r, keys[i]), key[i]) == 0;
            if (same) {
                cur_ = r;
                break;
            }
        }
    }
    // Both are set only for an empty result. Unlike open, no AfterOpen or scroll event is raised.
    bof_ = eof_ = rows_.empty();
    notifyChanged();
}

// ---- fields ----

Field Dataset::FieldByName(const QString& name)
{
    checkActive();
    const int index = fieldIndex(name);
    if (index < 0)
        fail(QString("Field '%1' not found").arg(name));
    return Field(*this, index);
}

std::optional<Field> Dataset::FindField(const QString& name)
{
    const int index = fieldIndex(name);
    // Needs no open data set: while closed there are no definitions, so it gives nullopt.
    if (index < 0)
        return std::nullopt;
    return Field(*this, index);
}

std::vector<Field> Dataset::Fields()
{
    std::vector<Field> fields;
    for (int i = 0; i < FieldCount(); ++i)
        fields.emplace_back(*this, i);
    return fields;
}

void Dataset::checkField(int field) const
{
    checkActive();
    if (field < 0 || std::size_t(field) >= defs_.size())
        fail(QString("Field number %1 not found").arg(field));
}

QVariant Dataset::value(int field) const
{
    checkField(field);
    if (rows_.empty())
        return {};
    // A field set during the edit reads its pending value; the others read the held row.
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return pending_.valueOver(rows_, cur_, field);
    return rows_.value(cur_, field);
}

const StoredCell* Dataset::currentCell(int field) const
{
    checkField(field);
    // Null tells the caller to read value() instead, because a pending value hides the held cell.
    if (rows_.empty() ||
        ((state_ == DatasetState::Edit || state_ == DatasetState::Insert) && pending_.isSet(field)))
        return nullptr;
    return &rows_[cur_].cells[field];
}

void Dataset::setValue(int field, QVariant value)
{
    checkField(field);
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        fail("Dataset not in edit or insert mode");
    pending_.set(field, std::move(value));
    modified_ = true;
    notifyRecord(field);
}

QVariant Dataset::heldValue(int row, int field) const
{
    // Out of range gives null rather than raising, so controls can draw any cell; a closed data
    // set holds no rows, so it always gives null.
    if (row < 0 || std::size_t(row) >= rows_.size() || field < 0 || std::size_t(field) >= defs_.size())
        return {};
    if (std::size_t(row) == cur_ && (state_ == DatasetState::Edit || state_ == DatasetState::Insert))
        return pending_.valueOver(rows_, cur_, field);
    return rows_.value(std::size_t(row), field);
}

QString Dataset::heldText(int row, int field) const
{
    if (field < 0 || std::size_t(field) >= defs_.size())
        return {};
    return ValueAsString(heldValue(row, field), defs_[std::size_t(field)]);
}

QString Dataset::heldDisplayText(int row, int field) const
{
    if (field < 0 || std::size_t(field) >= defs_.size())
        return {};
    return ValueDisplayText(heldValue(row, field), defs_[std::size_t(field)]);
}

// ---- helpers ----

void Dataset::fail(const QString& message) const
{
    // With the name "Expend" a message reads "Expend: Field 'X' not found".
    throw DatabaseError(name_.isEmpty() ? message : name_ + ": " + message);
}

void Dataset::checkActive() const
{
    if (!active())
        fail("Cannot perform this operation on a closed dataset");
}

void Dataset::fire(const Event& event)
{
    // Unset events are skipped.
    if (event)
        event(*this);
}
