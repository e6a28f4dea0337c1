#pragma once

#include <QTableView>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/data/DataLink.h"
#include "platform/ui/db/DBGridCell.h"
#include "platform/ui/db/DBGridColumn.h"

class Dataset;
class DBGridModel;
class QKeyEvent;

// A grid over one data set, kept in step with its current row both ways:
// clicking or moving to another row moves the data set (which posts a pending
// edit and raises its scroll events), and moving the data set moves the
// grid's current row. Columns are defined in code and addressed by position;
// the user may drag them to other positions for the rest of the run.
//
// A cell being typed into belongs to its row: the first key that changes an
// editor's text puts the data set into edit state, and every step of the
// data set that posts or moves (Post, CheckBrowseMode) first writes the open
// editor's text into its field. A text that does not convert raises
// ConvertError from that step, which then does not run; the editor stays open
// with the text for mending. Leaving the cell writes the field as well; a
// refused text is then reported once, by the commit that met it (the focus
// going to the error box or to another control reports nothing more). Cancel
// drops the editor's text with the row's edit. The down arrow on the last row appends a
// row; the up arrow on an appended row nobody typed into drops it; Escape
// cancels a pending edit. While the data set's controls are disabled the grid
// does not follow it; it reads everything again once they are enabled.
class DBGrid : public QTableView, private DataLink {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return DataLink::dataset(); }

    // Adds a column at the next designed position.
    DBGridColumn& addColumn(const QString& fieldName, const QString& title, int width);
    int columnCount() const { return int(columns_.size()); }
    // The column now standing at this position (0 = leftmost).
    DBGridColumn& columnAtPosition(int position) const;
    // The column by the index it was added with.
    DBGridColumn& column(int index) const { return *columns_.at(std::size_t(index)); }
    int positionOf(int index) const;

    // Position of the current column; moving it raises colExit, then colEnter.
    int selectedIndex() const;
    void setSelectedIndex(int position);
    // Name of the current column's field (empty when the grid has no columns).
    QString selectedField() const;
    // Writes the text of an open cell editor into its field and closes the
    // editor, as leaving the cell would. A text the field refuses raises
    // ConvertError and the editor stays open.
    void commitEditor();
    // commitEditor for every grid inside root (root included).
    static void CommitEditors(QWidget& root);

    // Chooses each cell's look when it is painted (after the grid's own choice).
    std::function<void(const DBGridCell& cell, DBGridCellStyle& style)> OnDrawColumnCell;
    // Sees every key pressed in the grid or its cell editor first; true swallows it.
    std::function<bool(QKeyEvent& event)> OnKeyPress;

    // For the delegate and the columns.
    DBGridCellStyle cellStyle(int row, int index) const;
    void columnTitleChanged(int index);
    void holdCommitError(std::exception_ptr error) { commitError_ = error; }
    // The user changed the text of an open editor.
    void editorTyped();
    // The editor lost the focus to another control of the window: its text
    // goes into the field when the field takes it; a refused text stays in
    // the open editor, unreported, for the next step that needs it.
    void editorLeft(QWidget* editor);

signals:
    // A title was clicked; position is where that column stands.
    void titleClicked(int position);
    void colEnter();
    void colExit();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Keeps the editor open after a refused value and raises the refusal.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void datasetChanged() override;
    void recordChanged(int fieldIndex) override;
    void scrolled() override;
    void stateChanged() override;
    void updateRecord() override;

    QWidget* openEditor() const;
    void resolveFields();
    void followDataset();
    void changeColumn(int index);

    DBGridModel* model_;
    std::vector<std::unique_ptr<DBGridColumn>> columns_;
    int selected_ = 0;       // index of the current column
    bool following_ = false; // the grid is moving to the data set's row, not the other way
    std::exception_ptr commitError_;
};
