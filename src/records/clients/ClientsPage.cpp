/*
 * Builds the Clients tab over query Names: a header of client tools, a subheader of selection,
 * tag, notes and report controls, the grid with its navigator, and a side panel with the names,
 * the picture and the notes. The constructor's helpers run in order, so each finds the widgets the
 * one before made, and bindHandlers then wires the buttons. Most handlers open Names and post a
 * pending edit, hand the work to ClientWalks, a ClientFields-based builder or TagTools, and then
 * reselect through showTagged or NamesSelChange. Income and diary actions reach other pages only
 * through the links that linkPages stores.
 */
#include "records/clients/ClientsPage.h"

#include "records/selection/SelectionMaps.h"
#include "records/selection/SelectionRunner.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "common/DateTimeText.h"
#include "common/Services.h"
#include "platform/data/ControlsDisabler.h"
#include "platform/os/BusyCursor.h"
#include "platform/ui/db/DBEdit.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBImage.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/db/DBNavigator.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/BillingPay.h"
#include "records/clients/ClientContact.h"
#include "records/clients/ClientDiaryLines.h"
#include "records/clients/ClientFields.h"
#include "records/clients/ClientIncomeRow.h"
#include "records/clients/ClientReplica.h"
#include "records/clients/ClientWalks.h"
#include "records/clients/ContactBlock.h"
#include "records/clients/PictureDrop.h"
#include "records/grid/GridColumnHighlight.h"
#include "records/grid/GridColumns.h"
#include "records/ledgers/LedgerTools.h"
#include "records/notes/NotesTools.h"
#include "records/pagekit/BindClicks.h"
#include "records/pagekit/BusyLook.h"
#include "records/pagekit/ClipboardText.h"
#include "records/pagekit/PageExit.h"
#include "records/pagekit/PageHeader.h"
#include "records/pagekit/RowValues.h"
#include "records/pagekit/StampText.h"
#include "records/pagekit/WalkThenFinish.h"
#include "records/selection/RecordSelection.h"
#include "records/tagging/TagTools.h"
#include "shell/AppState.h"
#include "shell/windows/NamedControl.h"

namespace {

// One entry per grid column in the order shown: field name, title and width. The positions matter,
// because kTaxableColumn and kPaidDateColumn count into this list.
const std::vector<GridColumns::Column> kColumns = {
    {"Tag", "", 30},
    {"Code", "", 50},
    {"Cat", "", 40},
    {"Grp", "Group", 50},
    {"FirstName", "", 80},
    {"Surname", "", 100},
    {"ID", "", 60},
    {"EntryDate", "", 80},
    {"Company", "", 120},
    {"ABN", "", 90},
    {"AccountNo", "Account No", 80},
    {"Mobile", "", 90},
    {"Hphone", "", 90},
    {"Wphone", "", 90},
    {"Fax", "", 90},
    {"Email", "", 140},
    {"Web", "", 140},
    {"Waddress", "", 140},
    {"Wsuburb", "", 90},
    {"Wcity", "", 90},
    {"Wstate", "", 60},
    {"Wzip", "", 50},
    {"Title", "", 50},
    {"Haddress", "", 140},
    {"Hsuburb", "", 90},
    {"Hcity", "", 90},
    {"Hstate", "", 60},
    {"Hzip", "", 50},
    {"DOB", "", 80},
    {"Spouse", "", 80},
    {"Children", "", 100},
    {"N1", "Alpha", 80},
    {"N2", "Number", 70},
    {"N3", "Money", 70},
    {"Hours", "", 60},
    {"Taxable", "", 70},
    {"Tax", "", 70},
    {"TaxExempt", "Tax Exempt", 70},
    {"PaidDate", "", 80},
    {"PaidWay", "", 70},
    {"Service", "Service Rendered", 160},
    {"Ref", "", 50},
};

// The selector entries that showTagged picks: the first for the whole list, the second, together
// with the filter "y", for the tagged rows.
constexpr int kAllItem = 0;
constexpr int kTagItem = 1;
// Zero-based positions of Taxable and PaidDate in kColumns. Adding a column before them would move
// the selection to another field.
constexpr int kTaxableColumn = 35;
constexpr int kPaidDateColumn = 38;

} // namespace

ClientsPage::ClientsPage(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services)
{
    Named(this, "TabClients");
    ClientHead = Named(new GradientPanel(this), "ClientHead");
    ClientHead->setMinimumHeight(28);
    ClientHead->setLabelsReadable(true);
    ClientSubHead = Named(new GradientPanel(this), "ClientSubHead");
    // The order of these calls matters: buildTools needs NamesSel, NamesFilter, NamesCombo and
    // NamesGrid, and bindHandlers needs the header buttons that buildHeader makes.
    buildSubHeader();
    buildBody();
    buildTools();
    buildHeader();
    bindHandlers();
}

void ClientsPage::buildSubHeader()
{
    NamesSel = PageHeader::FieldSelector(ClientSubHead, "NamesSel", SelectorTexts(RecordPage::Clients));
    NamesFilter = PageHeader::FilterEdit(ClientSubHead, "NamesFilter");
    NamesCombo = PageHeader::SortList(ClientSubHead, "NamesCombo", SortTexts(RecordPage::Clients));
    AllNamesBtn = PageHeader::AllButton(ClientSubHead, "AllNamesBtn");
    LocateAsurname = Named(new ShapeButton(ClientSubHead), "LocateAsurname", "Locate Surname.");
    LocateAsurname->setText("Surname");
    FinanceRptPicker = PageHeader::Picker(ClientSubHead, "FinanceRptPicker",
                                          "Single client - filter for required (multiple) records;  Multiple "
                                          "clients - filter for one record per client.",
                                          {"1 Client >1 Records", "1 Invoice / Client", "Receipt 1 Record",
                                           "Receipts Many", "Statement 1 Record", "Statements Many",
                                           "Adjustment 1 Record", "Adjustment Many"});
    HomeRptCombo =
        PageHeader::Picker(ClientSubHead, "HomeRptCombo", "Preview Home Addressed Reports",
                           {"Home Address", "Contacts", "Home Address Envelope", "Home Address Labels"});
    HomeRptCombo->setMaxVisibleItems(7);
    WorkRptCombo =
        PageHeader::Picker(ClientSubHead, "WorkRptCombo", "Preview Work Addressed Reports",
                           {"Work Address", "Contacts", "Work Address Envelopes", "Work Address Labels"});
    OtherCombo = PageHeader::Picker(ClientSubHead, "OtherCombo", "Preview Other Reports",
                                    {"Business cards", "Home Labels - Single", "Work Labels - Single",
                                     "Return Labels", "User Defined Fields"});
    TagNamesBtn = PageHeader::GlyphButton(ClientSubHead, "TagNamesBtn", QStyle::SP_DialogApplyButton,
                                          "Tag All CURRENT Records");
    ClrNamesTagsBtn = PageHeader::GlyphButton(ClientSubHead, "ClrNamesTagsBtn", QStyle::SP_DialogResetButton,
                                              "Clear Tags from CURRENTLY FILTERED Records.");
    SwapNamesBtn =
        PageHeader::GlyphButton(ClientSubHead, "SwapNamesBtn", QStyle::SP_BrowserReload,
                                "Reverse the Tags on all Records and Filter on newly tagged records.");
    PageHeader::Arrange(ClientSubHead, {NamesSel, NamesFilter, NamesCombo, AllNamesBtn, LocateAsurname,
                                        TagNamesBtn, ClrNamesTagsBtn, SwapNamesBtn, FinanceRptPicker,
                                        HomeRptCombo, WorkRptCombo, OtherCombo});
}

void ClientsPage::buildBody()
{
    NamesGrid = Named(new DBGrid(this), "NamesGrid");
    GridColumns::Add(*NamesGrid, kColumns);
    // The grid, navigator, memo, image and the three edits all bind to state_.Names, so they
    // follow the same current client.
    NamesGrid->setDataset(&state_.Names);
    NamesNavigator = Named(new DBNavigator(services_.dlg(), this), "NamesNavigator");
    NamesNavigator->setDataset(&state_.Names);

    Panel2 = Named(new GradientPanel(this), "Panel2");
    ClientNotes = Named(
        new DBMemo(Panel2), "ClientNotes",
        "Record Notes: Double click to append Date and Time. Right click to Cut/Copy/Paste hilighted text.");
    ClientNotes->setDataset(&state_.Names);
    ClientNotes->setFieldName("Notes");
    NamesCopyNotesBtn = Named(new ShapeButton(Panel2), "NamesCopyNotesBtn",
                              "Copy all Contact Information and Notes to Clipboard");
    NamesCopyNotesBtn->setText("Copy Contact");
    Pix = Named(new DBImage(Panel2), "Pix");
    Pix->setDataset(&state_.Names);
    Pix->setFieldName("Pix");
    Pix->setMinimumSize(120, 120);
    auto* panel = new QVBoxLayout(Panel2);
    panel->addWidget(Pix, 0, Qt::AlignHCenter);
    panel->addWidget(NamesCopyNotesBtn);
    panel->addWidget(ClientNotes, 1);
    Pix->setToolTip("Drag and Drop a JPG picture from Explorer. Double Click to set Auto-Display Mode.");
    // Each read-only, frameless edit shows one field of the current client above the notes panel.
    auto shown = [this](const char* name, const char* field) {
        auto* edit = Named(new DBEdit(this), name);
        edit->setDataset(&state_.Names);
        edit->setFieldName(QString::fromLatin1(field));
        edit->setReadOnly(true);
        edit->setFrame(false);
        return edit;
    };
    ClientFirstName = shown("ClientFirstName", "FirstName");
    ClientSurname = shown("ClientSurname", "Surname");
    ClientCompany = shown("ClientCompany", "Company");

    auto* side = new QVBoxLayout;
    side->addWidget(ClientFirstName);
    side->addWidget(ClientSurname);
    side->addWidget(ClientCompany);
    side->addWidget(Panel2, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(NamesGrid, 4);
    body->addLayout(side, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(ClientHead);
    page->addWidget(ClientSubHead);
    page->addWidget(NamesNavigator);
    page->addLayout(body, 1);
}

void ClientsPage::buildTools()
{
    // SelectionRunner applies the selector, filter and sort list to Names; its changes reach the
    // page through NamesSelChange.
    selection_ = std::make_unique<SelectionRunner>(
        RecordPage::Clients, state_.Names, state_.SelField,
        SelectionRunner::Controls{*NamesSel, *NamesFilter, *NamesCombo, *NamesGrid});
    selection_->connectTo(this, &ClientsPage::NamesSelChange);

    // TagTools gets the same rows and controls, with callbacks that press AllNamesBtn and rerun
    // NamesSelChange; no sum control is passed.
    tags_ = std::make_unique<TagTools>(TagTools::Page{.rows = state_.Names,
                                                      .selector = *NamesSel,
                                                      .filter = *NamesFilter,
                                                      .grid = *NamesGrid,
                                                      .sum = nullptr,
                                                      .endOnFirstRow = true,
                                                      .showAll = [this] { AllNamesBtn->click(); },
                                                      .selectorChanged = [this] { NamesSelChange(); }},
                                       state_.settings);
    // The notes search, next and list buttons are made on the subheader and kept for bindHandlers.
    const NotesTools::Buttons notes = NotesTools::Add(ClientSubHead, "NamesNoteSrchBtn", "NamesNextNoteBtn",
                                                      "ListNamesBtn", "Search all Record Notes for some text.");
    NamesNoteSrchBtn = notes.search;
    NamesNextNoteBtn = notes.next;
    ListNamesBtn = notes.list;
}

void ClientsPage::bindHandlers()
{
    // Each button's click runs the matching handler, so every pointer listed here must already be
    // set, which the constructor's build order ensures.
    BindClicks(*this, {
                          {AllNamesBtn, &ClientsPage::AllNamesBtnClick},
                          {NamesCopyNotesBtn, &ClientsPage::NamesCopyNotesBtnClick},
                          {LocateAsurname, &ClientsPage::LocateAsurnameClick},
                          {TagNamesBtn, &ClientsPage::TagNamesBtnClick},
                          {ClrNamesTagsBtn, &ClientsPage::ClrNamesTagsBtnClick},
                          {SwapNamesBtn, &ClientsPage::SwapNamesBtnClick},
                          {NamesNoteSrchBtn, &ClientsPage::NamesNoteSrchBtnClick},
                          {NamesNextNoteBtn, &ClientsPage::NamesNextNoteBtnClick},
                          {ListNamesBtn, &ClientsPage::ListNamesBtnClick},
                          {SendBtn, &ClientsPage::SendBtnClick},
                          {RepeatNameBtn, &ClientsPage::RepeatNameBtnClick},
                          {ToDiaryBtn, &ClientsPage::ToDiaryBtnClick},
                          {CalcBtn, &ClientsPage::CalcBtnClick},
                          {UnpaidBtn, &ClientsPage::UnpaidBtnClick},
                          {PaidBtn, &ClientsPage::PaidBtnClick},
                          {ChekBtn, &ClientsPage::ChekBtnClick},
                          {ClrNamesBtn, &ClientsPage::ClrNamesBtnClick},
                          {DOBbtn, &ClientsPage::DOBbtnClick},
                          {IEbtn, &ClientsPage::IEbtnClick},
                          {EmailBtn, &ClientsPage::EmailBtnClick},
                          {PixLoadBtn, &ClientsPage::PixLoadBtnClick},
                      });
    // The selector's birthday plan runs TagBirthdayMonth through this callback.
    setBirthdayTool([this] { TagBirthdayMonth(); });
    NamesGrid->setToolTip("Double Click = View / Web / Email");
    connect(NamesGrid, &DBGrid::doubleClicked, this, &ClientsPage::NamesGridDblClick);
    // The notes viewport, the age label and the picture send their mouse events to eventFilter.
    ClientNotes->viewport()->installEventFilter(this);
    Advisor4->installEventFilter(this);
    Pix->installEventFilter(this);
    // Leaving the grid or the notes for another control, or the page hidden,
    // posts the client being edited, and a new one with typed values (a new
    // row nobody typed into is dropped).
    new PageExit(*this, "TabClientsExit", state_.Names, {NamesGrid, ClientNotes}, PageExit::NewRows::Kept);
}

void ClientsPage::buildHeader()
{
    // Every header tool is a glyph button with a hint, placed on ClientHead.
    auto button = [this](const char* name, int glyph, const QString& hint) {
        return PageHeader::GlyphButton(ClientHead, name, glyph, hint);
    };
    SendBtn = button("SendBtn", QStyle::SP_ArrowForward,
                     "Send partial current client record Sales information to Income database.  Then check & "
                     "EDIT the new entry.");
    RepeatNameBtn = button("RepeatNameBtn", QStyle::SP_FileDialogNewFolder,
                           "Replicate current record for next day - then EDIT new record as required.");
    ToDiaryBtn = button("ToDiaryBtn", QStyle::SP_ArrowRight,
                        "Send current client record information to current diary date.");
    CalcBtn = button("CalcBtn", QStyle::SP_FileDialogDetailedView,
                     "Calculate Pay = Client Hrs or Days * Configuration Form Rate.");
    UnpaidBtn = button("UnpaidBtn", QStyle::SP_MessageBoxWarning, "Show outstanding amounts.");
    PaidBtn = button("PaidBtn", QStyle::SP_DialogYesButton, "Show only paid entries,  ordered by PaidDate.");
    ChekBtn = button("ChekBtn", QStyle::SP_FileDialogListView,
                     "Filter to hide records with duplicate Names and Company.");
    DOBbtn = button("DOBbtn", QStyle::SP_FileDialogInfoView, "Show clients with Birthdays within a month");
    IEbtn = button("IEbtn", QStyle::SP_DriveNetIcon, "Open Client's Web in Browser.");
    EmailBtn = button("EmailBtn", QStyle::SP_DirLinkIcon, "Send Email to current Client");
    Advisor4 = Named(new QLabel("Click For Age", ClientHead), "Advisor4", "Click for Age of active client.");
    Advisor4->setCursor(Qt::PointingHandCursor);
    // ClrNamesBtn and PixLoadBtn stay hidden but are still wired to their handlers in
    // bindHandlers.
    ClrNamesBtn = Named(new QPushButton("ClrZero", ClientHead), "ClrNamesBtn");
    ClrNamesBtn->setVisible(false);
    PixLoadBtn = Named(new QPushButton("PixLoadBtn", ClientHead), "PixLoadBtn");
    PixLoadBtn->setVisible(false);

    // The tools sit on the left, then a stretch, then the age label and the contact buttons on the
    // right.
    auto* row = new QHBoxLayout(ClientHead);
    row->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{SendBtn, RepeatNameBtn, ToDiaryBtn, CalcBtn, UnpaidBtn,
                                                      PaidBtn, ChekBtn, ClrNamesBtn})
        row->addWidget(w);
    row->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{Advisor4, DOBbtn, IEbtn, EmailBtn, PixLoadBtn})
        row->addWidget(w);
}

void ClientsPage::linkPages(QTabWidget& pageControl, PageLinks links)
{
    // Until this runs, pageControl_ is null and the links are empty: Send and To Diary stop short
    // of the other pages, and TagBirthdaysWithinMonth does not switch tabs.
    pageControl_ = &pageControl;
    links_ = std::move(links);
}

void ClientsPage::TagNamesBtnClick()
{
    tags_->TagAll();
}

void ClientsPage::ClrNamesTagsBtnClick()
{
    tags_->ClearTags(*ClrNamesTagsBtn);
}

void ClientsPage::SwapNamesBtnClick()
{
    tags_->Swap(*SwapNamesBtn);
}

ClientsPage::~ClientsPage() = default;

void ClientsPage::NamesNoteSrchBtnClick()
{
    // The two note search buttons differ only in the flag passed to Search.
    NotesTools::Search(*NamesNoteSrchBtn, true, state_.Names, *ClientNotes, *NamesGrid, state_, services_);
}

void ClientsPage::NamesNextNoteBtnClick()
{
    NotesTools::Search(*NamesNextNoteBtn, false, state_.Names, *ClientNotes, *NamesGrid, state_, services_);
}

void ClientsPage::ListNamesBtnClick()
{
    Dataset& names = state_.Names;
    // The listing reorders Names by Code, Cat and Grp for its groups. reselect gives it
    // NamesSelChange, so the page's own selection can be restored.
    NotesTools::List(*ListNamesBtn,
                     {.layout = GroupListing::Clients,
                      .rows = names,
                      .sort = *NamesCombo,
                      .allRowsInOrder =
                          [&names] {
                              names.close();
                              names.setSQL(R"(SELECT * FROM "Names" ORDER BY "Code", "Cat", "Grp")");
                              names.open();
                              // The query keeps its index over a reopen; the listing needs its own.
                              names.setIndexFieldNames(QStringLiteral("Code;Cat;Grp"));
                          },
                      .reselect = [this] { NamesSelChange(); }},
                     state_, services_, window());
}

void ClientsPage::setBirthdayTool(std::function<void()> tagBirthdayMonth)
{
    tagBirthdayMonth_ = std::move(tagBirthdayMonth);
}

void ClientsPage::NamesSelChange()
{
    // The callback fills in the plan: a plan asking for a Ref gets the number typed into the input
    // box, and a birthday plan is noted.
    bool birthdayTool = false;
    selection_->run([&](SelectionPlan& plan) {
        if (plan.asksRef)
            RecordSelection::BindRefAnswer(
                plan, services_.dlg().InputBox("Input Ref Number", "Enter Number to find", ""));
        birthdayTool = plan.runBirthdayTool;
    });
    // A birthday plan runs the birthday tag walk instead and leaves NamesSortField as it was; any
    // other selection clears it.
    if (birthdayTool) {
        if (tagBirthdayMonth_)
            tagBirthdayMonth_();
        return;
    }
    state_.NamesSortField.clear();
}

void ClientsPage::AllNamesBtnClick()
{
    // The selector goes back to its first entry and the selection is rerun.
    NamesSel->setCurrentIndex(0);
    NamesSelChange();
}

void ClientsPage::LocateAsurnameClick()
{
    BusyLook::Toggle(*LocateAsurname, state_.settings);
    QString& text = state_.LastSearchText;
    // The caption changes once a search text is remembered, and the input box starts from the text
    // kept in state_.LastSearchText.
    const QString caption = text.isEmpty() ? "Case SENSITIVE Search" : "CASE SENSITIVE Search";
    text = services_.dlg().InputBox(caption, "Enter Surname to locate", text);
    SelectionPlan plan = RecordSelection::surname(text);
    // The client index keeps the order the SQL gives, as the sort list then says.
    plan.indexFields = "Surname;FirstName;Company;EntryDate";
    // Any failure while applying shows the surname failure message. The sort list text and the
    // button look are set afterwards either way.
    try {
        const BusyCursor busy;
        ApplySelection(state_.Names, plan);
    } catch (...) {
        services_.dlg().ShowMessage(RecordSelection::surnameFailed(text));
    }
    NamesCombo->setEditText("Surname,FirstName,Company,EntryDate");
    BusyLook::Restore(*LocateAsurname, state_.settings);
}

void ClientsPage::NamesCopyNotesBtnClick()
{
    BusyLook::Toggle(*NamesCopyNotesBtn, state_.settings);
    Dataset& client = state_.Names;
    const QString notes = ClipboardText::SelectAll(*ClientNotes);
    // Fields are read from the live row at the moment ContactBlock asks for them, along with the
    // time stamp and the memo's notes.
    services_.clipboard->setText(ContactBlock::Text(
        DateTimeToStr(services_.now()),
        [&client](const QString& field) { return client.FieldByName(field).AsString(); }, notes));
}

HeaderTexts ClientsPage::headerTexts() const
{
    // The selector, filter and sort texts, in that order.
    return {NamesSel->currentText(), NamesFilter->text(), NamesCombo->currentText()};
}

void ClientsPage::ShowCaptions(const ProgramSettings& s)
{
    // Users name the three spare columns and the tax column in the settings, and those names
    // become the grid titles.
    GridColumns::SetTitle(*NamesGrid, QStringLiteral("N1"), s.AlphaCaption);
    GridColumns::SetTitle(*NamesGrid, QStringLiteral("N2"), s.NumberCaption);
    GridColumns::SetTitle(*NamesGrid, QStringLiteral("N3"), s.MoneyCaption);
    GridColumns::SetTitle(*NamesGrid, QStringLiteral("Tax"), s.TaxLabel);
}

void ClientsPage::openNames()
{
    if (!state_.Names.active())
        state_.Names.open();
}

void ClientsPage::postEdited()
{
    // Only an edit is posted; a row being inserted is left as it is.
    if (state_.Names.state() == DatasetState::Edit)
        state_.Names.Post();
}

void ClientsPage::showTagged(int item)
{
    // Sets the selector and the filter "y", then reruns the selection, so the grid shows the
    // chosen view.
    NamesSel->setCurrentIndex(item);
    NamesFilter->setText(QStringLiteral("y"));
    NamesSelChange();
}

void ClientsPage::SendBtnClick()
{
    BusyLook::Toggle(*SendBtn, state_.settings);
    openNames();
    if (!LedgerTools::HoldsRow(state_.Names))
        return; // no client, so no sale to record
    if (links_.showIncome)
        links_.showIncome();
    // Read after leaving the page, which posts a client still being typed in and numbers it.
    const ClientFields client = ClientFields::Of(state_.Names);
    const ClientIncomeRow::Row row = ClientIncomeRow::From(client, state_.settings, services_.today());
    if (!links_.appendIncomeRow)
        return;
    // The row goes to the income page. The callback passed with it warns about an unpaid client,
    // whose row carries no amounts.
    links_.appendIncomeRow(row.values, [this, unpaid = row.unpaid] {
        if (unpaid)
            services_.dlg().MessageDlg(ClientIncomeRow::UnpaidWarning, MsgType::Warning, mbOK);
    });
}

void ClientsPage::RepeatNameBtnClick()
{
    Dataset& names = state_.Names;
    openNames();
    postEdited();
    if (!LedgerTools::HoldsRow(names))
        return; // no client to copy
    // The source values and the picture are read before Append, which moves the cursor to the new
    // row.
    const ClientFields source = ClientFields::Of(names);
    const QVariant picture = names.FieldByName(QStringLiteral("Pix")).AsVariant();
    // A picture that is shown also goes on the clipboard.
    if (!Pix->picture().isNull())
        services_.clipboard->setImage(Pix->picture());
    names.Append();
    RowValues::Fill(names, ClientReplica::Values(source, services_.today()));
    // Only a picture with bytes is copied; a null or empty one leaves the new row without a
    // picture.
    if (!picture.isNull() && !picture.toByteArray().isEmpty())
        names.FieldByName(QStringLiteral("Pix")).setValue(picture);
    names.Post();
    NamesGrid->setFocus();
}

void ClientsPage::ToDiaryBtnClick()
{
    BusyLook::Toggle(*ToDiaryBtn, state_.settings);
    openNames();
    postEdited();
    if (!LedgerTools::HoldsRow(state_.Names) || !links_.appendDiaryLine)
        return; // no client to sum up
    const QStringList lines = ClientDiaryLines::Of(ClientFields::Of(state_.Names), services_.now());
    // A line of its own holding a line feed sets the summary off from what the note held.
    links_.appendDiaryLine("\n\r\n" + lines.join("\r\n"));
}

void ClientsPage::CalcBtnClick()
{
    BusyLook::Toggle(*CalcBtn, state_.settings);
    Dataset& names = state_.Names;
    openNames();
    postEdited();
    const BillingPay::Result pay = BillingPay::For(ClientFields::Of(names), state_.settings);
    // A missing input gets the message, and the row is not edited.
    if (!pay.message.isEmpty()) {
        services_.dlg().MessageDlg(pay.message, MsgType::Information, mbOK);
        return;
    }
    // Both texts are written in one edit and posted together.
    names.Edit();
    names.FieldByName(QStringLiteral("Taxable")).setAsString(pay.taxable);
    names.FieldByName(QStringLiteral("Tax")).setAsString(pay.tax);
    names.Post();
    // Repeated clicks work down the rows.
    names.Next();
}

void ClientsPage::UnpaidBtnClick()
{
    Dataset& names = state_.Names;
    openNames();
    postEdited();
    // The first selector entry is shown and its rows' tags are cleared through ClrNamesTagsBtn, so
    // after the walk only its own tags remain.
    showTagged(kAllItem);
    ClrNamesTagsBtn->click();
    const BusyCursor busy;
    // The busy cursor and the disabled controls last until the handler returns, covering both the
    // walk and the finishing step.
    const ControlsDisabler still(names);
    // The first function tags the unpaid clients. The second shows the tagged rows with the
    // Taxable column selected and moves to the first row.
    WalkThenFinish([&names] { ClientWalks::TagUnpaid(names); },
                   [this, &names] {
                       showTagged(kTagItem);
                       NamesGrid->setSelectedIndex(kTaxableColumn);
                       NamesGrid->setFocus();
                       names.First();
                   });
}

void ClientsPage::PaidBtnClick()
{
    Dataset& names = state_.Names;
    openNames();
    postEdited();
    const BusyCursor busy;
    const ControlsDisabler still(names);
    showTagged(kAllItem);
    ClrNamesTagsBtn->click();
    // The same steps as UnpaidBtnClick, for paid clients, ending with the PaidDate column selected
    // and the last row current.
    WalkThenFinish([&names] { ClientWalks::TagPaid(names); },
                   [this, &names] {
                       showTagged(kTagItem);
                       NamesGrid->setSelectedIndex(kPaidDateColumn);
                       NamesGrid->setFocus();
                       names.Last();
                   });
}

void ClientsPage::ChekBtnClick()
{
    BusyLook::Toggle(*ChekBtn, state_.settings);
    Dataset& names = state_.Names;
    openNames();
    postEdited();
    // Every current client is tagged first. The walk then untags all but the first row of each run
    // of equal names, leaving one tagged row per name.
    TagNamesBtn->click();
    const ControlsDisabler still(names);
    const BusyCursor busy;
    WalkThenFinish([&names] { ClientWalks::UntagRepeatedNames(names); },
                   [this] {
                       showTagged(kTagItem);
                       NamesGrid->setFocus();
                   });
}

void ClientsPage::ClrNamesBtnClick()
{
    openNames();
    const BusyCursor busy;
    const ControlsDisabler still(state_.Names);
    // Runs without posting an edit first and without changing the selection.
    ClientWalks::BlankZeros(state_.Names);
}

void ClientsPage::ClientNotesDblClick()
{
    Dataset& names = state_.Names;
    openNames();
    // An empty query holds no client, unless a new row is being inserted.
    if (names.IsEmpty() && names.state() != DatasetState::Insert)
        return; // no client to write the stamp to
    names.Edit();
    Field notes = names.FieldByName(QStringLiteral("Notes"));
    // The stamp and two spaces are added to the present notes as a line of their own, ready for
    // typing.
    notes.setAsString(StampText::AppendTextLine(notes.AsString(), StampText::Of(services_.now()) + "  "));
    names.Post();
}

void ClientsPage::TabClientsShow()
{
    // With no columns there is no selected column to highlight.
    if (NamesGrid->columnCount() > 0)
        GridColumnHighlight::Enter(NamesGrid->columnAtPosition(NamesGrid->selectedIndex()), state_.settings,
                                   true);
}

void ClientsPage::birthdayWalk(int rule)
{
    // rule is a ClientWalks::Birthdays value passed as an int and cast back for the walk.
    Dataset& names = state_.Names;
    const BusyCursor busy;
    const ControlsDisabler still(names);
    openNames();
    postEdited();
    // today is read once, so every row is measured against the same day, even if the walk runs
    // past midnight.
    const QDate today = services_.today();
    WalkThenFinish([&] { ClientWalks::TagBirthdays(names, ClientWalks::Birthdays(rule), today); },
                   [this] { showTagged(kTagItem); });
    names.First();
    NamesGrid->setFocus();
}

void ClientsPage::TagBirthdayMonth()
{
    // The this-month rule, reached through the selector's birthday plan.
    birthdayWalk(int(ClientWalks::Birthdays::ThisMonth));
}

void ClientsPage::DOBbtnClick()
{
    birthdayWalk(int(ClientWalks::Birthdays::WithinMonth));
}

void ClientsPage::TagBirthdaysWithinMonth()
{
    // When linkPages gave the tab widget, this page is brought to the front first, so the result
    // is seen.
    if (pageControl_)
        pageControl_->setCurrentWidget(this);
    birthdayWalk(int(ClientWalks::Birthdays::WithinMonth));
}

void ClientsPage::Advisor4Click()
{
    openNames();
    QDate dob = state_.Names.FieldByName(QStringLiteral("DOB")).AsDate();
    // With no stored DOB the user may type one. Only Yes goes on; No or Cancel leave the caption
    // as it was.
    if (!dob.isValid()) {
        if (services_.dlg().MessageDlg(QStringLiteral("Do you know the client birth date ?"),
                                       MsgType::Confirmation, mbYesNoCancel) != ModalResult::Yes)
            return;
        const QString typed = services_.dlg().InputBox(QStringLiteral("Format dd/mm/yyyy"),
                                                       QStringLiteral("Enter DOB"), QString());
        if (typed.trimmed().isEmpty())
            return; // Cancel, or nothing typed
        dob = StrToDate(typed); // not stored: the age is only shown
    }
    Advisor4->setText(ClientContact::AgeText(dob, services_.today()));
}

void ClientsPage::openAddress(const QString& address, const QString& failure)
{
    // An empty address does nothing and shows no message. A false return or a std::exception from
    // the shell shows the failure text; other exceptions are not caught here.
    if (address.isEmpty())
        return;
    bool opened = false;
    try {
        opened = services_.shell->openDocument(address);
    } catch (const std::exception&) {
    }
    if (!opened)
        services_.dlg().MessageDlg(failure, MsgType::Error, mbOK);
}

void ClientsPage::openWeb()
{
    openAddress(ClientContact::WebAddress(state_.Names.FieldByName(QStringLiteral("Web")).AsString()),
                QStringLiteral("Exception 05: Could Not Open Web Address."));
}

void ClientsPage::writeEmail()
{
    openAddress(ClientContact::MailAddress(state_.Names.FieldByName(QStringLiteral("Email")).AsString()),
                QStringLiteral("Exception 06: Could Not Open Email Address."));
}

void ClientsPage::contactCard()
{
    // One snapshot serves both the dialog text and the clipboard text.
    const ClientFields client = ClientFields::Of(state_.Names);
    services_.dlg().MessageDlg(ClientContact::CardShown(client), MsgType::Information, mbOK);
    services_.clipboard->setText(ClientContact::CardCopied(client));
}

void ClientsPage::IEbtnClick()
{
    BusyLook::Toggle(*IEbtn, state_.settings);
    openNames();
    // The browser opens only when the grid's selected column is Web.
    if (NamesGrid->selectedField() == QLatin1String("Web"))
        openWeb();
}

void ClientsPage::EmailBtnClick()
{
    BusyLook::Toggle(*EmailBtn, state_.settings);
    openNames();
    writeEmail();
}

void ClientsPage::NamesGridDblClick()
{
    openNames();
    const QString field = NamesGrid->selectedField();
    // The Web and Email columns open their address; any other column shows and copies the contact
    // card, when a client exists.
    if (field == QLatin1String("Web"))
        openWeb();
    else if (field == QLatin1String("Email"))
        writeEmail();
    else if (!state_.Names.IsEmpty())
        contactCard();
}

void ClientsPage::PixClick()
{
    Pix->LoadPicture();
}

void ClientsPage::PixDblClick()
{
    const ModalResult answer = services_.dlg().MessageDlg(
        "Automatically showing pictures slows access time - especially across a busy LAN.  If Auto-Display is "
        "off, users may still view a picture by clicking on the Image box.\r\n\r\nDrag and Drop a JPG picture "
        "from Windows Explorer.\r\nDouble Click to select Auto-Display Mode, click \"Yes\" to Auto-Display "
        "Photographs.",
        MsgType::Confirmation, mbYesNo);
    // Yes turns auto-display on and No turns it off; the choice is stored in the settings as "Yes"
    // or "No".
    const bool on = answer == ModalResult::Yes;
    Pix->setAutoDisplay(on);
    state_.settings.PixStr = on ? QStringLiteral("Yes") : QStringLiteral("No");
}

void ClientsPage::DropPicture(const QList<QUrl>& files)
{
    // More than one file is refused before anything else is checked.
    if (files.size() > 1) {
        services_.dlg().ShowMessage(PictureDrop::OneFileOnly);
        return;
    }
    Dataset& names = state_.Names;
    // Only a client already in the books takes a picture.
    if (!names.active() || names.IsEmpty() || names.state() == DatasetState::Insert)
        return;
    const PictureDrop::Result dropped = PictureDrop::Read(files);
    if (!dropped.message.isEmpty()) {
        services_.dlg().ShowMessage(dropped.message);
        return;
    }
    // Edit comes before setPicture, so the new picture is written to the row that is then posted.
    names.Edit();
    // The clipboard keeps the picture, as it does after a copy; the field gets it as a bitmap.
    services_.clipboard->setImage(dropped.picture);
    Pix->setPicture(dropped.picture);
    names.Post();
}

void ClientsPage::PixLoadBtnClick()
{
    Dataset& names = state_.Names;
    openNames();
    postEdited();
    // Tags in the current view are cleared first, so after the walk "y" marks the rows that took a
    // picture.
    ClrNamesTagsBtn->click();
    const BusyCursor busy;
    const ControlsDisabler still(names);
    WalkThenFinish([&] { ClientWalks::ImportPictures(names, state_.settings.ClientPictureFolder); },
                   [this, &names] {
                       // The tagged rows, also when the filter read "y" already.
                       showTagged(kTagItem);
                       names.First();
                       NamesGrid->setFocus();
                   });
}

void ClientsPage::showEvent(QShowEvent* event)
{
    // The base handler runs first, then the column highlight.
    QWidget::showEvent(event);
    TabClientsShow();
}

bool ClientsPage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == ClientNotes->viewport() && type == QEvent::MouseButtonDblClick) {
        // Taken here, so the memo's own word selection does not move the caret away from the stamp.
        ClientNotesDblClick();
        return true;
    }
    if (watched == Advisor4 && type == QEvent::MouseButtonRelease) {
        // Taken here: passed on, the release would reach the heading, whose click shows the Diary.
        Advisor4Click();
        return true;
    }
    // Picture clicks are handled and still passed on, unlike the two events above.
    if (watched == Pix && type == QEvent::MouseButtonRelease)
        PixClick();
    else if (watched == Pix && type == QEvent::MouseButtonDblClick)
        PixDblClick();
    return QWidget::eventFilter(watched, event);
}
