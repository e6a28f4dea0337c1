/*
 * Builds and drives the data management window for one record page. The field box lists the page's
 * fixed entries. Picking one fills From from the query's current row, and each edit rewrites the
 * description in the Pending memo. Go presses the hidden Tag button first. That narrows the page's
 * own query through FixerNarrowing, keeps the narrowed rows' Ref values and tags them through the
 * page's buttons. After a Yes it rewrites only those Ref rows whose chosen column reads From
 * exactly. Query, selector, filter and tag buttons belong to the page, so the narrowing and tags
 * stay there after this window closes.
 */
#include "records/fixer/TFixerForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/data/Dataset.h"
#include "platform/data/RowWalk.h"
#include "platform/os/BusyCursor.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/fixer/FixerNarrowing.h"
#include "shell/AppState.h"
#include "shell/settings/ColourScheme.h"
#include "shell/windows/NamedControl.h"
#include "shell/windows/TMsgForm.h"
#include "shell/windows/ToolWindowColours.h"
#include "shell/windows/ToolWindowFrame.h"

namespace {

// The question and the help text break lines with CR LF. The memo is given plain LF.
const QString kCrLf = QStringLiteral("\r\n");

// Giving both gradient ends one colour paints the button flat, as the red or green mark of the
// last answer.
void PaintBoth(ShapeButton& button, const QColor& colour)
{
    button.setStartColor(colour);
    button.setEndColor(colour);
}

} // namespace

const QString TFixerForm::SameField = QStringLiteral("Filtering by same field");
const QString TFixerForm::Rearranged =
    QStringLiteral("Records get re-arranged - Check that all are modified");

// FixerPage holds references to the page's objects, so the window must not outlive the page it was
// opened on.
TFixerForm::TFixerForm(AppState& state, Services& services, FixerPage page, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      state_(state), services_(services), page_(std::move(page))
{
    setObjectName("FixerForm");
    setWindowTitle(QStringLiteral(" Information"));
    build();
    // Colours are applied once, right after the controls exist. The lists are filled later, on the
    // first show.
    FormCreate();
}

void TFixerForm::build()
{
    // The frame supplies the three stacked panels. Every control below is parented to them and
    // goes with the dialog.
    const ToolWindowFrame parts = ToolWindowFrame::Build(*this, "StatusBar1");
    HeadPanel = parts.head;
    BodyPanel = parts.body;
    StatusBar1 = parts.statusBar;
    HeadPanel->setMinimumHeight(40);
    FlashHelp = Named(new BlinkLabel(HeadPanel), "FlashHelp");
    QFont heading = FlashHelp->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 3);
    FlashHelp->setFont(heading);
    FlashHelp->setFontColor(Qt::white);
    HelpBtn = NamedWithStatusHint(new ShapeButton(HeadPanel), "HelpBtn", "Help");
    HelpBtn->setText(QStringLiteral("Help"));
    CloseBtn = Named(new ShapeButton(HeadPanel), "CloseBtn");
    CloseBtn->setText(QStringLiteral("Close"));
    auto* head = new QHBoxLayout(HeadPanel);
    head->addWidget(FlashHelp, 1);
    head->addWidget(HelpBtn);
    head->addWidget(CloseBtn);

    FieldSel = NamedWithStatusHint(new DropDownList(BodyPanel), "FieldSel",
                                   "All Records currently in this Grid field will be changed");
    // The hints name a limit the edits do not enforce: any length is taken.
    EdFrom = NamedWithStatusHint(new QLineEdit(BodyPanel), "EdFrom", "Maximum 12 Characters");
    EdTo = NamedWithStatusHint(new QLineEdit(BodyPanel), "EdTo", "Maximum 12 Characters");
    Pending = Named(new QPlainTextEdit(BodyPanel), "Pending");
    GoBtn = NamedWithStatusHint(new ShapeButton(BodyPanel), "GoBtn", "Backup before use ...\nDo It !");
    GoBtn->setText(QStringLiteral("Go   "));
    TagBtn = Named(new ShapeButton(BodyPanel), "TagBtn");
    TagBtn->setText(QStringLiteral("Tag"));
    // Tag stays hidden. Go reaches it by calling click(), so TagBtnClick runs inside every Go.
    TagBtn->hide();
    CountLabel = Named(new QLabel(BodyPanel), "CountLabel");
    CountLabel->setStyleSheet(QStringLiteral("color: white"));

    auto* grid = new QGridLayout(BodyPanel);
    auto label = [this](const QString& text) {
        auto* l = new QLabel(text, BodyPanel);
        l->setStyleSheet(QStringLiteral("color: white"));
        return l;
    };
    grid->addWidget(label(QStringLiteral("Field")), 0, 0);
    grid->addWidget(FieldSel, 0, 1);
    grid->addWidget(label(QStringLiteral("From")), 1, 0);
    grid->addWidget(EdFrom, 1, 1);
    grid->addWidget(label(QStringLiteral("To")), 2, 0);
    grid->addWidget(EdTo, 2, 1);
    grid->addWidget(GoBtn, 3, 1);
    grid->addWidget(TagBtn, 3, 0);
    // The description takes the height below the buttons, so it reads
    // whole without scrolling.
    grid->addWidget(Pending, 0, 2, 5, 1);
    grid->setRowStretch(4, 1);
    grid->addWidget(CountLabel, 5, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    // Go follows To: the description takes Tab as a character, so after it
    // the keyboard would never reach Go.
    QWidget* const order[] = {FieldSel, EdFrom, EdTo, GoBtn, Pending, HelpBtn, CloseBtn};
    // Chains each control to the next in the array, giving one Tab path from the field box to
    // Close.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Fixed at 560 by 320 and centred, so the grid layout never reflows.
    ToolWindowFrame::FixAndCentre(*this, QSize(560, 320));

    // A typed name chooses no field: the description follows the text, and
    // Enter finishes it as a pick does, on to To.
    connect(FieldSel, &DropDownList::picked, this, &TFixerForm::FieldSelChange);
    // Typing into the field box only redescribes. Only a pick or Enter goes through
    // FieldSelChange, with its From fill and focus move.
    connect(FieldSel, &DropDownList::typed, this, &TFixerForm::EdToChange);
    connect(FieldSel, &DropDownList::entered, this, &TFixerForm::FieldSelChange);
    connect(EdFrom, &QLineEdit::textChanged, this, &TFixerForm::EdToChange);
    connect(EdTo, &QLineEdit::textChanged, this, &TFixerForm::EdToChange);
    connect(TagBtn, &ShapeButton::clicked, this, &TFixerForm::TagBtnClick);
    connect(GoBtn, &ShapeButton::clicked, this, &TFixerForm::GoBtnClick);
    connect(HelpBtn, &ShapeButton::clicked, this, &TFixerForm::HelpBtnClick);
    connect(CloseBtn, &ShapeButton::clicked, this, &TFixerForm::CloseBtnClick);
}

void TFixerForm::FormCreate()
{
    const ColourScheme scheme(state_.settings);
    const ToolWindowColours colours(scheme);
    colours.PaintPanels({HeadPanel, BodyPanel});
    colours.PaintButtons({HelpBtn, CloseBtn, GoBtn, TagBtn});
    colours.PaintFields({Pending});
}

void TFixerForm::showEvent(QShowEvent* event)
{
    // FormShow runs on the first show alone, so hiding and showing the window again keeps the
    // field, From and To as they were.
    if (!shown_)
        FormShow();
    shown_ = true;
    QDialog::showEvent(event);
}

void TFixerForm::FormShow()
{
    CountLabel->clear();
    const FixerPage::Fields& fields = FixerPage::FieldsOf(page_.page);
    FlashHelp->setText(fields.title);
    FieldSel->clear();
    for (const FixerPage::Entry& entry : fields.entries)
        FieldSel->addItem(entry.shown);
    // Index -1 with the edit text "Select" leaves no entry chosen. ChosenIndex then gives -1, and
    // chosenColumn stays empty until a real pick.
    FieldSel->setCurrentIndex(-1);
    FieldSel->setEditText(QStringLiteral("Select"));
    // To starts as "Expense" or "Income" on the ledgers and empty on Clients.
    EdTo->setText(fields.toText);
}

QString TFixerForm::chosenColumn() const
{
    const int index = FixerNarrowing::ChosenIndex(*FieldSel);
    const auto& entries = FixerPage::FieldsOf(page_.page).entries;
    // Any index outside the entries, -1 included, yields an empty column. No SQL column comes from
    // typed text.
    return index >= 0 && std::size_t(index) < entries.size() ? entries[std::size_t(index)].column : QString();
}

bool TFixerForm::selectorShowsChosenField() const
{
    // Compares the page selector's shown text with the chosen field entry's text, for example both
    // "Cat". Narrowing by that field would then filter the same column the selector already
    // filters.
    return FixerNarrowing::ChosenIndex(*FieldSel) >= 0 &&
           page_.selector.currentText() == FieldSel->currentText();
}

void TFixerForm::FieldSelChange()
{
    // On the same field only the message shows, and From keeps whatever it held.
    if (selectorShowsChosenField()) {
        services_.dlg().ShowMessage(SameField);
    } else if (const QString column = chosenColumn(); !column.isEmpty()) {
        // From takes the chosen column's value on the query's current row. Picking Cat while the
        // grid sits on a row whose Cat is "Food" sets From to "Food".
        if (!page_.rows.active())
            page_.rows.open();
        EdFrom->setText(page_.rows.FieldByName(column).AsString());
    }
    // Setting From redescribes only when its text changes; the question must
    // name the field just chosen whatever From holds.
    EdToChange();
    // Focus moves on to To, the next thing to type after From is filled.
    EdTo->setFocus();
}

void TFixerForm::EdToChange()
{
    const QString field = FieldSel->currentText();
    const QString from = EdFrom->text();
    const QString to = EdTo->text();
    // field is the field box's text, so a typed name appears here exactly as typed, even though it
    // chooses no column.
    const QString text = "Ready to change the  " + field + "  field data" + kCrLf + "( where it is   " +
                         from + " )" + kCrLf + kCrLf + "ALL CURRENT RECORDS, will have the " + kCrLf + kCrLf +
                         field + " field data " + kCrLf + kCrLf + "changed from " + '\t' + from + kCrLf +
                         kCrLf + "To " + '\t' + '\t' + to;
    // The memo keeps single line breaks; the question gives CR LF back.
    Pending->setPlainText(QString(text).replace(kCrLf, QStringLiteral("\n")));
}

void TFixerForm::TagBtnClick()
{
    // When the selector already shows the chosen field, the field term is dropped (empty column)
    // and only the selector's filter narrows.
    const QString column = selectorShowsChosenField() ? QString() : chosenColumn();
    const QString selectorColumn = FixerNarrowing::SelectorColumn(page_.page, page_.selector);
    // Clearing first would take away the very marks a "Tag" selection finds,
    // so then the rows are narrowed first and cleared after.
    const bool onTags = selectorColumn == QStringLiteral("Tag");
    if (!onTags)
        page_.clearTags.click();
    ApplySelection(page_.rows, FixerNarrowing::Plan(page_.page, column, EdFrom->text(), selectorColumn,
                                                    page_.filter.text()));
    if (onTags)
        page_.clearTags.click();
    // Tagging may select the tagged rows anew, earlier ones among them.
    narrowed_.clear();
    // Every row the query now holds adds its Ref, not just the rows on screen. A Ref held by
    // several rows counts once in the set.
    const int ref = page_.rows.FieldByName(QStringLiteral("Ref")).Index();
    for (int row = 0; row < page_.rows.heldRowCount(); ++row)
        narrowed_.insert(page_.rows.heldValue(row, ref).toInt());
    // The cursor returns to the first row before Tag All is pressed.
    page_.rows.First();
    page_.tagAll.click();
    // The ledger footer's row count is copied for Go's label. Clients has no footer, so there the
    // label reads, for example, "3 /   Records Changed".
    state_.FixerTotalText = page_.rowCount ? page_.rowCount->text() : QString();
}

int TFixerForm::changeNarrowedRows()
{
    const QString column = chosenColumn();
    // With no entry chosen there is no column, so Go after a Yes reports 0 changed.
    if (column.isEmpty())
        return 0;
    const QString from = EdFrom->text();
    const QString to = EdTo->text();
    int count = 0;
    // The walk covers every row of the query but skips Refs not narrowed and values not exactly
    // From. A narrowing that matched "Foo" by contains inside "Foobar" therefore leaves "Foobar"
    // unchanged.
    RowWalk::Run(page_.rows, [&](Dataset& row) {
        if (!narrowed_.contains(row.FieldByName(QStringLiteral("Ref")).AsInteger()))
            return;
        if (row.FieldByName(column).AsString() != from)
            return;
        row.Edit();
        row.FieldByName(column).setAsString(to);
        row.Post();
        ++count;
    });
    return count;
}

void TFixerForm::GoBtnClick()
{
    // Narrowing and tagging run on every Go, so the Ref set and total follow the current field and
    // From even if Tag was never pressed.
    TagBtn->click();
    // The memo's LF breaks go back to CR LF, and the confirmation line is added after a blank
    // line.
    const QString question = QString(Pending->toPlainText()).replace(QStringLiteral("\n"), kCrLf) + kCrLf +
                             kCrLf + "Are you sure you want to do this ?";
    int count = 0;
    // Any answer but Yes paints Go red and changes nothing, so the label shows 0.
    if (services_.dlg().MessageDlg(question, MsgType::Confirmation, mbYesNo) != ModalResult::Yes) {
        PaintBoth(*GoBtn, Qt::red);
    } else {
        PaintBoth(*GoBtn, Qt::green);
        {
            // The busy cursor covers only the walk and is gone before the Rearranged message
            // shows.
            const BusyCursor hourglass;
            count = changeNarrowedRows();
        }
        services_.dlg().ShowMessage(Rearranged);
    }
    // For example, 5 rows changed out of a footer total of 12 reads "5 / 12  Records Changed".
    CountLabel->setText(QString::number(count) + " / " + state_.FixerTotalText + "  Records Changed");
}

QString TFixerForm::HelpText()
{
    // The paragraphs are joined with a blank line, CR LF twice, between each.
    return QStringList{
        "DATA  MANAGEMENT :",
        "Sometimes you may wish to tidy up your records so as not to have too many separate "
        "\"groups\".",
        "Efectively this tool acts as a Global / Partial Search and Replace of data in a given field.",
        "BackUp your data before using doing this !!!  ",
        "This tool allows you to change DATA for ALL RECORDS current in the Grid."}
        .join(kCrLf + kCrLf);
}

void TFixerForm::HelpBtnClick()
{
    // Help is painted green on each press and stays that way.
    PaintBoth(*HelpBtn, Qt::green);
    // The help opens in the message window, with this dialog as its parent.
    TMsgForm::ShowText(state_, services_, this, HelpText());
}

void TFixerForm::CloseBtnClick()
{
    close();
}
