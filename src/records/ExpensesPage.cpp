#include "records/ExpensesPage.h"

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
    {"Tag", "", 30},      {"Bus", "", 50},         {"Code", "", 50}, {"Cat", "", 50},    {"Date", "", 80},
    {"Expense", "", 160}, {"Supplier", "", 120},   {"Year", "", 45}, {"Period", "", 50}, {"Invoice", "", 70},
    {"PaidBy", "", 60},   {"Bank", "Summary", 80}, {"Tax", "", 70},  {"Office", "", 70}, {"Other", "", 70},
    {"Phone", "", 70},    {"F1", "", 70},          {"F2", "", 70},   {"F3", "", 70},     {"F4", "", 70},
    {"F5", "", 70},       {"F6", "", 70},          {"F7", "", 70},   {"Ref", "", 50},
};

const QStringList kSelectorItems = {"All",     "Tag",     "Bus",     "Cat",      "Code",
                                    "Expense", "Invoice", "Office",  "Other",    "PaidBy",
                                    "Period",  "Phone",   "Summary", "Supplier", "Year"};

const QStringList kSortItems = {"Bus;Code;Cat;Date",
                                "Bus;Date;Expense;Supplier;Invoice",
                                "Cat;Bus;Date",
                                "Code;Bus;Date",
                                "Date;Bus;Expense;Supplier;Invoice",
                                "Expense;Bus;Date",
                                "Invoice",
                                "PaidBy;Bus;Date",
                                "Bank;Bus;Date",
                                "Supplier;Bus;Date",
                                "Ref"};

} // namespace

ExpensesPage::ExpensesPage(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services)
{
    Named(this, "TabExpenses");
    ExpHeadPanel = Named(new GradientPanel(this), "ExpHeadPanel");
    ExpHeadPanel->setMinimumHeight(28);
    ExpSubHead = Named(new GradientPanel(this), "ExpSubHead");
    ExpendFooter = Named(new GradientPanel(this), "ExpendFooter");

    ExpendSel = PageHeader::FieldSelector(ExpSubHead, "ExpendSel", kSelectorItems);
    ExpendFilter = PageHeader::FilterEdit(ExpSubHead, "ExpendFilter");
    ExpendCombo = PageHeader::SortList(ExpSubHead, "ExpendCombo", kSortItems);
    AllExpensesBtn = PageHeader::AllButton(ExpSubHead, "AllExpensesBtn");
    ExpDateBtn = PageHeader::DateButton(ExpSubHead, "ExpDateBtn");
    PageHeader::Arrange(ExpSubHead, {ExpendSel, ExpendFilter, ExpendCombo, AllExpensesBtn, ExpDateBtn});

    ExpendGrid = Named(new DBGrid(this), "ExpendGrid");
    GridColumns::Add(*ExpendGrid, kColumns);
    ExpendGrid->setDataset(&state_.Expend);
    ExpNavigator = Named(new DBNavigator(services_.dlg(), this), "ExpNavigator");
    ExpNavigator->setDataset(&state_.Expend);

    NoteExp = Named(new DBMemo(this), "NoteExp");
    NoteExp->setDataset(&state_.Expend);
    NoteExp->setFieldName("Notes");
    auto bound = [this](const char* name, const char* field) {
        auto* edit = Named(new DBEdit(this), name);
        edit->setDataset(&state_.Expend);
        edit->setFieldName(QString::fromLatin1(field));
        return edit;
    };
    ExpDate = bound("ExpDate", "Date");
    ExpInvoice = bound("ExpInvoice", "Invoice");
    ExpExpense = bound("ExpExpense", "Expense");
    ExpSupplier = bound("ExpSupplier", "Supplier");

    auto* footer = new QGridLayout(ExpendFooter);
    for (std::size_t i = 0; i < LabF.size(); ++i) {
        LabF[i] = new QLabel(ExpendFooter);
        LabF[i]->setObjectName(QString("LabF%1").arg(i + 1));
        footer->addWidget(LabF[i], 0, int(i));
    }
    ExpTaxLabel = Named(new QLabel(ExpendFooter), "ExpTaxLabel");
    footer->addWidget(ExpTaxLabel, 0, 7);
    Apply = Named(new QLineEdit(ExpendFooter), "Apply", "Percentage Rate to use for GST.");
    Apply->setMaximumWidth(60);
    footer->addWidget(new QLabel("Rate %", ExpendFooter), 0, 8);
    footer->addWidget(Apply, 1, 8);

    auto* fields = new QFormLayout;
    fields->addRow("Date", ExpDate);
    fields->addRow("Invoice", ExpInvoice);
    fields->addRow("Expense", ExpExpense);
    fields->addRow("Supplier", ExpSupplier);
    auto* side = new QVBoxLayout;
    side->addLayout(fields);
    side->addWidget(NoteExp, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(ExpendGrid, 4);
    body->addLayout(side, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(ExpHeadPanel);
    page->addWidget(ExpSubHead);
    page->addWidget(ExpNavigator);
    page->addLayout(body, 1);
    page->addWidget(ExpendFooter);

    state_.Expend.BeforeScroll = [this](Dataset& d) { ExpendBeforeScroll(d); };
}

ExpensesPage::~ExpensesPage()
{
    // The query outlives the page; its check must not call into a page that is gone.
    state_.Expend.BeforeScroll = nullptr;
}

void ExpensesPage::ExpendBeforeScroll(Dataset& dataset)
{
    SummaryCheck::CheckRowLeft(dataset, SummaryCheck::ExpenseColumns, SummaryCheck::ExpenseWarning,
                               services_.dlg());
}

void ExpensesPage::addSettingsTargets(SettingsTargets& targets)
{
    targets.Apply = Apply;
    targets.LabF = LabF;
    targets.ExpTaxLabel = ExpTaxLabel;
    targets.ExpendGridTitle = GridColumns::TitleAt(*ExpendGrid);
}
