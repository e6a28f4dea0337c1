#include "records/IncomePage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Services.h"
#include "platform/ui/db/DBEdit.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/db/DBNavigator.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/GridColumns.h"
#include "records/PageHeader.h"
#include "records/SummaryCheck.h"
#include "shell/AppState.h"
#include "shell/NamedControl.h"
#include "shell/SettingsTargets.h"

namespace {

const std::vector<GridColumns::Column> kColumns = {
    {"Tag", "", 36},      {"Bus", "", 50},       {"Code", "", 50},         {"Cat", "", 50},
    {"Ref", "", 50},      {"Date", "", 80},      {"Year", "", 45},         {"Period", "", 50},
    {"OrderNo", "", 70},  {"OrderDate", "", 80}, {"Incom", "Income", 140}, {"Sourc", "Source", 120},
    {"ABN", "", 90},      {"PaidBy", "", 60},    {"Bank", "Summary", 80},  {"Tax", "", 70},
    {"Interest", "", 70}, {"Sales", "", 70},     {"F1", "", 70},           {"F2", "", 70},
    {"F3", "", 70},       {"F4", "", 70},        {"F5", "Capital", 70},
};

const QStringList kSelectorItems = {"All",    "Tag",    "Bus",   "Cat",    "Code",    "Income",
                                    "PaidBy", "Period", "Sales", "Source", "Summary", "Year"};

const QStringList kSortItems = {"Bus,Code,Cat,Date", "Bus;Date",    "Cat;Date",
                                "Code;Date",         "Date",        "Date;Bus;Income;Source;Invoice",
                                "Income;Date",       "Ref",         "OrderDate",
                                "OrderNo",           "PaidBy;Date", "Source;Date",
                                "Summary;Date"};

} // namespace

IncomePage::IncomePage(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services)
{
    Named(this, "TabIncome");
    IncHeadPanel = Named(new GradientPanel(this), "IncHeadPanel");
    IncHeadPanel->setMinimumHeight(28);
    IncSubHead = Named(new GradientPanel(this), "IncSubHead");
    IncomeFooter = Named(new GradientPanel(this), "IncomeFooter");

    IncomeSel = PageHeader::FieldSelector(IncSubHead, "IncomeSel", kSelectorItems);
    IncomeFilter = PageHeader::FilterEdit(IncSubHead, "IncomeFilter");
    IncomeCombo = PageHeader::SortList(IncSubHead, "IncomeCombo", kSortItems);
    IncomeCombo->setEditText("Date; Bus, Income; Source; Ref");
    AllIncomeBtn = PageHeader::AllButton(IncSubHead, "AllIncomeBtn");
    IncomeDateBtn = PageHeader::DateButton(IncSubHead, "IncomeDateBtn");
    PageHeader::Arrange(IncSubHead, {IncomeSel, IncomeFilter, IncomeCombo, AllIncomeBtn, IncomeDateBtn});

    IncomeGrid = Named(new DBGrid(this), "IncomeGrid");
    GridColumns::Add(*IncomeGrid, kColumns);
    IncomeGrid->setDataset(&state_.Income);
    IncNavigator = Named(new DBNavigator(services_.dlg(), this), "IncNavigator");
    IncNavigator->setDataset(&state_.Income);

    NoteInc = Named(new DBMemo(this), "NoteInc");
    NoteInc->setDataset(&state_.Income);
    NoteInc->setFieldName("Notes");
    auto bound = [this](const char* name, const char* field) {
        auto* edit = Named(new DBEdit(this), name);
        edit->setDataset(&state_.Income);
        edit->setFieldName(QString::fromLatin1(field));
        return edit;
    };
    IncDate = bound("IncDate", "Date");
    IncIncom = bound("IncIncom", "Incom");
    IncSourc = bound("IncSourc", "Sourc");

    auto* footer = new QGridLayout(IncomeFooter);
    for (std::size_t i = 0; i < Spare.size(); ++i) {
        Spare[i] = new QLabel(IncomeFooter);
        Spare[i]->setObjectName(QString("Spare%1").arg(i + 1));
        footer->addWidget(Spare[i], 0, int(i));
    }
    IncTaxLabel = Named(new QLabel(IncomeFooter), "IncTaxLabel");
    footer->addWidget(IncTaxLabel, 0, 5);
    ApplyInc = Named(new QLineEdit(IncomeFooter), "ApplyInc", "Percentage Rate to use for Tax.");
    ApplyInc->setMaximumWidth(60);
    footer->addWidget(new QLabel("Rate %", IncomeFooter), 0, 6);
    footer->addWidget(ApplyInc, 1, 6);

    auto* fields = new QFormLayout;
    fields->addRow("Date", IncDate);
    fields->addRow("Income", IncIncom);
    fields->addRow("Source", IncSourc);
    auto* side = new QVBoxLayout;
    side->addLayout(fields);
    side->addWidget(NoteInc, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(IncomeGrid, 4);
    body->addLayout(side, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(IncHeadPanel);
    page->addWidget(IncSubHead);
    page->addWidget(IncNavigator);
    page->addLayout(body, 1);
    page->addWidget(IncomeFooter);

    state_.Income.BeforeScroll = [this](Dataset& d) { IncomeBeforeScroll(d); };
}

IncomePage::~IncomePage()
{
    // The query outlives the page; its check must not call into a page that is gone.
    state_.Income.BeforeScroll = nullptr;
}

void IncomePage::IncomeBeforeScroll(Dataset& dataset)
{
    SummaryCheck::CheckRowLeft(dataset, SummaryCheck::IncomeColumns, SummaryCheck::IncomeWarning,
                               services_.dlg());
}

void IncomePage::addSettingsTargets(SettingsTargets& targets)
{
    targets.ApplyInc = ApplyInc;
    targets.Spare = Spare;
    targets.IncTaxLabel = IncTaxLabel;
    targets.IncomeGridTitle = GridColumns::TitleAt(*IncomeGrid);
}
