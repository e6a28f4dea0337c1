#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/Field.h"
#include "platform/data/FieldDef.h"
#include "platform/data/FieldValue.h"
#include "platform/data/IndexFieldOrder.h"
#include "platform/data/Param.h"
#include "platform/data/PendingEdit.h"
#include "platform/data/RowStore.h"

class Connection;
class DataLink;
class DatabaseError;
class RowWriter;

enum class DatasetState { Inactive, Browse, Edit, Insert };

// A query over the connection that holds all rows of its result in memory,
// with a current row, edit states, a client-side sort order and row events.
//
// Rows: open() runs the SQL text with its bound ":name" parameters and keeps
// every row (in the text's ORDER BY, which may be applied here rather than
// by the engine: setOrderByInMemory). The client index fields
// ("Date;Bus;Expense") order the held rows (null first, texts without case
// as NOCASE, numbers and dates by value, ties
// in the order the rows arrived); changing them re-sorts without running the
// SQL again and keeps the current row. A posted row moves to its place in
// that order, except during a walk (RowWalk), which keeps posted rows where
// they are and sorts once when it ends.
//
// Moving: First sets Bof, Last sets Eof; Next on the last row sets Eof and
// stays there (Prior on the first row likewise sets Bof); any move that gets
// somewhere clears both; an empty result has both set. Every move first posts
// a pending edit that changed something (an edit that changed nothing is
// cancelled), then raises BeforeScroll, moves and raises AfterScroll.
// BeforeScroll is raised by First, Next, Prior, Last, MoveBy, Locate and
// GotoBookmark (when they find a row), Append, Insert and Delete; not by
// Open, Close, Post, Cancel, Refresh or a re-sort, which keep the current row.
//
// Writing: Post writes the edited row with UPDATE of the update table's
// columns whose values changed (when none did, those set, or the whole row
// when none was set), found by the key fields' values as they were read, or a new row
// with INSERT; Delete runs DELETE by the key. Each is in the file when the
// call returns. The update table is the one after FROM in the SQL text
// unless setUpdateTable names another. A write the engine refuses raises
// DatabaseError with its message and leaves the row in its edit state with
// the values typed.
//
// Events are plain callbacks taking the data set. An exception thrown by one
// reaches the caller of the operation; a throwing BeforePost stops the post,
// a throwing BeforeScroll stops the move, BeforeInsert the insert.
//
// Bound controls attach a DataLink. DisableControls stops their notices
// (counted; see ControlsDisabler), and EnableControls sends one full notice
// when anything happened meanwhile.
class Dataset {
public:
    using Event = std::function<void(Dataset&)>;

    explicit Dataset(Connection& connection);
    ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    // The name the data set's own messages start with ("Expend: ...").
    void setName(const QString& name) { name_ = name; }
    const QString& name() const { return name_; }
    Connection& connection() const { return connection_; }

    // SQL text and parameters. Setting the text closes the data set; the
    // parameters are those the text names, keeping the values of the names
    // it named before.
    void setSQL(const QString& sql);
    const QString& sql() const { return sql_; }
    // Raises DatabaseError when the text names no such parameter.
    Param& paramByName(const QString& name);
    void setParam(const QString& name, const QVariant& value);
    const std::vector<Param>& params() const { return params_; }

    void setUpdateTable(const QString& table);
    // The table posts write to: the one set, else the one after FROM.
    QString updateTable() const;
    // The fields that find a row for updates and deletes, ';'-separated.
    void setKeyFields(const QString& fields);
    const QString& keyFields() const { return keyText_; }
    // The client index fields, ';'-separated (blanks and tabs around a name
    // are ignored); empty for the SQL's own order. A name that is no field
    // raises DatabaseError, when set on an open data set or at open.
    void setIndexFieldNames(const QString& fields);
    const QString& indexFieldNames() const { return indexText_; }

    // Whether a text ending in ORDER BY over plain columns may be sent
    // without it, the rows being put in that same order here, where that is
    // proven to be the engine's order (see OrderByInMemory). On by default; off
    // sends every text as it stands. The rows held are the same either way.
    void setOrderByInMemory(bool allowed) { orderByInMemory_ = allowed; }

    void open();
    // Discards a pending edit.
    void close();
    bool active() const { return state_ != DatasetState::Inactive; }
    // Runs the SQL again, keeping the current row by its key where it is
    // still there.
    void Refresh();

    DatasetState state() const { return state_; }
    // Whether rows can be edited: open, with a table to write to.
    bool CanModify() const { return active() && !updateTable().isEmpty(); }
    // Whether a field was set since Edit, Append or Insert (values set by
    // OnNewRecord do not count).
    bool Modified() const { return modified_; }

    // Edit on an empty data set appends.
    void Edit();
    void Append();
    void Insert(); // before the current row
    void Post();
    void Cancel();
    void Delete();
    // Posts a pending edit that changed something, cancels one that did not.
    void CheckBrowseMode();
    // In edit or insert state: the bound controls write what the user typed
    // into the fields now (a text a field refuses raises, as a post would).
    void UpdateRecord();

    void First();
    void Next();
    void Prior();
    void Last();
    // Moves by that many rows (negative: back); returns how many it moved.
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    // 1-based position of the current row in the current order; 0 when none.
    int RecNo() const;
    // The rows held; a row being inserted counts once posted.
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    // Makes the first row (in the current order) whose fields hold the values
    // current. Several fields: "A;B" with a QVariantList of values.
    bool Locate(const QString& fields, const QVariant& values, LocateOptions options = 0);
    // The current row's own mark, which follows it through re-sorts and posts
    // for as long as the data set holds it (a row read again by Refresh or a
    // new open is another); none while closed or empty.
    std::optional<quint64> Bookmark() const;
    // Makes the row of that mark current, moving as Locate does; false, and
    // no move, when the data set holds no such row (a pending edit is first
    // posted, as for every move).
    bool GotoBookmark(quint64 bookmark);

    // Raises DatabaseError when there is no such field or the data set is closed.
    Field FieldByName(const QString& name);
    std::optional<Field> FindField(const QString& name);
    // In SELECT order; empty while closed.
    std::vector<Field> Fields();
    int FieldCount() const { return int(defs_.size()); }
    const FieldDef& fieldDef(int field) const { return defs_.at(std::size_t(field)); }
    // Position of the field, -1 when there is none; names compare without case.
    int fieldIndex(const QString& name) const;

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // What bound controls draw: every held row in the current order (with a
    // row being inserted), read in place. The current row reads its pending
    // edit. Out of range gives null.
    int heldRowCount() const { return int(rows_.size()); }
    int currentRow() const { return rows_.empty() ? -1 : int(cur_); }
    QVariant heldValue(int row, int field) const;
    QString heldText(int row, int field) const;
    QString heldDisplayText(int row, int field) const;

    Event BeforePost;
    Event AfterPost;
    Event BeforeScroll;
    Event AfterScroll;
    Event AfterDelete;
    Event OnNewRecord;
    Event BeforeInsert;
    Event AfterInsert;
    Event AfterOpen;
    Event AfterClose;
    Event AfterCancel;
    // Raised when the engine refuses the write of a post. Returning true
    // writes the row once more (the handler may have changed its fields
    // meanwhile); false, or no handler, lets the refusal reach the caller.
    std::function<bool(Dataset&, const DatabaseError&)> OnPostError;

private:
    friend class Field;
    friend class DataLink;
    friend class RowWalk;

    // While held (counted), posted rows stay in place and are remembered;
    // the last release sorts the rows once, keeping the current row.
    void holdRowPlaces();
    void releaseRowPlaces();
    void sortKeepingCurrent();
    void reorderKeepingCurrent(std::vector<int> previousFields);
    // Where the row of that arrival number is held.
    std::size_t rowOf(quint64 seq) const;
    // Writes the rows posted while held once more, as they are held, in one
    // transaction: what a walk keeps after a refused row undid its transaction.
    void rewritePostedRows();

    // What the fields read and write.
    QVariant value(int field) const;
    // The current row's held cell of the field, when that is what the field
    // reads (no value set on it since Edit); null otherwise.
    const StoredCell* currentCell(int field) const;
    void setValue(int field, QVariant value);
    void checkField(int field) const;

    void attach(DataLink* link);
    void detach(DataLink* link);
    void notifyChanged();
    void notifyRecord(int field);
    void notifyScrolled();
    void notifyState();
    void requestUpdateRecord();
    void eachLink(const std::function<void(DataLink&)>& notice);
    void notifyUnlessDisabled(const std::function<void(DataLink&)>& notice);

    [[noreturn]] void fail(const QString& message) const;
    void checkActive() const;
    void fire(const Event& event);
    RowWriter& writer();
    std::vector<int> resolveFields(const QString& names) const;
    void insertRow(bool append);
    void dropInsertedRow();
    void placeCurrentRow();
    void moveTo(std::size_t row);

    Connection& connection_;
    QString name_;
    QString sql_;
    std::vector<Param> params_;
    QString updateTable_;
    QString keyText_;
    QString indexText_;
    bool orderByInMemory_ = true;
    std::unique_ptr<RowWriter> writer_;

    DatasetState state_ = DatasetState::Inactive;
    std::vector<FieldDef> defs_;
    RowStore rows_;
    BlockArena spareArena_; // the blocks of the last result closed, for the next open
    IndexFieldOrder order_;
    // The rows as they stood in the order before the current one (by those
    // fields), while the rows are as they were then (their version).
    struct SpareOrder {
        std::vector<int> fields;
        std::vector<StoredRow> rows;
        quint64 version = 0;
    } spareOrder_;
    std::size_t cur_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    bool modified_ = false;
    PendingEdit pending_; // what was set on the current row while editing or inserting
    std::size_t rowBeforeInsert_ = 0;
    bool bofBeforeInsert_ = true;
    bool eofBeforeInsert_ = true;
    quint64 nextSeq_ = 0;
    int placesHeld_ = 0;
    std::vector<quint64> postedWhileHeld_; // by arrival number

    std::vector<DataLink*> links_;
    quint64 linksChanged_ = 0; // counts attaches and detaches
    int disableCount_ = 0;
    bool noticeMissed_ = false;
};
