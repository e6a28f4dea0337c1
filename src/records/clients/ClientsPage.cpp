#include "records/clients/ClientsPage.h"

#include "records/selection/SelectionMaps.h"
#include "records/selection/SelectionRunner.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "common/DateTimeText.h"
#include "common/Services.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/db/DBEdit.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBImage.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/db/DBNavigator.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ContactBlock.h"
#include "records/grid/GridColumns.h"
#include "records/page/BusyLook.h"
#include "records/page/ClipboardText.h"
#include "records/page/PageHeader.h"
#include "records/selection/RecordSelection.h"
#include "records/tagging/TagTools.h"
#include "shell/AppState.h"
#include "shell/NamedControl.h"
#include "shell/SettingsTargets.h"

namespace {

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

} // namespace

ClientsPage::ClientsPage(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services)
{
    Named(this, "TabClients");
    ClientHead = Named(new GradientPanel(this), "ClientHead");
    ClientHead->setMinimumHeight(28);
    ClientSubHead = Named(new GradientPanel(this), "ClientSubHead");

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
                                           "Adjustment 1 Record", "Adjustment Many"},
                                          true);
    HomeRptCombo = PageHeader::Picker(
        ClientSubHead, "HomeRptCombo", "Preview Home Addressed Reports",
        {"Home Address", "Contacts", "Home Address Envelope", "Home Address Labels"}, true);
    HomeRptCombo->setMaxVisibleItems(7);
    WorkRptCombo = PageHeader::Picker(
        ClientSubHead, "WorkRptCombo", "Preview Work Addressed Reports",
        {"Work Address", "Contacts", "Work Address Envelopes", "Work Address Labels"}, true);
    OtherCombo = PageHeader::Picker(ClientSubHead, "OtherCombo", "Preview Other Reports",
                                    {"Business cards", "Home Labels - Single", "Work Labels - Single",
                                     "Return Labels", "User Defined Fields"},
                                    true);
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

    NamesGrid = Named(new DBGrid(this), "NamesGrid");
    GridColumns::Add(*NamesGrid, kColumns);
    NamesGrid->setDataset(&state_.Names);
    NamesNavigator = Named(new DBNavigator(services.dlg(), this), "NamesNavigator");
    NamesNavigator->setDataset(&state_.Names);

    ClientNotes = Named(
        new DBMemo(this), "ClientNotes",
        "Record Notes: Double click to append Date and Time. Right click to Cut/Copy/Paste hilighted text.");
    ClientNotes->setDataset(&state_.Names);
    ClientNotes->setFieldName("Notes");
    NamesCopyNotesBtn = Named(new ShapeButton(this), "NamesCopyNotesBtn",
                              "Copy all Contact Information and Notes to Clipboard");
    NamesCopyNotesBtn->setText("Copy Contact");
    Panel2 = Named(new GradientPanel(this), "Panel2");
    Pix = Named(new DBImage(Panel2), "Pix");
    Pix->setDataset(&state_.Names);
    Pix->setFieldName("Pix");
    Pix->setMinimumSize(120, 120);
    (new QVBoxLayout(Panel2))->addWidget(Pix);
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
    side->addWidget(Panel2);
    side->addWidget(NamesCopyNotesBtn);
    side->addWidget(ClientNotes, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(NamesGrid, 4);
    body->addLayout(side, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(ClientHead);
    page->addWidget(ClientSubHead);
    page->addWidget(NamesNavigator);
    page->addLayout(body, 1);

    selection_ = std::make_unique<SelectionRunner>(
        RecordPage::Clients, state_.Names, state_.SelField,
        SelectionRunner::Controls{*NamesSel, *NamesFilter, *NamesCombo, *NamesGrid});
    selection_->connectTo(this, &ClientsPage::NamesSelChange);
    connect(AllNamesBtn, &ShapeButton::clicked, this, &ClientsPage::AllNamesBtnClick);
    connect(NamesCopyNotesBtn, &ShapeButton::clicked, this, &ClientsPage::NamesCopyNotesBtnClick);
    connect(LocateAsurname, &ShapeButton::clicked, this, &ClientsPage::LocateAsurnameClick);

    tags_ = std::make_unique<TagTools>(TagTools::Page{.rows = state_.Names,
                                                      .selector = *NamesSel,
                                                      .filter = *NamesFilter,
                                                      .grid = *NamesGrid,
                                                      .sum = nullptr,
                                                      .endOnFirstRow = true,
                                                      .showAll = [this] { AllNamesBtn->click(); },
                                                      .selectorChanged = [this] { NamesSelChange(); }},
                                       state_.settings);
    connect(TagNamesBtn, &ShapeButton::clicked, this, &ClientsPage::TagNamesBtnClick);
    connect(ClrNamesTagsBtn, &ShapeButton::clicked, this, &ClientsPage::ClrNamesTagsBtnClick);
    connect(SwapNamesBtn, &ShapeButton::clicked, this, &ClientsPage::SwapNamesBtnClick);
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

void ClientsPage::setBirthdayTool(std::function<void()> tagBirthdayMonth)
{
    tagBirthdayMonth_ = std::move(tagBirthdayMonth);
}

void ClientsPage::NamesSelChange()
{
    bool birthdayTool = false;
    selection_->run([&](SelectionPlan& plan) {
        if (plan.asksRef)
            RecordSelection::BindRefAnswer(
                plan, services_.dlg().InputBox("Input Ref Number", "Enter Number to find", ""));
        birthdayTool = plan.runBirthdayTool;
    });
    if (birthdayTool) {
        if (tagBirthdayMonth_)
            tagBirthdayMonth_();
        return;
    }
    state_.NamesSortField.clear();
}

void ClientsPage::AllNamesBtnClick()
{
    NamesSel->setCurrentIndex(0);
    NamesSelChange();
}

void ClientsPage::LocateAsurnameClick()
{
    BusyLook::Toggle(*LocateAsurname, state_.settings);
    QString& text = state_.LastSearchText;
    const QString caption = text.isEmpty() ? "Case SENSITIVE Search" : "CASE SENSITIVE Search";
    text = services_.dlg().InputBox(caption, "Enter Surname to locate", text);
    SelectionPlan plan = RecordSelection::surname(text);
    // The client index keeps the order the SQL gives, as the sort list then says.
    plan.indexFields = "Surname;FirstName;Company;EntryDate";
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
    services_.clipboard->setText(ContactBlock::Text(
        DateTimeToStr(services_.now()),
        [&client](const QString& field) { return client.FieldByName(field).AsString(); }, notes));
}

void ClientsPage::addSettingsTargets(SettingsTargets& targets)
{
    targets.NamesGridTitle = GridColumns::TitleAt(*NamesGrid);
}
