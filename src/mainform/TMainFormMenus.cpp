// The main window's menus: the menu bar with its items, the Help and
// Manuals menus, and the clipboard popup of the record pages.
#include "mainform/TMainForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainform/ClipboardMenu.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBImage.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/office/OfficePage.h"
#include "shell/AppState.h"
#include "shell/windows/HelpTexts.h"

// Builds the whole menu bar, menu by menu, in the order the titles appear. Each item comes from
// menuItem, which sets its object name, hint and handler. The returned action is kept in a member
// of the window, so other code can reach the item through that member.
void TMainForm::buildMenu()
{
    QMenuBar* bar = menuBar();
    // Adds a top-level menu to the bar with its caption and object name, so menus can be found by
    // name just as items can.
    auto menu = [bar](const char* name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(name);
        return m;
    };
    File1 = menu("File1", "File");
    UpDate1 = menuItem(File1, "UpDate1", "UpDate", "Download the latest Exe file from the Internet",
                       &TMainForm::UpDate1Click);
    Save1 = menuItem(File1, "Save1", "Save", "File Saving Information", [this] { HelpItemClick("Save1"); });
    SplashScreen1 = menuItem(File1, "SplashScreen1", "Splash Screen", "View Opening Screen",
                             [this] { HelpItemClick("SplashScreen1"); });
    Exit1 = menuItem(File1, "Exit1", "Exit", QString(), &TMainForm::Exit1Click);
    DeveloperBU = menuItem(File1, "DeveloperBU", "Developer BackUp", QString(), &TMainForm::DeveloperBUClick);
    // Developer BackUp is built and connected like every other item but starts hidden; making it
    // visible is all it takes to use it.
    DeveloperBU->setVisible(false);
    Configure1 = menu("Configure1", "Configure");
    Colors1 = menuItem(Configure1, "Colors1", "Colors", QString(), &TMainForm::Colors1Click);
    Program1 = menuItem(Configure1, "Program1", "Program", QString(), &TMainForm::Program1Click);
    // The handler looks up TabExpenses only when the item is triggered, so the Expenses page must
    // exist by the time the menu is used.
    GSTApplyRate1 = menuItem(Configure1, "GSTApplyRate1", "GST Apply Rate", "Set the GST rate eg 10%",
                             [this] { TabExpenses->GSTApplyRate1Click(); });
    PrintOptions1 = menuItem(Configure1, "PrintOptions1", "Print Options", "View / Hide report Colouring",
                             &TMainForm::PrintOptions1Click);
    ModifyRecords1 =
        menuItem(Configure1, "ModifyRecords1", "Modify Records", QString(), &TMainForm::ModifyRecords1Click);
    Filter1 = menu("Filter1", "Filter");
    // The Filter menu's hint is set twice: on its menu action, for the status bar, and on the menu
    // itself, for the tooltip.
    Filter1->menuAction()->setStatusTip("Record Tagging");
    Filter1->setToolTip("Record Tagging");
    DualFieldClientFiltering1 = menuItem(Filter1, "DualFieldClientFiltering1", "Clients Dual Field Filtering",
                                         QString(), &TMainForm::DualFieldClientFiltering1Click);
    ComplexExpenseFiltering = menuItem(Filter1, "ComplexExpenseFiltering", "Expenses Dual Field Filtering",
                                       "Filtering on two fields.", &TMainForm::ComplexExpenseFilteringClick);
    ComplexIncomeFiltering = menuItem(Filter1, "ComplexIncomeFiltering", "Income Dual Field Filtering",
                                      "Filtering on two fields.", &TMainForm::ComplexIncomeFilteringClick);
    Loans1 = menu("Loans1", "Loans");
    Borrow1 = menuItem(Loans1, "Borrow1", "Borrow", QString(), &TMainForm::Borrow1Click);
    BorrowDetail1 =
        menuItem(Loans1, "BorrowDetail1", "Borrow Detail", QString(), &TMainForm::BorrowDetail1Click);
    Invest1 = menuItem(Loans1, "Invest1", "Invest", QString(), &TMainForm::Invest1Click);
    RisingAnnuity1 =
        menuItem(Loans1, "RisingAnnuity1", "Rising Annuity", QString(), &TMainForm::RisingAnnuity1Click);
    SinkingAnnuity1 =
        menuItem(Loans1, "SinkingAnnuity1", "Sinking Annuity", QString(), &TMainForm::SinkingAnnuity1Click);
    // Calendar, About, Tools, Calculator and Update are actions placed straight on the bar, since
    // menuItem takes any QWidget. They run on a click and open no drop-down.
    Calendar1 = menuItem(bar, "Calendar1", "Calendar", "Access a spare calendar", &TMainForm::Calendar1Click);
    Password1 = menu("Password1", "Password");
    Generate1 = menuItem(Password1, "Generate1", "Generate", QString(), &TMainForm::Generate1Click);
    Change1 = menuItem(Password1, "Change1", "Change", QString(), &TMainForm::Change1Click);
    About1 = menuItem(bar, "About1", "About", QString(), &TMainForm::About1Click);
    Extras1 = menu("Extras1", "Extras");
    // Hiding the menu action removes the Extras title from the bar, but its three items are still
    // built and connected below.
    Extras1->menuAction()->setVisible(false);
    NetConnect1 =
        menuItem(Extras1, "NetConnect1", "Check Net Connect", QString(), &TMainForm::NetConnect1Click);
    GetCompName1 = menuItem(Extras1, "GetCompName1", "Get Comp Name", QString(), &TMainForm::GetCompName1Click);
    ConvertJPG2BMP =
        menuItem(Extras1, "ConvertJPG2BMP", "Convert JPG to BMP", QString(), &TMainForm::ConvertJPG2BMPClick);
    Tools1 = menuItem(bar, "Tools1", "Tools", "Modify records\nBackup before use", &TMainForm::Tools1Click);
    Calculator1 =
        menuItem(bar, "Calculator1", "Calculator", "Access MS Calculator", &TMainForm::Calculator1Click);
    Update2 = menuItem(bar, "Update2", "Update", QString(), &TMainForm::Update2Click);
    Demo1 = menu("Demo1", "Demo");
    Demo1->menuAction()->setStatusTip("Run thru a demo");
    Demo1->setToolTip("Run thru a demo");
    ClientFiltering =
        menuItem(Demo1, "ClientFiltering", "Client Filtering", QString(), &TMainForm::ClientFilteringClick);
    ExpenseFiltering =
        menuItem(Demo1, "ExpenseFiltering", "Expense Filtering", QString(), &TMainForm::ExpenseFilteringClick);
    Demo1->addSeparator();
    RecordEntry = menuItem(Demo1, "RecordEntry", "Record Entry", QString(), &TMainForm::RecordEntryClick);
    Demo1->addSeparator();
    PeriodDissection =
        menuItem(Demo1, "PeriodDissection", "Period Dissection", QString(), &TMainForm::PeriodDissectionClick);
    // Help and Manuals are added after every other menu, so they sit at the right end of the bar.
    buildHelpMenus();
    // The Diary page's MateBtn is connected here and runs through guarded, as the menu items do.
    // TabDiary must already exist when buildMenu runs.
    connect(TabDiary->MateBtn, &QAbstractButton::clicked, this,
            [this] { guarded([this] { MateBtnClick(); }); });
}

void TMainForm::buildHelpMenus()
{
    // The ampersand makes H the menu's keyboard accelerator.
    Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
    Help1->setObjectName("Help1");
    // One item is made per entry of HelpTexts::HelpMenu(), in that order. Each entry's name is
    // turned into a QString in the capture, and the handler passes that string to HelpItemClick.
    for (const HelpTexts::Item& h : HelpTexts::HelpMenu())
        menuItem(Help1, h.name, h.caption, QString(),
                 [this, name = QString::fromLatin1(h.name)] { HelpItemClick(name); });

    Manuals1 = menuBar()->addMenu(QStringLiteral("Manuals"));
    Manuals1->setObjectName("Manuals1");
    struct Manual {
        const char* name;
        const char* caption;
        const char* document;
    };
    // Each manual entry gives an object name, a caption and the document name that is handed to
    // ManualClick.
    static const Manual manuals[] = {
        {"ManualAdministration", "Administration", "Admin.Doc"},
        {"ManualColumns", "Columns", "Columns.Doc"},
        {"ManualDeployment", "Deployment", "Deployment.Doc"},
        {"ManualExamples", "Examples", "Examples.Doc"},
        {"ManualFields", "Fields", "Fields.Doc"},
        {"ManualManual", "Manual", "Manual.Doc"},
    };
    // Every file of the Letters folder shows at first (the folder's read-me
    // among them); the document type is the dialog's second choice.
    for (const Manual& m : manuals)
        menuItem(Manuals1, m.name, m.caption, QString(), [this, document = QString(m.document)] {
            // All six items pass the same filter string; only the document name differs between
            // them.
            ManualClick(document, QStringLiteral("All|*.*|Doc|*.Doc"));
        });
    // BAS stays out of the table because both its document and its filter differ: it names an .xls
    // file and offers Excel in place of Doc.
    menuItem(Manuals1, "ManualBAS", "BAS", QString(),
             [this] { ManualClick(QStringLiteral("BAS.xls"), QStringLiteral("All|*.*|Excel|*.xls")); });
}

// Gives the record pages' memo, filter, grid and picture controls one shared clipboard popup.
// Every page is dereferenced here, so this must run after buildPages.
void TMainForm::buildPopupMenu()
{
    auto* popup = new ClipboardMenu(*state_, services_, *this); // a child of the window
    // The Office page edits keep the platform's own edit menu.
    popup->attach({TabDiary->ToDo, TabOffice->Impt, TabDiary->Daytime, TabClients->ClientNotes,
                   TabExpenses->NoteExp, TabIncome->NoteInc, TabClients->NamesFilter,
                   TabExpenses->ExpendFilter, TabIncome->IncomeFilter, TabDiary->DiaryGrid,
                   TabClients->NamesGrid, TabExpenses->ExpendGrid, TabIncome->IncomeGrid, TabClients->Pix});
}

// Overload for member-function handlers: wraps the pointer in a lambda bound to this and forwards
// it to the std::function overload, so both kinds of handler get the same wiring.
QAction* TMainForm::menuItem(QWidget* menu, const char* name, const QString& caption, const QString& hint,
                             void (TMainForm::*handler)())
{
    return menuItem(menu, name, caption, hint, [this, handler] { (this->*handler)(); });
}

// The action is parented to the menu or bar it is added to. The status tip is the hint, even when
// it is empty, and the tooltip falls back to the caption. For example, Exit has no hint, so its
// tooltip reads "Exit".
QAction* TMainForm::menuItem(QWidget* menu, const char* name, const QString& caption, const QString& hint,
                             std::function<void()> handler)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(name);
    item->setStatusTip(hint);
    item->setToolTip(hint.isEmpty() ? caption : hint);
    menu->addAction(item);
    // An empty std::function leaves the item unconnected. Calling an empty one would throw
    // std::bad_function_call.
    if (handler)
        connect(item, &QAction::triggered, this,
                [this, handler = std::move(handler)] { guarded([&handler] { handler(); }); });
    return item;
}
