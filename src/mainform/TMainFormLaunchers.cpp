// The main window's launchers: the tool windows, the calculator, the
// documents of the user's, the dual-field filters, the maintenance commands
// and the guided demos, each behind its menu item or button.
#include "mainform/TMainForm.h"

#include <QDir>
#include <QLineEdit>
#include <QTabWidget>

#include "calculators/TAnnRForm.h"
#include "calculators/TAnnSForm.h"
#include "calculators/TBorrowDetailForm.h"
#include "calculators/TBorrowForm.h"
#include "calculators/TInvestForm.h"
#include "common/Services.h"
#include "mainform/GuidedDemos.h"
#include "mainform/MainWindowColours.h"
#include "mainform/MaintenanceCommands.h"
#include "mainform/TColourForm.h"
#include "mainform/ToolWindowLauncher.h"
#include "platform/os/BusyCursor.h"
#include "platform/os/FindCalculator.h"
#include "platform/os/SystemInfo.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientFixes.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/diary/TCalForm.h"
#include "records/fixer/ModifyRecords.h"
#include "records/fixer/TFixerForm.h"
#include "records/fixer/TSelectionForm.h"
#include "records/ledgers/ExpenseFixes.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/pagekit/BusyLook.h"
#include "records/pagekit/RefScan.h"
#include "records/tagging/DualFieldFiltering.h"
#include "reports/ReportQuestions.h"
#include "shell/AppState.h"
#include "shell/windows/HelpTexts.h"
#include "shell/windows/PasswordChange.h"
#include "shell/windows/TAboutForm.h"
#include "shell/windows/TConfigForm.h"
#include "shell/windows/TMsgForm.h"
#include "shell/windows/TNetConnectForm.h"
#include "shell/windows/TPWform.h"

// The five loan and annuity calculators open the same way, each given the whole AppState and the
// services; the calendar and the password generator below get only the settings.
void TMainForm::Borrow1Click()
{
    ToolWindowLauncher(*this).Show<TBorrowForm>(*state_, services_);
}

void TMainForm::BorrowDetail1Click()
{
    ToolWindowLauncher(*this).Show<TBorrowDetailForm>(*state_, services_);
}

void TMainForm::Invest1Click()
{
    ToolWindowLauncher(*this).Show<TInvestForm>(*state_, services_);
}

void TMainForm::RisingAnnuity1Click()
{
    ToolWindowLauncher(*this).Show<TAnnRForm>(*state_, services_);
}

void TMainForm::SinkingAnnuity1Click()
{
    ToolWindowLauncher(*this).Show<TAnnSForm>(*state_, services_);
}

void TMainForm::Calendar1Click()
{
    ToolWindowLauncher(*this).Show<TCalForm>(state_->settings, services_);
}

void TMainForm::Generate1Click()
{
    ToolWindowLauncher(*this).Show<TPWform>(state_->settings, services_);
}

void TMainForm::About1Click()
{
    // A new SystemInfo is made for each opening of the About window.
    const SystemInfo system;
    ToolWindowLauncher(*this).Show<TAboutForm>(state_->settings, system);
}

void TMainForm::Colors1Click()
{
    ToolWindowLauncher(*this)
        .Show<TColourForm>(state_->settings, *colours_, services_.dlg(), services_.paths.configFolder);
    // New row colours show in the Names grid at once.
    TabClients->NamesGrid->viewport()->update();
}

void TMainForm::Program1Click()
{
    // showCaptions goes in as a callback so the ledger and client captions can follow the new
    // settings; the restart notice follows the Show call every time.
    ToolWindowLauncher(*this).Show<TConfigForm>(*state_, [this] { showCaptions(); }, services_);
    services_.dlg().MessageDlg(
        QStringLiteral(
            "If Grid Columns were previously moved, or if you have made configuration changes, then it "
            "will be necessary to re-start this program for those changes to take effect."),
        MsgType::Information, mbOK);
}

void TMainForm::Change1Click()
{
    PasswordChange(state_->settings.EntryStr, services_.dlg()).Run();
}

void TMainForm::PrintOptions1Click()
{
    // The answer replaces PrintAllowStr each time, whatever was stored before.
    state_->settings.PrintAllowStr = ReportQuestions::PrintBackgrounds(services_.dlg());
}

void TMainForm::HelpItemClick(const QString& item)
{
    const QString text = HelpTexts::Text(item, state_->paths);
    if (text.isEmpty())
        return; // an item offered without a text of its own
    // The message window gets only the AppState and the services, so the text goes through
    // HelpText and must be set before Show.
    state_->HelpText = text;
    ToolWindowLauncher(*this).Show<TMsgForm>(*state_, services_);
}

void TMainForm::ManualClick(const QString& document, const QString& filter)
{
    // The busy cursor object lives until the method returns, so it covers both the dialog and the
    // opening of the document.
    const BusyCursor busy;
    // The owner's own copy of the document first, else the one the program folder holds.
    const QString chosen =
        services_.dlg().OpenFileName(QString(), state_->paths.Files.find("Letters/" + document), filter);
    // A cancelled dialog gives an empty name and nothing is opened.
    if (!chosen.isEmpty())
        services_.shell->openDocument(chosen);
}

void TMainForm::NetConnect1Click()
{
    ToolWindowLauncher(*this).Show<TNetConnectForm>(services_);
}

void TMainForm::Tools1Click()
{
    // The correction window reads the rows as stored, so what the user typed goes in first.
    for (Dataset* query : {&state_->Names, &state_->Expend, &state_->Income})
        if (query->state() == DatasetState::Edit)
            query->Post();
    QWidget* page = PageControl->currentWidget();
    // On any other page the message shows and no window opens, though the posting above has
    // already happened.
    if (page != TabClients && page != TabExpenses && page != TabIncome) {
        services_.dlg().ShowMessage(QStringLiteral("Only applies to Clients, Expenses and Income databases.  "
                                                   "Go to Clients, Expenses or Income Tab."));
        return;
    }
    const ToolWindowLauncher launcher(*this);
    // Each FixerPage names that page's own query, selector, filter and tag buttons; the last
    // member is a QLineEdit found by object name ("NoExp" or "NoInc"), null for Clients and also
    // null when no child has that name.
    if (page == TabClients)
        launcher.Show<TFixerForm>(*state_, services_,
                                  FixerPage{RecordPage::Clients, state_->Names, *TabClients->NamesSel,
                                            *TabClients->NamesFilter, *TabClients->ClrNamesTagsBtn,
                                            *TabClients->TagNamesBtn, nullptr});
    else if (page == TabExpenses)
        launcher.Show<TFixerForm>(*state_, services_,
                                  FixerPage{RecordPage::Expenses, state_->Expend, *TabExpenses->ExpendSel,
                                            *TabExpenses->ExpendFilter, *TabExpenses->ClrExpendTagsBtn,
                                            *TabExpenses->TagExpendBtn, TabExpenses->findChild<QLineEdit*>("NoExp")});
    else
        launcher.Show<TFixerForm>(*state_, services_,
                                  FixerPage{RecordPage::Income, state_->Income, *TabIncome->IncomeSel,
                                            *TabIncome->IncomeFilter, *TabIncome->ClrIncomeTagsBtn,
                                            *TabIncome->TagIncomeBtn, TabIncome->findChild<QLineEdit*>("NoInc")});
}

void TMainForm::ModifyRecords1Click()
{
    ToolWindowLauncher(*this).Show<TSelectionForm>(*state_, services_);
    // The selection window comes first, then ModifyRecords runs, whatever was done in that window.
    ModifyRecords(*state_, services_.dlg()).Run();
}

void TMainForm::Calculator1Click()
{
    const QString calculator = FindCalculator();
    // An empty path from FindCalculator means none was found: the message shows and nothing
    // starts.
    if (calculator.isEmpty()) {
        services_.dlg().ShowMessage(QStringLiteral("No calculator program is installed on this computer."));
        return;
    }
    // As with any program handed to the desktop, a failed start gives no message of ours.
    services_.shell->startProgram(calculator, {});
}

void TMainForm::MateBtnClick()
{
    // The button's look is toggled before the dialog opens.
    BusyLook::Toggle(*TabDiary->MateBtn, state_->settings);
    const QString& letters = state_->paths.LettersFolder;
    // The owner's Letters folder is theirs to fill: it is there for the dialog to start in.
    QDir().mkpath(letters);
    const QString& last = state_->settings.MateStr;
    // The dialog starts on the last document, in the Letters folder unless it names another.
    const QString start = last.isEmpty() ? letters : QDir(letters).filePath(last);
    const QString chosen = services_.dlg().OpenFileName(QString(), start, QStringLiteral("All|*.*"));
    if (chosen.isEmpty())
        return;
    // The full chosen path is stored, not one relative to Letters; a cancelled dialog leaves
    // MateStr as it was.
    state_->settings.MateStr = chosen;
    services_.shell->openDocument(chosen);
}

void TMainForm::DualFieldClientFiltering1Click()
{
    ClientsPage& page = *TabClients;
    // The three dual-field filters differ only in their page, query, selector and callbacks; the
    // Clients one passes an empty sum, since that page has no total button here.
    DualFieldFiltering(*state_, services_.dlg(), this)
        .Run({.page = RecordPage::Clients,
              .rows = state_->Names,
              .selector = *page.NamesSel,
              .showPage = [this] { PageControl->setCurrentWidget(TabClients); },
              .showAll = [&page] { page.AllNamesBtn->click(); },
              .clearTags = [&page] { page.ClrNamesTagsBtn->click(); },
              .tagAll = [&page] { page.TagNamesBtnClick(); },
              .sum = {}});
}

void TMainForm::ComplexExpenseFilteringClick()
{
    ExpensesPage& page = *TabExpenses;
    // Show all and clear tags call the page's handlers directly here, where the Clients filter
    // clicks the buttons instead.
    DualFieldFiltering(*state_, services_.dlg(), this)
        .Run({.page = RecordPage::Expenses,
              .rows = state_->Expend,
              .selector = *page.ExpendSel,
              .showPage = [this] { PageControl->setCurrentWidget(TabExpenses); },
              .showAll = [&page] { page.AllExpensesBtnClick(); },
              .clearTags = [&page] { page.ClrExpendTagsBtnClick(); },
              .tagAll = [&page] { page.TagExpendBtnClick(); },
              .sum = [&page] { page.TotExpBtn->click(); }});
}

void TMainForm::ComplexIncomeFilteringClick()
{
    IncomePage& page = *TabIncome;
    DualFieldFiltering(*state_, services_.dlg(), this)
        .Run({.page = RecordPage::Income,
              .rows = state_->Income,
              .selector = *page.IncomeSel,
              .showPage = [this] { PageControl->setCurrentWidget(TabIncome); },
              .showAll = [&page] { page.AllIncomeBtnClick(); },
              .clearTags = [&page] { page.ClrIncomeTagsBtnClick(); },
              .tagAll = [&page] { page.TagIncomeBtnClick(); },
              .sum = [&page] { page.TotIncBtn->click(); }});
}

void TMainForm::BackUpBtnClick()
{
    // The maintenance buttons hand straight to MaintenanceCommands or its clients part; whichever
    // grid, combo or button a command needs comes from the Clients page.
    maintenance_->BackUp();
}

void TMainForm::DeveloperBUClick()
{
    maintenance_->CopyDataFolder();
}

void TMainForm::CntBtnClick()
{
    maintenance_->CountDiaryMoves();
}

void TMainForm::RefChekNamesClick()
{
    maintenance_->clients().CheckRefs();
}

void TMainForm::Button2Click()
{
    maintenance_->clients().ClearNotes(*TabClients->NamesCombo);
}

void TMainForm::B6Click()
{
    maintenance_->clients().ReplaceWorkState(*TabClients->NamesGrid);
}

void TMainForm::B8Click()
{
    maintenance_->clients().TagRefGaps(*TabClients->ClrNamesTagsBtn);
}

void TMainForm::ClrExpBtnClick()
{
    // The two expense corrections work on the Expend query directly, without MaintenanceCommands.
    ExpenseFixes::BlankZeroAmounts(state_->Expend);
}

void TMainForm::Button5Click()
{
    ExpenseFixes::RenameRepairsCategory(state_->Expend);
}

void TMainForm::B3Click()
{
    // Both duplicate checks go through RefScan, one on Expend labelled "Expense" and one on Income
    // labelled "Income".
    RefScan::ReopenAndCheck(state_->Expend, "Expense", services_.dlg(), "Duplicate");
}

void TMainForm::B5Click()
{
    RefScan::ReopenAndCheck(state_->Income, "Income", services_.dlg(), "Duplicate");
}

void TMainForm::ClientFilteringClick()
{
    // Each Demo item hands straight to the matching GuidedDemos walk-through.
    demos_->ClientFiltering();
}

void TMainForm::ExpenseFilteringClick()
{
    demos_->ExpenseFiltering();
}

void TMainForm::RecordEntryClick()
{
    demos_->RecordEntry();
}

void TMainForm::PeriodDissectionClick()
{
    demos_->PeriodDissection();
}

void TMainForm::GetCompName1Click()
{
    maintenance_->ShowCompName();
}

void TMainForm::ConvertJPG2BMPClick()
{
    maintenance_->ConvertJpegToBitmap();
}

bool TMainForm::GetCompName()
{
    // Returns MaintenanceCommands' answer unchanged.
    return maintenance_->GetCompName();
}
