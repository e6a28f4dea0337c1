/*
 * Builds the designer window around one design document and keeps its panes in step with it. The
 * constructor creates the surface, view, tree, inspector, memo editor and command set over the
 * same document and lays them out under two tool bars. It then wires the surface's selection and
 * the document's changes back into the tree, inspector and memo editor, and calls
 * selectionChanged, updateTitle and showZoom once so every pane starts from the current state.
 * Saving, previewing and closing each apply the memo editor's pending text before they act on the
 * document.
 */
#include "platform/report/designer/ReportDesigner.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Dialogs.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportSource.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/designer/DesignFile.h"
#include "platform/report/designer/DesignStructure.h"
#include "platform/report/designer/DesignSurface.h"
#include "platform/report/designer/DesignTree.h"
#include "platform/report/designer/DesignView.h"
#include "platform/report/designer/DesignerCommands.h"
#include "platform/report/designer/MemoTextEditor.h"
#include "platform/report/designer/ObjectInspector.h"
#include "platform/report/prepare/ReportDataSource.h"
#include "platform/report/preview/PreparationWindow.h"
#include "platform/report/preview/ReportPreview.h"
#include "platform/report/template/ReportTemplate.h"
#include "platform/report/template/TemplateNode.h"

namespace {

// The filter handed to the save dialog; askPath adds the same suffix when the chosen name has
// none.
const QString kFilter = QStringLiteral("Report template|*.fr3");

// Data set names of the source's report, sorted without regard to case; an empty list when there
// is no source.
QStringList datasetsOf(const ReportSource* source)
{
    QStringList names = source ? QStringList(source->report().datasets().keys()) : QStringList();
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Pairs each data set name, in datasetsOf's order, with its field names; a name whose lookup gives
// no data source is skipped. With no source the list is empty, so the loop never reaches
// source->report().
MemoTextEditor::Fields fieldsOf(const ReportSource* source)
{
    MemoTextEditor::Fields fields;
    for (const QString& name : datasetsOf(source))
        if (const ReportDataSource* data = source->report().datasets().value(name))
            fields.emplace_back(name, data->fieldNames());
    return fields;
}

// Drops every trailing full stop, so a reason such as "disk full." fits the save message, which
// adds its own stop after the reason.
QString withoutStop(QString text)
{
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

ReportDesigner::ReportDesigner(std::unique_ptr<DesignDocument> document, const ReportSource* source,
                               Dialogs& dialogs, Shell& shell, Clipboard& clipboard, QWidget* parent)
    : QDialog(parent), document_(std::move(document)), source_(source), dialogs_(dialogs), shell_(shell),
      clipboard_(clipboard)
{
    setObjectName(QStringLiteral("ReportDesigner"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setModal(true);
    // Computed once and given to both the inspector and the commands, so both offer the same
    // sorted list.
    const QStringList datasets = datasetsOf(source_);

    // All the panes exist before the bars are built, because the build functions connect actions
    // to surface_, view_ and commands_.
    surface_ = new DesignSurface(*document_);
    view_ = new DesignView(surface_);
    tree_ = new DesignTree(*document_);
    inspector_ = new ObjectInspector(*document_, dialogs_, datasets);
    memoEditor_ = new MemoTextEditor(*document_, fieldsOf(source_));
    commands_ = new DesignerCommands(*document_, *surface_, dialogs_, clipboard_, datasets, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* upper = new QToolBar(this);
    upper->setObjectName(QStringLiteral("DesignerFileBar"));
    auto* lower = new QToolBar(this);
    lower->setObjectName(QStringLiteral("DesignerInsertBar"));
    layout->addWidget(upper);
    layout->addWidget(lower);
    // File, edit and view actions share the upper bar in this order; insert and arrange share the
    // lower one.
    buildFileBar(upper);
    buildEditBar(upper);
    buildViewBar(upper);
    buildInsertBar(lower);
    buildArrangeBar(lower);

    auto* body = new QSplitter(this);
    body->setObjectName(QStringLiteral("DesignerBody"));
    // Inspector above memo editor, stretching 3:2 and starting at 390 and 260 pixels.
    auto* side = new QSplitter(Qt::Vertical);
    side->addWidget(inspector_);
    side->addWidget(memoEditor_);
    side->setStretchFactor(0, 3);
    side->setStretchFactor(1, 2);
    side->setSizes({390, 260});
    body->addWidget(tree_);
    body->addWidget(view_);
    body->addWidget(side);
    // Only the view, index 1, takes extra room when the window grows; tree, view and side start at
    // 190, 860 and 290 pixels.
    body->setStretchFactor(1, 1);
    body->setSizes({190, 860, 290});
    layout->addWidget(body, 1);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("DesignerStatus"));
    status_->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(status_);

    connect(surface_, &DesignSurface::selectionChanged, this, &ReportDesigner::selectionChanged);
    connect(surface_, &DesignSurface::zoomChanged, this, &ReportDesigner::showZoom);
    // Zooming with the wheel ends width fitting, just as typing a zoom does.
    connect(surface_, &DesignSurface::zoomedByWheel, view_, [this] { view_->setFitting(false); });
    // A refusal shows in the status line until the next pointer position overwrites it.
    connect(surface_, &DesignSurface::refused, status_, &QLabel::setText);
    connect(surface_, &DesignSurface::pointerAt, this, [this](QPointF mm) {
        // Pointer position in millimetres with one decimal, e.g. "12.5, 40.0 mm".
        status_->setText(QStringLiteral("%1, %2 mm").arg(mm.x(), 0, 'f', 1).arg(mm.y(), 0, 'f', 1));
    });
    connect(surface_, &DesignSurface::memoOpened, this, [this](TemplateNode* memo) {
        memoEditor_->edit(memo);
        memoEditor_->focusText();
    });
    // Re-checks the first tool in the group, Select. setChecked emits toggled, not triggered, so
    // the lambda that calls setTool(std::nullopt) does not run here.
    connect(surface_, &DesignSurface::toolFinished, this, [this] {
        if (QAction* pick = tools_->actions().value(0))
            pick->setChecked(true);
    });
    // Choosing in the tree selects on the surface. The surface's selectionChanged then updates the
    // tree, inspector and memo editor, just as a click on the page would.
    connect(tree_, &DesignTree::chosenChanged, surface_,
            [this](const std::vector<TemplateNode*>& nodes) { surface_->select(nodes); });
    connect(document_.get(), &DesignDocument::changed, this, &ReportDesigner::documentChanged);
    // The title is recomputed whenever the undo stack becomes clean or dirty, not only on document
    // changes.
    connect(&document_->undoStack(), &QUndoStack::cleanChanged, this, &ReportDesigner::updateTitle);
    // Run once so the tree, inspector and memo editor start from the surface's initial selection.
    selectionChanged();
    updateTitle();
    showZoom(surface_->zoom());
    surface_->setFocus();
}

ReportDesigner::~ReportDesigner() = default;

// Creates an action owned by the dialog, with the name as its object name. The first key's text is
// appended to the tooltip, e.g. "Prepare the report from the design as it stands (F5)". Every key
// becomes a shortcut.
QAction* ReportDesigner::addAction(QToolBar* bar, const QString& name, const QString& text,
                                   const QString& hint, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setToolTip(keys.isEmpty() ? hint : hint + QStringLiteral(" (%1)").arg(keys.front().toString()));
    action->setStatusTip(hint);
    action->setShortcuts(keys);
    QDialog::addAction(action); // its keys work wherever the focus is in the window
    bar->addAction(action);
    return action;
}

void ReportDesigner::buildFileBar(QToolBar* bar)
{
    connect(addAction(bar, "SaveBtn", "Save", "Save the report template", {QKeySequence::Save}),
            &QAction::triggered, this, &ReportDesigner::save);
    connect(addAction(bar, "SaveAsBtn", "Save As...", "Save the report template under another name",
                      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
            &QAction::triggered, this, &ReportDesigner::saveAs);
    connect(addAction(bar, "PreviewBtn", "Preview", "Prepare the report from the design as it stands",
                      {QKeySequence(Qt::Key_F5)}),
            &QAction::triggered, this, &ReportDesigner::preview);
    // Close goes through reject, so it asks about changes not saved just as Escape does.
    connect(addAction(bar, "CloseBtn", "Close", "Close the designer"), &QAction::triggered, this,
            &ReportDesigner::reject);
    bar->addSeparator();
}

void ReportDesigner::buildEditBar(QToolBar* bar)
{
    QUndoStack& undo = document_->undoStack();
    QAction* undoAction = addAction(bar, "UndoBtn", "Undo", "Undo the last change", {QKeySequence::Undo});
    QAction* redoAction =
        addAction(bar, "RedoBtn", "Redo", "Redo what was undone",
                  {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(undoAction, &QAction::triggered, &undo, &QUndoStack::undo);
    connect(redoAction, &QAction::triggered, &undo, &QUndoStack::redo);
    // From here on, enabled state follows the stack's signals; the two calls below set the state
    // the stack already has before its first signal.
    connect(&undo, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(&undo, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    undoAction->setEnabled(undo.canUndo());
    redoAction->setEnabled(undo.canRedo());
    connect(addAction(bar, "CutBtn", "Cut", "Cut the selected objects", {QKeySequence::Cut}),
            &QAction::triggered, commands_, &DesignerCommands::cut);
    connect(addAction(bar, "CopyBtn", "Copy", "Copy the selected objects", {QKeySequence::Copy}),
            &QAction::triggered, commands_, &DesignerCommands::copy);
    connect(
        addAction(bar, "PasteBtn", "Paste", "Paste objects onto the selected band", {QKeySequence::Paste}),
        &QAction::triggered, commands_, &DesignerCommands::paste);
    connect(addAction(bar, "DuplicateBtn", "Duplicate", "Duplicate the selected objects",
                      {QKeySequence(Qt::CTRL | Qt::Key_D)}),
            &QAction::triggered, commands_, &DesignerCommands::duplicate);
    connect(addAction(bar, "DeleteBtn", "Delete", "Delete what is selected", {QKeySequence::Delete}),
            &QAction::triggered, commands_, &DesignerCommands::remove);
    connect(addAction(bar, "SelectAllBtn", "Select All", "Select every object", {QKeySequence::SelectAll}),
            &QAction::triggered, surface_, &DesignSurface::selectAll);
    bar->addSeparator();
}

void ReportDesigner::buildViewBar(QToolBar* bar)
{
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setObjectName(QStringLiteral("ZoomBox"));
    zoomBox_->setEditable(true);
    zoomBox_->setToolTip(QStringLiteral("Zoom (Ctrl+wheel)"));
    // Preset zooms; the box stays editable, so any number can also be typed.
    for (int percent : {25, 50, 75, 100, 150, 200, 300, 400})
        zoomBox_->addItem(QStringLiteral("%1%").arg(percent));
    // Reads the picked or typed zoom with any percent sign removed: " 150%" becomes 1.5. Text that
    // is not a number leaves the zoom unchanged, but fitting is still turned off. The box is
    // always rewritten from surface_->zoom(), so a bad entry is replaced by the current value.
    auto takeZoom = [this] {
        view_->setFitting(false);
        QString text = zoomBox_->currentText().trimmed();
        text.remove(QLatin1Char('%'));
        bool ok = false;
        const double percent = text.toDouble(&ok);
        if (ok)
            surface_->setZoom(percent / 100);
        showZoom(surface_->zoom());
    };
    // Picking from the list and leaving the typed text both apply the zoom.
    connect(zoomBox_, &QComboBox::activated, this, takeZoom);
    connect(zoomBox_->lineEdit(), &QLineEdit::editingFinished, this, takeZoom);
    bar->addWidget(zoomBox_);
    connect(addAction(bar, "FitWidthBtn", "Width", "Zoom to the page width, also as the window changes"),
            &QAction::triggered, this, [this] { view_->setFitting(true, true); });
    QAction* grid = addAction(bar, "GridBtn", "Grid", "Show the grid");
    grid->setCheckable(true);
    // Checked before the connect below, so this starting state is not sent to the surface; only
    // later toggles are.
    grid->setChecked(true);
    connect(grid, &QAction::toggled, surface_, &DesignSurface::setGridShown);
    QAction* snap =
        addAction(bar, "SnapBtn", "Snap", "Objects snap to the grid (Alt while dragging places freely)");
    snap->setCheckable(true);
    snap->setChecked(true);
    connect(snap, &QAction::toggled, surface_, &DesignSurface::setSnaps);
    gridStep_ = new QDoubleSpinBox(bar);
    gridStep_->setObjectName(QStringLiteral("GridStep"));
    gridStep_->setToolTip(QStringLiteral("Grid step in millimetres"));
    // From 0.1 to 50 mm in steps of 0.5, one decimal shown. The box starts from the surface's
    // step, set before the connect so that value is not sent back.
    gridStep_->setRange(0.1, 50);
    gridStep_->setDecimals(1);
    gridStep_->setSingleStep(0.5);
    gridStep_->setSuffix(QStringLiteral(" mm"));
    gridStep_->setValue(surface_->gridStep());
    connect(gridStep_, &QDoubleSpinBox::valueChanged, surface_, &DesignSurface::setGridStep);
    bar->addWidget(gridStep_);
}

void ReportDesigner::buildInsertBar(QToolBar* bar)
{
    using Kind = DesignInsertion::ObjectKind;
    // Exclusive: checking one tool unchecks the others. Select is added first, which the
    // toolFinished handler relies on when it takes action 0.
    tools_ = new QActionGroup(this);
    tools_->setExclusive(true);
    QAction* pick = addAction(bar, "SelectTool", "Select", "Select and move objects");
    pick->setCheckable(true);
    pick->setChecked(true);
    tools_->addAction(pick);
    connect(pick, &QAction::triggered, this, [this] { surface_->setTool(std::nullopt); });
    // Each drawing tool's kind and the name used for its object name and text.
    const std::pair<Kind, const char*> kinds[] = {{Kind::Memo, "Memo"},         {Kind::Picture, "Picture"},
                                                  {Kind::Line, "Line"},         {Kind::Shape, "Shape"},
                                                  {Kind::Gradient, "Gradient"}, {Kind::Grid, "Grid"}};
    for (const auto& [kind, name] : kinds) {
        const QString text = QLatin1String(name);
        // Memo gets "Draw a new memo on a band (or in a grid's cell)"; Grid has its own hint.
        QAction* tool = addAction(
            bar, text + QStringLiteral("Tool"), text,
            kind == Kind::Grid
                ? QStringLiteral("Draw a grid that repeats its objects in every cell")
                : QStringLiteral("Draw a new %1 on a band (or in a grid's cell)").arg(text.toLower()));
        tool->setCheckable(true);
        tools_->addAction(tool);
        // kind = kind copies the structured binding, which a lambda cannot capture by name before
        // C++20.
        connect(tool, &QAction::triggered, this, [this, kind = kind] { surface_->setTool(kind); });
    }
    auto* band = new QToolButton(bar);
    band->setObjectName(QStringLiteral("BandBtn"));
    band->setText(QStringLiteral("Band"));
    band->setToolTip(QStringLiteral("Insert a band"));
    band->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(band);
    menu->setObjectName(QStringLiteral("BandMenu"));
    // The band types offered, in this order. Each inserts through the commands, and its action's
    // object name is "Insert" plus the element name for that type.
    for (ReportBand::Type type :
         {ReportBand::Type::ReportTitle, ReportBand::Type::PageHeader, ReportBand::Type::GroupHeader,
          ReportBand::Type::MasterData, ReportBand::Type::Child, ReportBand::Type::GroupFooter,
          ReportBand::Type::ReportSummary, ReportBand::Type::PageFooter}) {
        QAction* action = menu->addAction(DesignStructure::bandCaption(type));
        action->setObjectName(QStringLiteral("Insert") + DesignStructure::elementName(type));
        connect(action, &QAction::triggered, this, [this, type] { commands_->insertBand(type); });
    }
    band->setMenu(menu);
    bar->addWidget(band);
    bar->addSeparator();
}

void ReportDesigner::buildArrangeBar(QToolBar* bar)
{
    using Align = DesignArrange::Align;
    // Each entry holds object name, text, hint and alignment; every hint gets " with the first
    // selected" appended.
    const std::tuple<const char*, const char*, const char*, Align> aligns[] = {
        {"AlignLeftBtn", "Left", "Align left edges", Align::Left},
        {"AlignRightBtn", "Right", "Align right edges", Align::Right},
        {"AlignTopBtn", "Top", "Align top edges", Align::Top},
        {"AlignBottomBtn", "Bottom", "Align bottom edges", Align::Bottom},
        {"AlignHCentreBtn", "Centre", "Align centres across", Align::HorizontalCentres},
        {"AlignVCentreBtn", "Middle", "Align centres up and down", Align::VerticalCentres}};
    for (const auto& [name, text, hint, how] : aligns)
        connect(addAction(bar, QLatin1String(name), QLatin1String(text),
                          QLatin1String(hint) + QStringLiteral(" with the first selected")),
                &QAction::triggered, this, [this, how = how] { commands_->align(how); });
    connect(addAction(bar, "SameWidthBtn", "Same width", "Give all the first selected object's width"),
            &QAction::triggered, this, [this] { commands_->sameSize(Qt::Horizontal); });
    connect(addAction(bar, "SameHeightBtn", "Same height", "Give all the first selected object's height"),
            &QAction::triggered, this, [this] { commands_->sameSize(Qt::Vertical); });
    connect(addAction(bar, "SpreadAcrossBtn", "Spread across", "Equal gaps from left to right"),
            &QAction::triggered, this, [this] { commands_->spread(Qt::Horizontal); });
    connect(addAction(bar, "SpreadDownBtn", "Spread down", "Equal gaps from top to bottom"),
            &QAction::triggered, this, [this] { commands_->spread(Qt::Vertical); });
    connect(addAction(bar, "FrontBtn", "Front", "Bring to front"), &QAction::triggered, commands_,
            &DesignerCommands::toFront);
    connect(addAction(bar, "BackBtn", "Back", "Send to back"), &QAction::triggered, commands_,
            &DesignerCommands::toBack);
}

// Passes the surface's selection to the tree and the inspector. The memo editor gets the node only
// when exactly one node is selected and it is a Memo; two memos, or none, give it null.
void ReportDesigner::selectionChanged()
{
    const auto& selection = surface_->selection();
    tree_->showSelection(selection);
    inspector_->inspect(selection);
    memoEditor_->edit(selection.size() == 1 && selection.front()->is("Memo") ? selection.front() : nullptr);
}

// After any document change the tree and inspector reread the document. A memo the memo editor
// holds is kept only while it is still in the surface's selection; otherwise the editor is given
// null.
void ReportDesigner::documentChanged()
{
    tree_->refresh();
    inspector_->refresh();
    if (TemplateNode* memo = memoEditor_->memo())
        memoEditor_->edit(std::find(surface_->selection().begin(), surface_->selection().end(), memo) !=
                                  surface_->selection().end()
                              ? memo
                              : nullptr);
    updateTitle();
}

void ReportDesigner::updateTitle()
{
    // The document path in native separators, plus " *" while the document is modified.
    setWindowTitle(QStringLiteral("Report designer - %1%2")
                       .arg(QDir::toNativeSeparators(document_->path()),
                            document_->isModified() ? QStringLiteral(" *") : QString()));
}

// Shows the zoom rounded to a whole percent, e.g. 1.234 as "123%". The box's signals are blocked
// while its text is rewritten.
void ReportDesigner::showZoom(double zoom)
{
    const QSignalBlocker block(zoomBox_);
    zoomBox_->setEditText(QStringLiteral("%1%").arg(qRound(zoom * 100)));
}

// Saves to the document's current path without asking.
bool ReportDesigner::save()
{
    return saveTo(document_->path());
}

// False when the path dialog is cancelled or the save fails and is not retried.
bool ReportDesigner::saveAs()
{
    const QString path = askPath();
    return !path.isEmpty() && saveTo(path);
}

// Starts the dialog at the document's path. A name without a suffix gets ".fr3", so "sales"
// becomes "sales.fr3", while "sales.txt" stays. Empty when cancelled.
QString ReportDesigner::askPath()
{
    QString path =
        dialogs_.SaveFileName(QStringLiteral("Save the report template as"), document_->path(), kFilter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".fr3");
    return path;
}

// Applies the memo text first so its edits are saved too. DesignFile::save returns an empty reason
// on success. Otherwise the user may pick another path, and the loop retries until a save
// succeeds, the answer is not Yes, or the path dialog is cancelled. savedPath_ is set only by a
// successful save.
bool ReportDesigner::saveTo(QString path)
{
    memoEditor_->apply();
    for (;;) {
        const QString reason = DesignFile::save(*document_, path);
        if (reason.isEmpty()) {
            savedPath_ = path;
            updateTitle();
            return true;
        }
        const ModalResult answer =
            dialogs_.MessageDlg(QStringLiteral("The report template cannot be saved to \"%1\": %2.\n\n"
                                               "Save it under another name?")
                                    .arg(QDir::toNativeSeparators(path), withoutStop(reason)),
                                MsgType::Error, mbYesNo);
        if (answer != ModalResult::Yes)
            return false;
        path = askPath();
        if (path.isEmpty())
            return false;
    }
}

// Applies the memo text, builds a template from the document, and has the source prepare it behind
// a progress window. Only a successful preparation opens the preview, maximised and modal.
void ReportDesigner::preview()
{
    memoEditor_->apply();
    if (!source_) {
        // With no source there is nothing to prepare the design with, so only a message is shown.
        dialogs_.ShowMessage(QStringLiteral("This design belongs to no report run to prepare it with."));
        return;
    }
    PreparedReport pages;
    try {
        ReportTemplate design = document_->build();
        // Set once building succeeds, before preparation, so it stays true even when preparing
        // then fails or is cancelled.
        previewed_ = true;
        PreparationWindow progress(this);
        pages = source_->prepareDesign(std::move(design), &progress);
    } catch (const ReportError& e) {
        // A ReportError from building or preparing shows its message; a cancellation returns
        // without one.
        dialogs_.MessageDlg(e.message(), MsgType::Error, mbOK);
        return;
    } catch (const ReportCancelled&) {
        return;
    }
    ReportPreview shown(pages, dialogs_, shell_, this);
    shown.setWindowState(Qt::WindowMaximized);
    shown.exec();
}

// An unmodified document closes at once. Otherwise Save closes only if saving succeeds, Discard
// closes, and any other answer, Cancel included, keeps the designer open.
bool ReportDesigner::mayClose()
{
    memoEditor_->apply();
    if (!document_->isModified())
        return true;
    const ButtonCaptions saveOrDiscard{{mbYes, QStringLiteral("&Save")}, {mbNo, QStringLiteral("&Discard")}};
    switch (dialogs_.CaptionedMessageDlg(QStringLiteral("Save the changes to the report template \"%1\"?")
                                             .arg(QDir::toNativeSeparators(document_->path())),
                                         MsgType::Confirmation, mbYesNoCancel, saveOrDiscard)) {
    case ModalResult::Yes:
        return save();
    case ModalResult::No:
        return true;
    default:
        return false;
    }
}

void ReportDesigner::reject()
{
    // closing_ is set only after mayClose has agreed, so a later reject closes without asking
    // again.
    if (closing_ || mayClose()) {
        closing_ = true;
        QDialog::reject();
    }
}
