/*
 * Builds the frame shared by the Expenses and Income pages and runs the steps they share. The
 * constructor lays out the header panels, the navigator, the grid beside a form of fields and the
 * notes, and an empty footer grid. The derived page then fills the form and the footer through
 * addField, addCaptions, addRateEdit, addTotals and the button adders. Selection, tag, notes and
 * record tools are helpers given the page's query and controls. selectorChanged_, sumButton_ and
 * tools_ exist only after connectSelection, the Sum button and addRecordTools, so the steps that
 * use them need those calls first.
 */
#include "records/ledgers/LedgerPage.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

#include "common/DateTimeText.h"
#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/ui/db/DBEdit.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/db/DBNavigator.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ReadableLabels.h"
#include "records/grid/GridColumnHighlight.h"
#include "records/ledgers/graphs/GraphPoints.h"
#include "records/pagekit/BusyLook.h"
#include "records/pagekit/ClipboardText.h"
#include "records/pagekit/PageExit.h"
#include "records/pagekit/PageHeader.h"
#include "records/selection/RecordSelection.h"
#include "records/tagging/TagTools.h"
#include "shell/AppState.h"
#include "shell/books/RecordCounters.h"
#include "shell/windows/NamedControl.h"

namespace {

// The footer's grid: each line of boxes has its captions in the row above it.
constexpr int CaptionRow(int line)
{
    return 2 * line;
}
constexpr int BoxRow(int line)
{
    return 2 * line + 1;
}
// A small gap sets the buttons apart from the boxes.
constexpr int GapRow = 4;
constexpr int ButtonRow = 5;

} // namespace

// The stamper is bound to the page's own rows. The Book and Names are copied into members, and
// every later step reads those copies.
LedgerPage::LedgerPage(AppState& state, Services& services, const Book& book, const Names& names,
                       QWidget* parent)
    : QWidget(parent), state_(state), services_(services),
      stamper_(book.rows, state.settings, services.dlg()), book_(book), names_(names)
{
    Named(this, names.page);
    headPanel_ = Named(new GradientPanel(this), names.headPanel);
    headPanel_->setMinimumHeight(28);
    subHead_ = Named(new GradientPanel(this), names.subHead);
    footer_ = Named(new GradientPanel(this), names.footer);
    footer_->setLabelsReadable(true);

    selector_ = PageHeader::FieldSelector(subHead_, names.selector, SelectorTexts(book_.page));
    filter_ = PageHeader::FilterEdit(subHead_, names.filter);
    sort_ = PageHeader::SortList(subHead_, names.sort, SortTexts(book_.page));
    allButton_ = PageHeader::AllButton(subHead_, names.allButton);
    dateButton_ = PageHeader::DateButton(subHead_, names.dateButton);
    PageHeader::Arrange(subHead_, {selector_, filter_, sort_, allButton_, dateButton_});

    grid_ = Named(new DBGrid(this), names.grid);
    GridColumns::Add(*grid_, book_.columns);
    // The grid, the navigator and the notes are all bound to book_.rows, the same query that the
    // selection, tags and record tools act on.
    grid_->setDataset(&book_.rows);
    navigator_ = Named(new DBNavigator(services_.dlg(), this), names.navigator);
    navigator_->setDataset(&book_.rows);
    notes_ = Named(new DBMemo(this), names.notes);
    notes_->setDataset(&book_.rows);
    notes_->setFieldName("Notes");
    copyNotesButton_ = Named(new ShapeButton(this), names.copyNotes, "Copy all notes to Clipboard");
    copyNotesButton_->setText("Copy Notes");

    // fields_ is empty here. Each addField call appends a row to it, above the copy button and the
    // notes, and the notes take the side column's spare height.
    fields_ = new QFormLayout;
    auto* side = new QVBoxLayout;
    side->addLayout(fields_);
    side->addWidget(copyNotesButton_);
    side->addWidget(notes_, 1);
    auto* body = new QHBoxLayout;
    // The stretch factors of 4 to 1 give the grid most of the body's width and the side column the
    // rest.
    body->addWidget(grid_, 4);
    body->addLayout(side, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(headPanel_);
    page->addWidget(subHead_);
    page->addWidget(navigator_);
    page->addLayout(body, 1);
    page->addWidget(footer_);
    // The footer grid starts with only the gap row. Captions, boxes and buttons come later from
    // the page's add calls.
    footerGrid_ = new QGridLayout(footer_);
    footerGrid_->setVerticalSpacing(2);
    footerGrid_->addItem(new QSpacerItem(0, 4), GapRow, 0);

    // Mouse events reach the memo through its viewport, so filtering the viewport lets eventFilter
    // see a double click before the memo handles it.
    notes_->viewport()->installEventFilter(this);
    exit_ = new PageExit(*this, names.exit, book_.rows, {grid_, notes_}, PageExit::NewRows::LeftAlone);

    // The runner is given state_.SelField and the header's controls, and connectSelection later
    // ties its change to the page's handler.
    selection_ =
        std::make_unique<SelectionRunner>(book_.page, book_.rows, state_.SelField,
                                          SelectionRunner::Controls{*selector_, *filter_, *sort_, *grid_});
}

LedgerPage::~LedgerPage()
{
    // The query outlives the page; its check must not call into a page that is gone.
    book_.rows.BeforeScroll = nullptr;
}

// The form gets a row per call, in call order, and the edit shows `field` of book_.rows' current
// row.
DBEdit* LedgerPage::addField(const char* name, const char* field, const QString& label)
{
    auto* edit = Named(new DBEdit(this), name);
    edit->setDataset(&book_.rows);
    edit->setFieldName(QString::fromLatin1(field));
    fields_->addRow(label, edit);
    return edit;
}

// Each name is the prefix plus a 1-based index, so prefix "Spare" with five labels gives Spare1
// ... Spare5. The labels start empty and are not placed in the grid; addTotals places them over
// their boxes.
void LedgerPage::addCaptions(std::span<QLabel*> captions, const char* namePrefix)
{
    for (std::size_t i = 0; i < captions.size(); ++i) {
        captions[i] = addCaption("");
        captions[i]->setObjectName(QString::fromLatin1(namePrefix) + QString::number(i + 1));
    }
}

// The caption is parented to the footer but not put in its grid; the caller or addTotals places
// it.
QLabel* LedgerPage::addCaption(const char* name, const QString& text)
{
    auto* caption = Named(new QLabel(text, footer_), name);
    // Closer to its box below than to the line of boxes above, and flush
    // with its left edge, as every caption of the footer is.
    caption->setContentsMargins(0, 4, 0, 0);
    ReadableLabels::KeepInPlace(*caption);
    return caption;
}

// The caption is named after the edit plus "Label": an edit named "R" gets a caption "RLabel" that
// reads "Rate %". The caption goes in row 0 and the edit in row 1 of the given column.
QLineEdit* LedgerPage::addRateEdit(const char* name, const QString& hint, int column)
{
    auto* edit = Named(new QLineEdit(footer_), name, hint);
    edit->setMaximumWidth(60);
    footerGrid_->addWidget(addCaption((QByteArray(name) + "Label").constData(), "Rate %"), CaptionRow(0),
                           column, Qt::AlignBottom);
    footerGrid_->addWidget(edit, BoxRow(0), column);
    return edit;
}

// Each total becomes a read-only box with its already made caption bottom-aligned in the row
// above. totals_ keeps a view of the caller's array, not a copy, so that array must live as long
// as the page sums.
void LedgerPage::addTotals(std::span<QLineEdit*> edits, std::span<const FooterTotal> totals)
{
    // The two spans must have equal length, and this check runs only in debug builds.
    Q_ASSERT(totals.size() == edits.size());
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const FooterTotal& total = totals[i];
        auto* edit = Named(new QLineEdit(footer_), total.name, QString::fromLatin1(total.hint));
        edit->setReadOnly(true);
        footerGrid_->addWidget(total.caption, CaptionRow(total.line), total.column, Qt::AlignBottom);
        footerGrid_->addWidget(edit, BoxRow(total.line), total.column);
        edits[i] = edit;
    }
    totals_ = edits;
}

// Every button goes in ButtonRow. For the shared Button kinds the column is the enum's value, from
// Sum in column 0 to Add in column 5.
ShapeButton* LedgerPage::makeButton(const char* name, const QString& caption, const QString& hint, int column)
{
    auto* button = Named(new ShapeButton(footer_), name, hint);
    button->setText(caption);
    footerGrid_->addWidget(button, ButtonRow, column);
    return button;
}

ShapeButton* LedgerPage::addReportButton(const char* name, const char* caption, const char* hint, int column)
{
    return makeButton(name, QString::fromLatin1(caption), QString::fromLatin1(hint), column);
}

// The empty string after the switch is returned only for a value outside the enum; the Split
// caption keeps its trailing space.
const char* LedgerPage::Caption(Button button)
{
    switch (button) {
    case Button::Sum:
        return "Sum";
    case Button::Pie:
        return "Pie";
    case Button::Bars:
        return "Bars";
    case Button::Taxation:
        return "Taxation";
    case Button::Split:
        return "Split ";
    case Button::Add:
        return "Add";
    }
    return "";
}

const char* LedgerPage::Hint(Button button)
{
    switch (button) {
    case Button::Sum:
        return "Click if Red to recalculate Totals.";
    case Button::Pie:
    case Button::Bars:
        return "View / Print Graph";
    case Button::Taxation:
        return "Filter Expenses and Income before clicking to show tax Breakdown.";
    case Button::Split:
        return "For field entries which include Tax,  click to dissect out Tax and Re-calculate complete "
               "current record.";
    case Button::Add:
        return "Records requiring tax to be added, - Adds total Tax for sum of all fields in record and "
               "writes Summary (Bank S/M) and Tax fields.";
    }
    return "";
}

// The texts come in the order selector, filter, sort.
HeaderTexts LedgerPage::headerTexts() const
{
    return {selector_->currentText(), filter_->text(), sort_->currentText()};
}

// Sort item 0 is the order the accounting views use. The rerun goes through selectorChanged_, so
// connectSelection must have run before this is called.
void LedgerPage::showInAccountingOrder()
{
    sort_->setCurrentIndex(0);
    selectorChanged_();
}

// A fresh selection drops the grid's title-click sort, which is why sortField is cleared after the
// run.
void LedgerPage::runSelection()
{
    selection_->run();
    book_.sortField.clear();
}

// The tag buttons are added to the header and wired into TagTools together with the page's
// selector, filter, grid and Sum button. Its showAll clicks the page's All button and
// selectorChanged reruns the page's own selection handler, so connectSelection should already have
// run.
void LedgerPage::addTagTools()
{
    tagAllButton_ = PageHeader::GlyphButton(subHead_, names_.tagAll, QStyle::SP_DialogApplyButton,
                                            "Tags all CURRENT records.");
    clearTagsButton_ = PageHeader::GlyphButton(subHead_, names_.clearTags, QStyle::SP_DialogResetButton,
                                               "Clear Tags from all CURRENT records.");
    swapButton_ =
        PageHeader::GlyphButton(subHead_, names_.swapTags, QStyle::SP_BrowserReload,
                                "Reverse the Tags on all Records and Filter on newly tagged records.");
    PageHeader::Append(subHead_, {tagAllButton_, clearTagsButton_, swapButton_});
    tags_ = std::make_unique<TagTools>(TagTools::Page{.rows = book_.rows,
                                                      .selector = *selector_,
                                                      .filter = *filter_,
                                                      .grid = *grid_,
                                                      .sum = sumButton_,
                                                      .endOnFirstRow = false,
                                                      .showAll = [this] { allButton_->click(); },
                                                      .selectorChanged = [this] { selectorChanged_(); }},
                                       state_.settings);
}

// The spec is kept by pointer, so it must outlive the page. stampNotes, repeatRow, replicateToDate
// and sendToDiary all read it, and eventFilter takes notes double clicks only once it is set.
void LedgerPage::addRecordTools(const ToolNames& names, const LedgerTools::Spec& spec)
{
    tools_ = &spec;
    repeatButton_ = PageHeader::GlyphButton(subHead_, names.repeat, QStyle::SP_FileDialogNewFolder,
                                            "Replicate current record - then EDIT it as necessary.");
    plusList_ = PageHeader::Picker(
        subHead_, names.plus,
        "Recurring Expenses : Replicate current record by this # of days from current record's date.",
        LedgerTools::PlusItems);
    plusList_->setFixedWidth(92);
    plusList_->setMaxVisibleItems(19);
    // The list starts out showing "Replicate" as a prompt in its editable text.
    plusList_->setEditText(QStringLiteral("Replicate"));
    toDiaryButton_ =
        PageHeader::GlyphButton(subHead_, names.toDiary, QStyle::SP_ArrowRight, names.toDiaryHint);
    PageHeader::Append(subHead_, {repeatButton_, plusList_, toDiaryButton_});
}

void LedgerPage::linkPages(PageLinks links)
{
    links_ = std::move(links);
}

// This is reached from eventFilter only after tools_ is set, and it stamps with the services'
// current time.
void LedgerPage::stampNotes()
{
    LedgerTools::StampNotes(book_.rows, *tools_, services_.now());
}

void LedgerPage::postEditedRow()
{
    if (book_.rows.state() == DatasetState::Edit)
        book_.rows.Post();
}

// The query is opened if it is closed. The busy look toggles before the row check, so it changes
// even when there is nothing to replicate. The copy is dated from the services' today.
void LedgerPage::repeatRow()
{
    Dataset& rows = book_.rows;
    if (!rows.active())
        rows.open();
    BusyLook::Toggle(*repeatButton_, state_.settings);
    postEditedRow();
    if (!LedgerTools::HoldsRow(rows))
        return; // nothing to replicate
    LedgerTools::Repeat(rows, *tools_, services_.today());
    grid_->setFocus();
}

// The target date comes from the list's text, the current row's Date and today. If the text gives
// no date, an error is shown and nothing else happens, not even the period stamp. If the append or
// post throws, the same error is shown, but the period is still stamped and the grid refocused.
void LedgerPage::replicateToDate()
{
    Dataset& rows = book_.rows;
    if (!rows.active())
        rows.open();
    postEditedRow();
    if (!LedgerTools::HoldsRow(rows))
        return; // nothing to replicate
    const QDate source = rows.FieldByName(QStringLiteral("Date")).AsDate();
    const std::optional<QDate> date =
        LedgerTools::PlusDate(plusList_->currentText(), source, services_.today());
    if (!date) {
        // A typed text that is no number of days: nothing is appended.
        services_.dlg().MessageDlg(LedgerTools::ReplicationError, MsgType::Error, mbOK);
        return;
    }
    try {
        std::optional<int> ref;
        // Only a spec with plusTakesRef draws an income reference from the counters, and it does
        // so before the copy is appended.
        if (tools_->plusTakesRef)
            ref = RecordCounters::TakeIncomeRef(state_);
        LedgerTools::AppendCopy(rows, *tools_, *date, ref);
        rows.Post();
    } catch (const std::exception&) {
        services_.dlg().MessageDlg(LedgerTools::ReplicationError, MsgType::Error, mbOK);
    }
    stamper_.StampPeriod();
    grid_->setFocus();
}

// The busy look toggles first. Without a row, or without an appendDiaryLine from linkPages, the
// method stops there. Otherwise the diary gets one line built from the row, the spec and the
// current time. tools_ is read, so addRecordTools must have run.
void LedgerPage::sendToDiary()
{
    BusyLook::Toggle(*toDiaryButton_, state_.settings);
    Dataset& rows = book_.rows;
    if (!rows.active())
        rows.open();
    if (!LedgerTools::HoldsRow(rows) || !links_.appendDiaryLine)
        return; // no row to sum up
    links_.appendDiaryLine(LedgerTools::DiaryLine(rows, *tools_, services_.now()));
}

// Nothing happens on a grid with no columns. Otherwise the column at the selected index is entered
// as if the user had moved there.
void LedgerPage::highlightColumn()
{
    if (grid_->columnCount() > 0)
        GridColumnHighlight::Enter(grid_->columnAtPosition(grid_->selectedIndex()), state_.settings, true);
}

bool LedgerPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only double clicks on the notes viewport are taken, and only after addRecordTools. Returning
    // true keeps the click from the memo, and every other event goes to the default filter.
    if (watched == notes_->viewport() && event->type() == QEvent::MouseButtonDblClick && tools_) {
        // Taken here, so the memo's own word selection does not move the caret away from the stamp.
        notesDoubleClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

NotesTools::Buttons LedgerPage::addNotesTools(const char* search, const char* next, const char* list,
                                              const QString& searchHint)
{
    return NotesTools::Add(subHead_, search, next, list, searchHint);
}

void LedgerPage::searchNotes(ShapeButton& pressed, bool fromStart)
{
    NotesTools::Search(pressed, fromStart, book_.rows, *notes_, *grid_, state_, services_);
}

// allRowsInOrder resets both the sort and the selector to item 0 and reselects, giving every row
// in sort item 0's order. reselect reruns the current selection unchanged.
void LedgerPage::listGroups(ShapeButton& pressed, const GroupListing::Layout& layout)
{
    NotesTools::List(pressed,
                     {.layout = layout,
                      .rows = book_.rows,
                      .sort = *sort_,
                      .allRowsInOrder =
                          [this] {
                              sort_->setCurrentIndex(0);
                              selector_->setCurrentIndex(0);
                              selectorChanged_();
                          },
                      .reselect = [this] { selectorChanged_(); }},
                     state_, services_, window());
}

// The typed text is turned into a date and written back through DateToStr, so the next prompt
// offers it in that format. On a miss, the error message is shown and false is returned.
bool LedgerPage::findDate(QString& offered)
{
    const QDate date =
        StrToDate(services_.dlg().InputBox("Search for a Specific Date", "Enter DATE dd/mm/yyyy", offered));
    offered = DateToStr(date);
    if (selection_->oneDate(date))
        return true;
    services_.dlg().MessageDlg(RecordSelection::DateNotFound, MsgType::Error, mbOK);
    return false;
}

// Every box made by addTotals is cleared. sumButton_ must already be set through addButton with
// Button::Sum before any sum runs.
void LedgerPage::beginSum()
{
    for (QLineEdit* edit : totals_)
        edit->clear();
    // Red until the walk finishes: totals that failed half-way are never shown as fresh.
    sumButton_->setFontColor(Qt::red);
}

// Texts go to the boxes by position, so their order must match the FooterTotal order given to
// addTotals. The white caption marks the totals as current.
void LedgerPage::showSum(const QStringList& texts)
{
    Q_ASSERT(texts.size() == qsizetype(totals_.size()));
    sumButton_->setFontColor(Qt::white);
    for (std::size_t i = 0; i < totals_.size(); ++i)
        totals_[i]->setText(texts[qsizetype(i)]);
}

QString LedgerPage::graphTitle() const
{
    return GraphPoints::Title(book_.name, selector_->currentText(), filter_->text());
}

QStringList LedgerPage::Texts(std::span<QLabel* const> labels)
{
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}

// Label i gets caption i, and grid column F(i+1) gets the same caption, except the last column,
// which is titled "Tax Free". With five labels, F1 to F4 show captions 0 to 3 and F5 shows "Tax
// Free", while the fifth label still shows caption 4. captions must hold at least as many entries
// as labels.
void LedgerPage::showColumnCaptions(std::span<QLabel* const> labels, std::span<const QString> captions,
                                    QLabel& taxLabel, const QString& tax)
{
    static const QString taxFree = QStringLiteral("Tax Free");
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setText(captions[i]);
        const QString field = "F" + QString::number(i + 1);
        GridColumns::SetTitle(*grid_, field, i + 1 < labels.size() ? captions[i] : taxFree);
    }
    taxLabel.setText(tax);
    GridColumns::SetTitle(*grid_, QStringLiteral("Tax"), tax);
}

// The busy look toggles, then the memo's whole text goes to the services' clipboard.
void LedgerPage::copyNotes()
{
    BusyLook::Toggle(*copyNotesButton_, state_.settings);
    ClipboardText::CopyAll(*notes_, *services_.clipboard);
}

// The TaxAllocation is told whether the grid's selected column is the date column and is given
// today's date. After the step, the period is stamped, the cursor returns to column 0 and Sum
// turns red, marking the totals as out of date for the changed rows.
void LedgerPage::allocate(ShapeButton& button, const std::function<void(TaxAllocation&)>& step)
{
    BusyLook::Toggle(button, state_.settings);
    TaxAllocation allocation(book_.rows, book_.ledger, services_.dlg(),
                             grid_->selectedIndex() == book_.dateColumn, services_.today());
    step(allocation);
    stamper_.StampPeriod();
    grid_->setSelectedIndex(0);
    grid_->setFocus();
    sumButton_->setFontColor(Qt::red);
}
