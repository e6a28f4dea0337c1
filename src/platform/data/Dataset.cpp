#include "platform/data/Dataset.h"

#include <algorithm>
#include <sqlite3.h>

#include "platform/data/ColumnReader.h"
#include "platform/data/Connection.h"
#include "platform/data/DataLink.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/OrderByInMemory.h"
#include "platform/data/RowWriter.h"
#include "platform/data/SplitFetch.h"
#include "platform/data/SqlText.h"
#include "platform/data/Statement.h"
#include "platform/data/TextInterner.h"
#include "platform/data/Transaction.h"

namespace {

QString columnString(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// A second column of the same name (a join) is told apart as the platform does: "Ref_1".
QString uniqueName(const std::vector<FieldDef>& defs, const QString& name)
{
    const auto taken = [&](const QString& candidate) {
        return std::any_of(defs.begin(), defs.end(), [&](const FieldDef& d) {
            return d.name.compare(candidate, Qt::CaseInsensitive) == 0;
        });
    };
    QString candidate = name;
    for (int n = 1; taken(candidate); ++n)
        candidate = name + '_' + QString::number(n);
    return candidate;
}

} // namespace

Dataset::Dataset(Connection& connection) : connection_(connection) {}

Dataset::~Dataset()
{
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
    for (const QString& name : SqlParameterNames(sql)) {
        Param param(name);
        for (const Param& old : params_)
            if (old.name().compare(name, Qt::CaseInsensitive) == 0)
                param.setValue(old.value());
        params.push_back(std::move(param));
    }
    params_ = std::move(params);
    writer_.reset();
}

Param& Dataset::paramByName(const QString& name)
{
    for (Param& param : params_)
        if (param.name().compare(name, Qt::CaseInsensitive) == 0)
            return param;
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

void Dataset::setIndexFieldNames(const QString& fields)
{
    if (!active()) {
        indexText_ = fields;
        return;
    }
    CheckBrowseMode();
    IndexFieldOrder order(resolveFields(fields));
    indexText_ = fields;
    // Rows are kept in the order of the index fields (posted rows move to
    // their place), so the same fields again, however spelled, need no sort.
    const bool sameOrder = !order.empty() && order.fields() == order_.fields();
    std::vector<int> previousFields = order_.fields();
    order_ = std::move(order);
    if (rows_.empty())
        return;
    if (!sameOrder)
        reorderKeepingCurrent(std::move(previousFields));
    bof_ = eof_ = false;
    notifyChanged();
}

void Dataset::sortKeepingCurrent()
{
    if (rows_.empty())
        return;
    const quint64 current = rows_[cur_].seq;
    std::vector<StoredRow>& rows = rows_.order();
    order_.sort(rows);
    cur_ = rowOf(current);
}

void Dataset::reorderKeepingCurrent(std::vector<int> previousFields)
{
    // Going back to the order before (a second title click, or a page that
    // read its last Ref in Ref order) takes the rows as they stood then, when
    // none has changed, come, gone or moved since.
    const bool spareFits = spareOrder_.version == rows_.version() && spareOrder_.fields == order_.fields();
    const quint64 current = rows_[cur_].seq;
    std::vector<StoredRow>& rows = rows_.order();
    if (spareFits) {
        rows.swap(spareOrder_.rows);
    } else {
        spareOrder_.rows = rows;
        order_.sort(rows);
    }
    spareOrder_.fields = std::move(previousFields);
    spareOrder_.version = rows_.version();
    cur_ = rowOf(current);
}

std::size_t Dataset::rowOf(quint64 seq) const
{
    const std::vector<StoredRow>& rows = rows_.order();
    return std::size_t(
        std::find_if(rows.begin(), rows.end(), [&](const StoredRow& r) { return r.seq == seq; }) -
        rows.begin());
}

void Dataset::holdRowPlaces()
{
    if (placesHeld_++ == 0)
        postedWhileHeld_.clear();
}

void Dataset::rewritePostedRows()
{
    if (postedWhileHeld_.empty())
        return;
    std::vector<bool> posted(std::size_t(nextSeq_), false);
    for (quint64 seq : postedWhileHeld_)
        posted[std::size_t(seq)] = true;
    RowWriter& rowWriter = writer();
    const PendingEdit nothingSet;
    Transaction::run(connection_, [&] {
        for (std::size_t r = 0; r < rows_.size(); ++r)
            if (posted[std::size_t(rows_[r].seq)])
                rowWriter.update(rows_, r, nothingSet);
    });
}

void Dataset::releaseRowPlaces()
{
    if (placesHeld_ == 0 || --placesHeld_ > 0)
        return;
    postedWhileHeld_.clear();
    if (!active() || order_.empty())
        return;
    sortKeepingCurrent();
    notifyChanged();
}

std::vector<int> Dataset::resolveFields(const QString& names) const
{
    std::vector<int> indexes;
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
    if (!writer_) {
        const QString table = updateTable();
        if (table.isEmpty())
            fail("Cannot modify a read-only dataset");
        writer_ = std::make_unique<RowWriter>(connection_, table, defs_, resolveFields(keyText_));
    }
    return *writer_;
}

// ---- opening ----

void Dataset::fetch(std::vector<FieldDef>& defs, RowStore& rows)
{
    OrderByInMemory sent(connection_, sql_, orderByInMemory_);
    Statement& statement = sent.statement();
    OrderBySort* orderBySort = sent.sort();
    statement.bindNamed(params_);

    sqlite3_stmt* stmt = statement.handle();
    const int columns = statement.columnCount();
    std::vector<bool> typed(std::size_t(columns), true);
    for (int c = 0; c < columns; ++c) {
        FieldDef def;
        def.name = uniqueName(defs, columnString(sqlite3_column_name(stmt, c)));
        const char* declared = sqlite3_column_decltype(stmt, c);
        typed[std::size_t(c)] = declared != nullptr;
        def.type = FieldTypeOf(columnString(declared));
        def.originTable = columnString(sqlite3_column_table_name(stmt, c));
        def.originColumn = columnString(sqlite3_column_origin_name(stmt, c));
        defs.push_back(def);
    }

    std::vector<FieldType> types(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c)
        types[std::size_t(c)] = defs[std::size_t(c)].type.type;
    rows = RowStore(columns, std::move(spareArena_));
    // Every column read as its declared type (and from the main database,
    // which the readers see), so the parts hold what one read would.
    const bool splittable = orderBySort &&
                            std::all_of(typed.begin(), typed.end(), [](bool t) { return t; }) &&
                            columns > 0 && columnString(sqlite3_column_database_name(stmt, 0)) == "main";
    if (splittable && SplitFetch::Run(connection_, *sent.select(), params_, types, rows, *orderBySort)) {
        for (StoredRow& row : rows.order())
            row.seq = nextSeq_++;
        orderBySort->apply(rows.order());
        return;
    }

    RowReader reader(types);
    bool first = true;
    while (statement.step()) {
        if (first) {
            // A column without a declared type takes the type of its first value.
            for (int c = 0; c < columns; ++c)
                if (!typed[std::size_t(c)] && sqlite3_column_type(stmt, c) != SQLITE_NULL)
                    types[std::size_t(c)] = defs[std::size_t(c)].type.type = TypeOfStoredValue(stmt, c);
            first = false;
        }
        if (orderBySort)
            orderBySort->readRow(stmt);
        reader.read(stmt, rows, rows.insert(rows.size(), nextSeq_++).cells);
    }
    if (orderBySort)
        orderBySort->apply(rows.order());
}

void Dataset::open()
{
    if (active())
        return;
    std::vector<FieldDef> defs;
    RowStore rows;
    fetch(defs, rows);
    defs_ = std::move(defs);
    try {
        order_ = IndexFieldOrder(resolveFields(indexText_));
    } catch (...) {
        defs_.clear();
        throw;
    }
    rows_ = std::move(rows);
    order_.sort(rows_.order());
    writer_.reset();
    state_ = DatasetState::Browse;
    cur_ = 0;
    bof_ = true;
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
    std::vector<int> keys = resolveFields(keyText_);
    std::vector<QVariant> key;
    if (!rows_.empty())
        for (int k : keys)
            key.push_back(rows_.value(cur_, k));
    const std::size_t oldRow = cur_;

    std::vector<FieldDef> defs;
    RowStore rows;
    fetch(defs, rows);
    defs_ = std::move(defs);
    rows_ = std::move(rows);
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
    bof_ = eof_ = rows_.empty();
    notifyChanged();
}

// ---- editing ----

void Dataset::Edit()
{
    checkActive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return;
    if (rows_.empty()) {
        Append();
        return;
    }
    writer();
    pending_.begin(int(defs_.size()));
    state_ = DatasetState::Edit;
    modified_ = false;
    notifyState();
}

void Dataset::Append()
{
    insertRow(true);
}

void Dataset::Insert()
{
    insertRow(false);
}

void Dataset::insertRow(bool append)
{
    checkActive();
    CheckBrowseMode();
    writer();
    fire(BeforeInsert);
    fire(BeforeScroll);

    rowBeforeInsert_ = cur_;
    bofBeforeInsert_ = bof_;
    eofBeforeInsert_ = eof_;
    const std::size_t at = (append || rows_.empty()) ? rows_.size() : cur_;
    rows_.insert(at, nextSeq_++);
    cur_ = at;
    pending_.begin(int(defs_.size()));
    state_ = DatasetState::Insert;
    bof_ = false;
    eof_ = append;
    notifyChanged();
    notifyState();
    try {
        fire(OnNewRecord);
    } catch (...) {
        dropInsertedRow();
        notifyChanged();
        notifyState();
        throw;
    }
    modified_ = false;
    fire(AfterInsert);
    fire(AfterScroll);
}

void Dataset::dropInsertedRow()
{
    rows_.erase(cur_);
    cur_ = rows_.empty() ? 0 : std::min(rowBeforeInsert_, rows_.size() - 1);
    bof_ = rows_.empty() || bofBeforeInsert_;
    eof_ = rows_.empty() || eofBeforeInsert_;
    pending_.clear();
    state_ = DatasetState::Browse;
    modified_ = false;
}

void Dataset::Post()
{
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    requestUpdateRecord();
    fire(BeforePost);
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return; // the handler finished the edit itself
    const bool inserting = state_ == DatasetState::Insert;
    for (;;) {
        try {
            if (inserting)
                writer().insert(rows_, cur_, pending_);
            else
                writer().update(rows_, cur_, pending_);
            break;
        } catch (const DatabaseError& refusal) {
            if (!OnPostError || !OnPostError(*this, refusal))
                throw;
        }
    }

    pending_.applyTo(rows_, cur_);
    if (placesHeld_ > 0)
        postedWhileHeld_.push_back(rows_[cur_].seq);
    pending_.clear();
    state_ = DatasetState::Browse;
    modified_ = false;
    placeCurrentRow();
    if (inserting)
        bof_ = eof_ = false;
    notifyChanged();
    notifyState();
    fire(AfterPost);
}

void Dataset::placeCurrentRow()
{
    if (order_.empty() || placesHeld_ > 0)
        return;
    std::vector<StoredRow>& rows = rows_.order();
    const StoredRow row = rows[cur_];
    rows.erase(rows.begin() + std::ptrdiff_t(cur_));
    cur_ = order_.placeOf(rows, row);
    rows.insert(rows.begin() + std::ptrdiff_t(cur_), row);
}

void Dataset::Cancel()
{
    if (state_ == DatasetState::Insert) {
        dropInsertedRow();
        notifyChanged();
    } else if (state_ == DatasetState::Edit) {
        pending_.clear();
        state_ = DatasetState::Browse;
        modified_ = false;
        notifyRecord(-1);
    } else {
        return;
    }
    notifyState();
    fire(AfterCancel);
}

void Dataset::Delete()
{
    checkActive();
    if (state_ == DatasetState::Insert) {
        Cancel();
        return;
    }
    if (rows_.empty())
        fail("Cannot perform this operation on an empty dataset");
    RowWriter& rowWriter = writer();
    fire(BeforeScroll);
    rowWriter.remove(rows_, cur_);

    rows_.erase(cur_);
    if (cur_ >= rows_.size())
        cur_ = rows_.empty() ? 0 : rows_.size() - 1;
    const bool wasEditing = state_ != DatasetState::Browse;
    pending_.clear();
    state_ = DatasetState::Browse;
    modified_ = false;
    bof_ = eof_ = rows_.empty();
    notifyChanged();
    if (wasEditing)
        notifyState();
    fire(AfterDelete);
    fire(AfterScroll);
}

void Dataset::UpdateRecord()
{
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        requestUpdateRecord();
}

void Dataset::CheckBrowseMode()
{
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    requestUpdateRecord();
    if (modified_)
        Post();
    else
        Cancel();
}

// ---- moving ----

void Dataset::moveTo(std::size_t row)
{
    cur_ = row;
    notifyScrolled();
    fire(AfterScroll);
}

void Dataset::First()
{
    checkActive();
    CheckBrowseMode();
    fire(BeforeScroll);
    bof_ = true;
    eof_ = rows_.empty();
    moveTo(0);
}

void Dataset::Last()
{
    checkActive();
    CheckBrowseMode();
    fire(BeforeScroll);
    eof_ = true;
    bof_ = rows_.empty();
    moveTo(rows_.empty() ? 0 : rows_.size() - 1);
}

void Dataset::Next()
{
    MoveBy(1);
}

void Dataset::Prior()
{
    MoveBy(-1);
}

int Dataset::MoveBy(int distance)
{
    checkActive();
    CheckBrowseMode();
    fire(BeforeScroll);
    if (!((distance > 0 && !eof_) || (distance < 0 && !bof_)))
        return 0;
    bof_ = eof_ = false;
    const auto last = std::ptrdiff_t(rows_.size()) - 1;
    std::ptrdiff_t target = std::ptrdiff_t(cur_) + distance;
    if (target > last) {
        target = last;
        eof_ = true;
    }
    if (target < 0) {
        target = 0;
        bof_ = true;
    }
    const int moved = int(target - std::ptrdiff_t(cur_));
    moveTo(std::size_t(target));
    return moved;
}

int Dataset::RecNo() const
{
    return active() && !rows_.empty() ? int(cur_) + 1 : 0;
}

int Dataset::RecordCount() const
{
    if (!active())
        return 0;
    return int(rows_.size()) - (state_ == DatasetState::Insert ? 1 : 0);
}

bool Dataset::Locate(const QString& fields, const QVariant& values, LocateOptions options)
{
    checkActive();
    CheckBrowseMode();
    const std::vector<int> indexes = resolveFields(fields);
    const QVariantList wanted = indexes.size() == 1 ? QVariantList{values} : values.toList();
    if (indexes.empty() || wanted.size() != qsizetype(indexes.size()))
        fail(QString("Locate needs one value for each of the fields %1").arg(fields));
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        bool match = true;
        for (std::size_t i = 0; i < indexes.size() && match; ++i) {
            const std::size_t f = std::size_t(indexes[i]);
            match = ValueMatches(rows_.value(r, int(f)), wanted[qsizetype(i)], defs_[f], options);
        }
        if (match) {
            fire(BeforeScroll);
            bof_ = eof_ = false;
            moveTo(r);
            return true;
        }
    }
    return false;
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
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return pending_.valueOver(rows_, cur_, field);
    return rows_.value(cur_, field);
}

const StoredCell* Dataset::currentCell(int field) const
{
    checkField(field);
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

// ---- controls ----

void Dataset::DisableControls()
{
    ++disableCount_;
}

void Dataset::EnableControls()
{
    if (disableCount_ == 0)
        return;
    if (--disableCount_ == 0 && noticeMissed_) {
        noticeMissed_ = false;
        eachLink([](DataLink& link) {
            link.stateChanged();
            link.datasetChanged();
        });
    }
}

void Dataset::attach(DataLink* link)
{
    links_.push_back(link);
    ++linksChanged_;
}

void Dataset::detach(DataLink* link)
{
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
    ++linksChanged_;
}

void Dataset::eachLink(const std::function<void(DataLink&)>& notice)
{
    // A notice may attach or detach links; each one still attached hears it once.
    // Every post asks all of a page's thirty-odd controls, so the list is
    // searched only once a notice has changed it.
    const std::vector<DataLink*> links = links_;
    const quint64 changed = linksChanged_;
    for (DataLink* link : links)
        if (linksChanged_ == changed || std::find(links_.begin(), links_.end(), link) != links_.end())
            notice(*link);
}

void Dataset::notifyChanged()
{
    if (ControlsDisabled()) {
        noticeMissed_ = true;
        return;
    }
    eachLink([](DataLink& link) { link.datasetChanged(); });
}

void Dataset::notifyRecord(int field)
{
    if (ControlsDisabled()) {
        noticeMissed_ = true;
        return;
    }
    eachLink([field](DataLink& link) { link.recordChanged(field); });
}

void Dataset::notifyScrolled()
{
    if (ControlsDisabled()) {
        noticeMissed_ = true;
        return;
    }
    eachLink([](DataLink& link) { link.scrolled(); });
}

void Dataset::notifyState()
{
    if (ControlsDisabled()) {
        noticeMissed_ = true;
        return;
    }
    eachLink([](DataLink& link) { link.stateChanged(); });
}

void Dataset::requestUpdateRecord()
{
    eachLink([](DataLink& link) { link.updateRecord(); });
}

// ---- helpers ----

void Dataset::fail(const QString& message) const
{
    throw DatabaseError(name_.isEmpty() ? message : name_ + ": " + message);
}

void Dataset::checkActive() const
{
    if (!active())
        fail("Cannot perform this operation on a closed dataset");
}

void Dataset::fire(const Event& event)
{
    if (event)
        event(*this);
}
