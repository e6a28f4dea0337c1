/*
 * Binds a QTableView to a Dataset through the DataLink callbacks, with DBGridModel supplying the
 * cells and DBGridDelegate the editors. The data set owns the current row: followDataset moves the
 * view's current cell to the data set's row and the selected_ column, under following_ so
 * currentChanged does not turn it back into a move. A cell the user moves to goes the other way,
 * through MoveBy in currentChanged. selected_ is a logical column index; positions given to
 * callers are visual ones, converted through the header, since titles can be dragged. An error
 * held in commitError_ is rethrown from closeEditor, or dropped in editorLeft with the editor kept
 * open.
 */
#include "platform/ui/db/DBGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <utility>

#include "platform/data/Dataset.h"
#include "platform/ui/db/DBGridDelegate.h"
#include "platform/ui/db/DBGridModel.h"

// The model is made before setModel, which needs it.
DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new DBGridModel(*this))
{
    setModel(model_);
    setItemDelegate(new DBGridDelegate(*this));
    // One current cell, no range selection: a title click then selects nothing either.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Editing starts on typing, the edit key or a double click, and not on a click into the
    // current cell.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    // Rows keep the data set's order; a title click is reported through titleClicked instead.
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Movable titles make a column's visual position differ from its logical index.
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int index) { emit titleClicked(positionOf(index)); });
}

DBGrid::~DBGrid() = default;

void DBGrid::setDataset(Dataset* dataset)
{
    DataLink::setDataset(dataset);
}

DBGridColumn& DBGrid::addColumn(const QString& fieldName, const QString& title, int width)
{
    // The new column's logical index is the count before it, e.g. the third column gets 2.
    const int index = columnCount();
    columns_.push_back(std::make_unique<DBGridColumn>(*this, index, fieldName, title));
    // Field indexes are resolved before the reset so the model reads them for the new column.
    resolveFields();
    model_->reset();
    // The width is set after the reset, once the header has the new section.
    setColumnWidth(index, width);
    followDataset();
    // The reference stays valid as columns_ grows, since each column lives in its own allocation.
    return *columns_.back();
}

DBGridColumn& DBGrid::columnAtPosition(int position) const
{
    return column(horizontalHeader()->logicalIndex(position));
}

int DBGrid::positionOf(int index) const
{
    return horizontalHeader()->visualIndex(index);
}

int DBGrid::selectedIndex() const
{
    // With no columns, position 0 is reported.
    return columns_.empty() ? 0 : positionOf(selected_);
}

void DBGrid::setSelectedIndex(int position)
{
    const int index = horizontalHeader()->logicalIndex(position);
    // A position out of range maps to -1 and is ignored.
    if (index < 0)
        return;
    const QModelIndex current = currentIndex();
    // Going through setCurrentIndex lets currentChanged move the row and change the column
    // together.
    if (current.isValid())
        setCurrentIndex(model_->index(current.row(), index)); // currentChanged tells the column change
    else
        changeColumn(index);
}

QString DBGrid::selectedField() const
{
    return columns_.empty() ? QString() : column(selected_).fieldName();
}

QWidget* DBGrid::openEditor() const
{
    // An index widget counts only while the view is editing.
    return state() == QAbstractItemView::EditingState ? indexWidget(currentIndex()) : nullptr;
}

void DBGrid::commitEditor()
{
    QWidget* editor = openEditor();
    if (!editor)
        return;
    commitData(editor);
    // commitData may hold an error, which closeEditor then rethrows, leaving the editor open.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DBGrid::CommitEditors(QWidget& root)
{
    // root itself, if it is a grid, is committed before its descendants.
    QList<DBGrid*> grids = root.findChildren<DBGrid*>();
    if (auto* self = qobject_cast<DBGrid*>(&root))
        grids.prepend(self);
    for (DBGrid* grid : grids)
        grid->commitEditor();
}

void DBGrid::editorTyped()
{
    Dataset* ds = dataset();
    // As soon as the row differs from what is stored, the navigator offers Post and Cancel.
    if (ds && ds->active() && ds->state() == DatasetState::Browse && !ds->IsEmpty())
        ds->Edit();
}

void DBGrid::editorLeft(QWidget* editor)
{
    if (editor != openEditor())
        return;
    commitData(editor);
    // std::exchange both clears the held error and tests it.
    if (std::exchange(commitError_, nullptr))
        return; // the editor keeps the refused text; the next step that writes it reports it
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// row is the zero-based model row; DBGridCell gets it one-based as row + 1.
DBGridCellStyle DBGrid::cellStyle(int row, int index) const
{
    const DBGridColumn& col = column(index);
    DBGridCellStyle style;
    style.background = col.color().isValid() ? col.color() : palette().color(QPalette::Base);
    style.text = palette().color(QPalette::Text);
    style.font = font();
    const Dataset* ds = dataset();
    const bool currentRow = ds && row == ds->currentRow();
    // Only the data set's current row in the selected column is highlighted.
    const bool focused = currentRow && index == selected_;
    if (focused) {
        style.background = palette().color(QPalette::Highlight);
        style.text = palette().color(QPalette::HighlightedText);
    }
    if (OnDrawColumnCell)
        OnDrawColumnCell(DBGridCell{row + 1, col, currentRow, focused}, style);
    return style;
}

void DBGrid::columnTitleChanged(int index)
{
    model_->titleChanged(index);
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    try {
        // A failed commit throws here; the view is put back on the current row unless it was
        // already following.
        QTableView::currentChanged(current, previous); // commits an open editor
    } catch (...) {
        if (!following_)
            followDataset(); // back to the cell whose editor holds the refused text
        throw;
    }
    // A move made by followDataset must not be fed back into the data set.
    if (following_ || !current.isValid())
        return;
    const int column = current.column();
    Dataset* ds = dataset();
    if (ds && ds->active() && current.row() != ds->currentRow()) {
        try {
            // A relative move: current row 3 and clicked row 7 give MoveBy(4).
            ds->MoveBy(current.row() - ds->currentRow());
        } catch (...) {
            followDataset();
            throw;
        }
    }
    changeColumn(column);
    // The move may have ended elsewhere: an appended row nobody typed into
    // was dropped, or the posted row took another place in the order.
    followDataset();
}

void DBGrid::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyPress && OnKeyPress(*event))
        return;
    Dataset* ds = dataset();
    // Keypad arrows count as plain keys.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (ds && ds->active() && plain) {
        const bool untouchedInsert = ds->state() == DatasetState::Insert && !ds->Modified();
        switch (event->key()) {
        case Qt::Key_Down:
            // Down on the last row, or in an empty set, appends unless the current row is an
            // untouched insert; either way the view does not move.
            if (ds->currentRow() == ds->heldRowCount() - 1 || ds->heldRowCount() == 0) {
                if (!untouchedInsert && ds->CanModify())
                    ds->Append();
                return;
            }
            break;
        case Qt::Key_Up:
            // Up from an untouched insert cancels it, dropping the blank row.
            if (untouchedInsert) {
                ds->Cancel();
                return;
            }
            break;
        case Qt::Key_Escape:
            // Outside Edit and Insert, Escape goes on to the view, which closes an open editor.
            if (ds->state() == DatasetState::Edit || ds->state() == DatasetState::Insert) {
                ds->Cancel();
                return;
            }
            break;
        default:
            break;
        }
    }
    QTableView::keyPressEvent(event);
}

void DBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Throwing before the base call keeps the editor, and its text, open.
    if (commitError_) {
        const std::exception_ptr error = std::exchange(commitError_, nullptr);
        std::rethrow_exception(error);
    }
    QTableView::closeEditor(editor, hint);
}

void DBGrid::datasetChanged()
{
    resolveFields();
    model_->reset();
    followDataset();
}

// Only the data set's current row is redrawn; the argument is not used.
void DBGrid::recordChanged(int)
{
    if (const Dataset* ds = dataset())
        model_->rowChanged(ds->currentRow());
}

void DBGrid::scrolled()
{
    // The current cell follows the data set's row, then the whole view is repainted.
    followDataset();
    viewport()->update();
}

void DBGrid::stateChanged()
{
    const Dataset* ds = dataset();
    // A cancelled edit takes the typing of the open editor with it.
    if (QWidget* editor = openEditor(); editor && (!ds || ds->state() == DatasetState::Browse ||
                                                   ds->state() == DatasetState::Inactive))
        QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    viewport()->update();
}

void DBGrid::updateRecord()
{
    commitEditor();
}

void DBGrid::resolveFields()
{
    const Dataset* ds = dataset();
    for (const auto& col : columns_)
        col->setFieldIndex(ds && ds->active() ? ds->fieldIndex(col->fieldName()) : -1);
}

void DBGrid::followDataset()
{
    const QScopedValueRollback<bool> guard(following_, true);
    const Dataset* ds = dataset();
    const int row = ds ? ds->currentRow() : -1;
    // A row the model does not hold, or no columns, leaves no current cell.
    if (row < 0 || row >= model_->rowCount() || columns_.empty()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        return;
    }
    const QModelIndex target = model_->index(row, selected_);
    // Setting the same index again is skipped.
    if (currentIndex() != target)
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    scrollTo(target);
}

void DBGrid::changeColumn(int index)
{
    // No signals for the column already selected; colExit fires before the change and colEnter
    // after.
    if (index == selected_)
        return;
    emit colExit();
    selected_ = index;
    emit colEnter();
    viewport()->update();
}
