#include "mainform/TMainForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDropEvent>
#include <QMimeData>
#include <QTabBar>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QWindow>
#include <exception>

#include "calculators/TAnnRForm.h"
#include "calculators/TAnnSForm.h"
#include "calculators/TBorrowDetailForm.h"
#include "calculators/TBorrowForm.h"
#include "calculators/TInvestForm.h"
#include "common/AppError.h"
#include "common/DateTimeText.h"
#include "common/FormatSettings.h"
#include "common/Services.h"
#include "mainform/ClipboardMenu.h"
#include "mainform/ColumnWidthScaler.h"
#include "mainform/GridEvents.h"
#include "mainform/GuidedDemos.h"
#include "mainform/MainWindowColours.h"
#include "mainform/MaintenanceCommands.h"
#include "mainform/PageLeave.h"
#include "mainform/TColourForm.h"
#include "mainform/ToolWindowLauncher.h"
#include "mainform/UpdateStarter.h"
#include "platform/os/FindCalculator.h"
#include "platform/os/SystemInfo.h"
#include "platform/store/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBImage.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientFixes.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/diary/TCalForm.h"
#include "records/grid/GridColumns.h"
#include "records/fixer/ModifyRecords.h"
#include "records/fixer/TFixerForm.h"
#include "records/fixer/TSelectionForm.h"
#include "records/ledgers/ExpenseFixes.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/pagekit/BusyLook.h"
#include "records/pagekit/RefScan.h"
#include "records/tagging/DualFieldFiltering.h"
#include "reports/MoneyReports.h"
#include "reports/RecordPageReports.h"
#include "reports/ReportDatasets.h"
#include "reports/ReportQuestions.h"
#include "reports/ReportWiring.h"
#include "shell/AppState.h"
#include "shell/ExceptionLog.h"
#include "records/office/OfficePage.h"
#include "shell/books/DatabaseOpener.h"
#include "shell/books/RecordCounters.h"
#include "shell/settings/ColourScheme.h"
#include "shell/settings/IniSettings.h"
#include "shell/settings/LeftoverWrites.h"
#include "shell/settings/RegistrySettings.h"
#include "shell/settings/SettingsRepair.h"
#include "shell/windows/HelpTexts.h"
#include "shell/windows/PasswordChange.h"
#include "shell/windows/TAboutForm.h"
#include "shell/windows/TConfigForm.h"
#include "shell/windows/TMsgForm.h"
#include "shell/windows/TNetConnectForm.h"
#include "shell/windows/TPWform.h"
#include "shell/windows/TPasswordDlg.h"

namespace {

const QString kLongDate = QStringLiteral("dddd d mmmm yyyy");

bool Terminated()
{
    const Application* app = Application::current();
    return app && app->isTerminated();
}

void PostPending(Dataset& query)
{
    if (query.state() == DatasetState::Edit)
        query.Post();
    else if (query.state() == DatasetState::Insert)
        query.CheckBrowseMode(); // posts typed values, drops an untouched row
}

QString MessageOf(const std::exception& e)
{
    if (const auto* appError = dynamic_cast<const AppError*>(&e))
        return appError->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

template <class Step> bool TMainForm::guarded(Step step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        log_->LogException(MessageOf(e));
    }
    return false;
}

TMainForm::TMainForm(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services),
      state_(std::make_unique<AppState>(FixedPaths::From(services.paths))),
      log_(std::make_unique<ExceptionLog>(services)),
      registry_(std::make_unique<RegistrySettings>(services.dlg(), services.paths.configFolder,
                                                   services.paths.programFolder)),
      counters_(std::make_unique<RecordCounters>(*state_)), widths_(std::make_unique<ColumnWidthScaler>())
{
    setObjectName("MainForm");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(" Quillora");
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    resize(1344, 704);
    buildPages();
    buildMenu();
    buildPopupMenu();
    maintenance_ = std::make_unique<MaintenanceCommands>(*this, *state_, services_.dlg(), *log_);
    demos_ = std::make_unique<GuidedDemos>(*this, *state_, services_.dlg());
    grids_ =
        std::make_unique<GridEvents>(*state_, services_, *TabDiary, *TabClients, *TabExpenses, *TabIncome);
    iniSettings_ = std::make_unique<IniSettings>(state_->settings, services_.dlg(), *services_.clock,
                                                 state_->paths.ProgramFolder);
    // As on the desktop the program comes from, an error that escapes the
    // creation is reported and the window goes on without the steps after it.
    guarded([this] { FormCreate(); });
}

TMainForm::~TMainForm()
{
    FormDestroy();
    // The bound controls go before the queries they show.
    delete takeCentralWidget();
}

void TMainForm::buildPages()
{
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    // No page shows before the start-up password is given: FormShow shows
    // them. The window keeps their room meanwhile, so it is laid out at its
    // final size from the first show.
    QSizePolicy keepRoom = PageControl->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    PageControl->setSizePolicy(keepRoom);
    PageControl->hide();
    TabOffice = new OfficePage(state_->settings, services_.dlg(), PageControl);
    TabOffice->setObjectName("TabOffice");
    TabDiary = new DiaryPage(*state_, services_, *TabOffice->Impt, PageControl);
    TabClients = new ClientsPage(*state_, services_, PageControl);
    TabExpenses = new ExpensesPage(*state_, services_, PageControl);
    TabIncome = new IncomePage(*state_, services_, PageControl);
    TabExpenses->linkLedgers(*PageControl, *TabIncome);
    TabIncome->linkLedgers(*PageControl, *TabExpenses);
    const PageLinks links{
        .appendDiaryLine =
            [this](const QString& line) {
                PageControl->setCurrentWidget(TabDiary);
                TabDiary->AppendToNote(line);
            },
        .showIncome = [this] { PageControl->setCurrentWidget(TabIncome); },
        .appendIncomeRow = [this](const QVariantMap& values,
                                  const std::function<void()>& beforePost) { TabIncome->AppendRow(values, beforePost); },
    };
    TabClients->linkPages(*PageControl, links);
    TabExpenses->linkPages(links);
    TabIncome->linkPages(links);
    PageControl->addTab(TabDiary, "Diary");
    PageControl->addTab(TabClients, "Clients");
    PageControl->addTab(TabExpenses, "Expenses");
    PageControl->addTab(TabIncome, "Income");
    PageControl->addTab(TabOffice, "Office");
    setCentralWidget(PageControl);
    new PageLeave(*PageControl, *state_); // a child of the page control
    // Only a press on another tab is a change by the user; pages set from code change without it.
    connect(PageControl->tabBar(), &QTabBar::tabBarClicked, this, [this](int tab) {
        userTab_ = tab >= 0 && tab != PageControl->currentIndex() ? tab : -1;
    });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int tab) {
        const bool byUser = tab == userTab_;
        userTab_ = -1;
        if (byUser)
            PageControlChange();
    });
    colours_ =
        std::make_unique<MainWindowColours>(*TabDiary, *TabClients, *TabExpenses, *TabIncome, *TabOffice);
    reportDatasets_ = std::make_unique<ReportDatasets>(*state_);
    moneyReports_ =
        std::make_unique<MoneyReports>(*state_, services_, *reportDatasets_, *TabExpenses, *TabIncome);
    const std::pair<ShapeButton*, void (MoneyReports::*)()> reportButtons[] = {
        {TabExpenses->ExpensesBtn, &MoneyReports::ExpensesBtnClick},
        {TabExpenses->ExpGrpBtn, &MoneyReports::ExpGrpBtnClick},
        {TabIncome->IncomeBtn, &MoneyReports::IncomeBtnClick},
        {TabIncome->IncGrpBtn, &MoneyReports::IncGrpBtnClick},
    };
    for (const auto& [button, handler] : reportButtons) {
        auto run = [this, handler = handler] { (moneyReports_.get()->*handler)(); };
        // The grouped income report's button shows that it was pressed, as the page's own buttons do.
        if (button == TabIncome->IncGrpBtn)
            ReportWiring::ConnectMarkedButton(*button, state_->settings, run);
        else
            ReportWiring::ConnectButton(*button, *this, run);
    }
    recordPageReports_ = std::make_unique<RecordPageReports>(
        *state_, services_, *reportDatasets_, *TabClients, *TabDiary, *TabOffice,
        RecordPageReports::Controls{.homeReports = *TabClients->HomeRptCombo,
                                    .workReports = *TabClients->WorkRptCombo,
                                    .otherReports = *TabClients->OtherCombo,
                                    .financeReports = *TabClients->FinanceRptPicker,
                                    .afterPick = *TabClients->NamesGrid,
                                    .diaryReport = *TabDiary->DiaryBtn,
                                    .toDoReport = *TabDiary->PrintToDoBtn,
                                    .cards = *TabDiary->BusCardBtn,
                                    .officeCards = *TabOffice->BusCardBtn2});


    TabOffice->installEventFilter(this);
    for (QWidget* heading :
         {static_cast<QWidget*>(TabClients->ClientHead), static_cast<QWidget*>(TabExpenses->ExpHeadPanel),
          static_cast<QWidget*>(TabIncome->IncHeadPanel), static_cast<QWidget*>(TabOffice->LocalHead)})
        heading->installEventFilter(this);
}

void TMainForm::buildMenu()
{
    QMenuBar* bar = menuBar();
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
    DeveloperBU->setVisible(false);
    Configure1 = menu("Configure1", "Configure");
    Colors1 = menuItem(Configure1, "Colors1", "Colors", QString(), &TMainForm::Colors1Click);
    Program1 = menuItem(Configure1, "Program1", "Program", QString(), &TMainForm::Program1Click);
    GSTApplyRate1 = menuItem(Configure1, "GSTApplyRate1", "GST Apply Rate", "Set the GST rate eg 10%",
                             [this] { TabExpenses->GSTApplyRate1Click(); });
    PrintOptions1 = menuItem(Configure1, "PrintOptions1", "Print Options", "View / Hide report Colouring",
                             &TMainForm::PrintOptions1Click);
    ModifyRecords1 =
        menuItem(Configure1, "ModifyRecords1", "Modify Records", QString(), &TMainForm::ModifyRecords1Click);
    Filter1 = menu("Filter1", "Filter");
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
    Calendar1 = menuItem(bar, "Calendar1", "Calendar", "Access a spare calendar", &TMainForm::Calendar1Click);
    Password1 = menu("Password1", "Password");
    Generate1 = menuItem(Password1, "Generate1", "Generate", QString(), &TMainForm::Generate1Click);
    Change1 = menuItem(Password1, "Change1", "Change", QString(), &TMainForm::Change1Click);
    About1 = menuItem(bar, "About1", "About", QString(), &TMainForm::About1Click);
    Extras1 = menu("Extras1", "Extras");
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
    buildHelpMenus();
    connect(TabDiary->MateBtn, &QAbstractButton::clicked, this,
            [this] { guarded([this] { MateBtnClick(); }); });
}

void TMainForm::buildHelpMenus()
{
    Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
    Help1->setObjectName("Help1");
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
    static const Manual manuals[] = {
        {"ManualAdministration", "Administration", "Admin.Doc"},
        {"ManualColumns", "Columns", "Columns.Doc"},
        {"ManualDeployment", "Deployment", "Deployment.Doc"},
        {"ManualExamples", "Examples", "Examples.Doc"},
        {"ManualFields", "Fields", "Fields.Doc"},
        {"ManualManual", "Manual", "Manual.Doc"},
    };
    for (const Manual& m : manuals)
        menuItem(Manuals1, m.name, m.caption, QString(), [this, document = QString(m.document)] {
            ManualClick(document, QStringLiteral("Doc|*.Doc|All|*.*"));
        });
    menuItem(Manuals1, "ManualBAS", "BAS", QString(),
             [this] { ManualClick(QStringLiteral("BAS.xls"), QStringLiteral("Excel|*.xls|All|*.*")); });
}

void TMainForm::buildPopupMenu()
{
    auto* popup = new ClipboardMenu(*state_, services_, *this); // a child of the window
    // The Office page edits keep the platform's own edit menu.
    popup->attach({TabDiary->ToDo, TabOffice->Impt, TabDiary->Daytime, TabClients->ClientNotes,
                   TabExpenses->NoteExp, TabIncome->NoteInc, TabClients->NamesFilter,
                   TabExpenses->ExpendFilter, TabIncome->IncomeFilter, TabDiary->DiaryGrid,
                   TabClients->NamesGrid, TabExpenses->ExpendGrid, TabIncome->IncomeGrid, TabClients->Pix});
}

QAction* TMainForm::menuItem(QWidget* menu, const char* name, const QString& caption, const QString& hint,
                             void (TMainForm::*handler)())
{
    return menuItem(menu, name, caption, hint, [this, handler] { (this->*handler)(); });
}

QAction* TMainForm::menuItem(QWidget* menu, const char* name, const QString& caption, const QString& hint,
                             std::function<void()> handler)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(name);
    item->setStatusTip(hint);
    item->setToolTip(hint.isEmpty() ? caption : hint);
    menu->addAction(item);
    if (handler)
        connect(item, &QAction::triggered, this,
                [this, handler = std::move(handler)] { guarded([&handler] { handler(); }); });
    return item;
}

void TMainForm::FormCreate()
{
    AppState& s = *state_;
    // Every error no handler catches from here on is logged and shown.
    if (Application* app = Application::current())
        app->setExceptionHandler(
            [log = ExceptionLog(services_)](const QString& message) mutable { log.LogException(message); });
    RemoveLeftoverWrites(s.paths, QDateTime::currentDateTime());
    FormatSettings::setShortDateFormat(QStringLiteral("dd/mm/yyyy"));
    FormatSettings::setLongTimeFormat(QStringLiteral("hh:mm:ss"));
    s.LastSearchText.clear();
    {
        const IniFile ini(s.paths.IniFileName);
        const bool detailRead = iniSettings_->LoadIniSettings(ini);
        iniSettings_->LoadFontSettings(ini);
        showSettingsFile(detailRead);
    }
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { OnActiveFormChange(); });
    TabDiary->LoadToDo();
    TabDiary->LoadImpt();
    s.ReportInfoText = QStringLiteral("Quillora office records");

    registry_->Read(s.settings);
    if (registry_->ReadFailed(QStringLiteral("EntryStr"))) {
        // Fail closed: without its password the program shows no page.
        TerminateApp();
        return;
    }

    // A hand-edited colour or font text takes its default before anything paints with it.
    const QStringList unreadable =
        iniSettings_->UnreadableFontKeys() + SettingsRepair::RepairRegistryTexts(s.settings);
    SettingsRepair::Report(services_.dlg(), unreadable);
    const ColourScheme scheme(s.settings);
    colours_->PaintAtCreation(scheme);

    TabOffice->ShowSettings(s.settings);
    const QString taxFree = QStringLiteral("Tax Free");
    for (QLabel* caption : {TabExpenses->LabF[6], TabIncome->Spare[4]})
        caption->setText(taxFree);
    GridColumns::SetTitle(*TabExpenses->ExpendGrid, QStringLiteral("F7"), taxFree);
    GridColumns::SetTitle(*TabIncome->IncomeGrid, QStringLiteral("F5"), taxFree);
    GridColumns::SetTitle(*TabClients->NamesGrid, QStringLiteral("ABN"), QStringLiteral("ABN"));
    TabClients->Pix->setAutoDisplay(s.settings.PixStr == QLatin1String("Yes"));
    // Files dropped on the picture panel, its picture or its notes come to PanelWindowProc.
    TabClients->Panel2->setAcceptDrops(true);
    TabClients->Panel2->installEventFilter(this);
    TabClients->ClientNotes->viewport()->installEventFilter(this);

    if (DatabaseOpener(s, services_.dlg()).OpenDatabase())
        colours_->PaintCalendar(scheme.Grad3());
}

void TMainForm::showSettingsFile(bool detailRead)
{
    const ProgramSettings& s = state_->settings;
    if (detailRead) {
        TabExpenses->ShowSettings(s);
        TabIncome->ShowSettings(s);
        TabClients->ShowCaptions(s);
        TabOffice->ShowDetail(s);
    }
    TabOffice->ShowFonts(s);
}

void TMainForm::showCaptions()
{
    const ProgramSettings& s = state_->settings;
    TabExpenses->ShowCaptions(s);
    TabIncome->ShowCaptions(s);
    TabClients->ShowCaptions(s);
}

void TMainForm::FormShow()
{
    AppState& s = *state_;
    // The design widths first: a later step that fails must not leave the grids unscaled for the run.
    DBGrid& names = *TabClients->NamesGrid;
    names.columnAtPosition(7).setWidth(90);
    for (int position : {11, 12, 13})
        names.columnAtPosition(position).setWidth(98);
    for (DBGrid* grid :
         {TabClients->NamesGrid, TabExpenses->ExpendGrid, TabIncome->IncomeGrid, TabDiary->DiaryGrid})
        ColumnWidthScaler::FitToFont(*grid);
    ColumnWidthScaler::LayOut(*TabOffice, PageControl->currentWidget()->size());
    widths_->Capture(frameGeometry().width(),
                     {TabClients->NamesGrid, TabExpenses->ExpendGrid, TabIncome->IncomeGrid},
                     {TabOffice->ABN, TabOffice->Addr1, TabOffice->Addr2, TabOffice->Addr3, TabOffice->Addr4,
                      TabOffice->Addr5, TabOffice->Addr6});
    const bool counted = guarded([this] {
        counters_->InitExpendRef();
        counters_->InitIncomeRef();
        counters_->InitNamesRef();
    });
    if (!s.settings.EntryStr.isEmpty())
        ToolWindowLauncher(*this).Show<TPasswordDlg>(s.settings, services_.dlg());
    // A refused password ends the start here: nothing more is shown or written.
    if (Terminated())
        return;
    PageControl->show();
    if (!counted)
        return;

    TabExpenses->ExpendSel->setCurrentIndex(0);
    TabIncome->IncomeSel->setCurrentIndex(0);
    TabClients->NamesSel->setCurrentIndex(0);
    TabExpenses->ExpendCombo->setCurrentIndex(4);
    TabIncome->IncomeCombo->setCurrentIndex(5);
    TabClients->NamesCombo->setCurrentIndex(18);
    s.ExpendSortField = TabExpenses->ExpendCombo->currentText();
    s.IncomeSortField = TabIncome->IncomeCombo->currentText();
    s.NamesSortField = TabClients->NamesCombo->currentText();
    s.LastFormWidth = frameGeometry().width();
    for (QComboBox* picker : {TabClients->FinanceRptPicker, TabClients->HomeRptCombo,
                              TabClients->WorkRptCombo, TabClients->OtherCombo})
        picker->setCurrentIndex(-1);
    TabDiary->DiarySel->setCurrentIndex(0);
    PageControl->setCurrentWidget(TabDiary);
    colours_->PaintAtShow(ColourScheme(s.settings));
    TabDiary->NowBtn->click();
    setWindowTitle(" Quillora   -   Registered Owner : " + s.settings.NameStr + "   " +
                   FormatDateTime(kLongDate, services_.today()));
    showHeadings();
    IniSettings::ApplyDateFormat(s.settings.DateFormat);
    TabDiary->EventClick();
}

void TMainForm::FormResize()
{
    if (isMinimized())
        return;
    const int width = frameGeometry().width();
    if (widths_->Scale(width))
        state_->LastFormWidth = width;
}

void TMainForm::showHeadings()
{
    const QString today = FormatDateTime(kLongDate, services_.today());
    TabDiary->CalHead->setCaption("Todays Date " + today);
    TabClients->ClientHead->setCaption(today);
    TabExpenses->ExpHeadPanel->setCaption(today);
    TabIncome->IncHeadPanel->setCaption(today);
    TabOffice->LocalHead->setCaption("Business   Particulars   " + today);
    TabDiary->DiaryHead->setText("Diary for " +
                                 FormatDateTime(kLongDate, TabDiary->Calendar->selectedDate()));
}

void TMainForm::FormActivate()
{
    state_->BirthdayPromptCount = 0;
}

bool TMainForm::FormClose()
{
    return guarded([this] {
        writeTypedTexts();
        writeSettingsFile();
        PostPendingEdits();
        TabDiary->SaveToDo();
        TabDiary->SaveImpt();
    });
}

void TMainForm::FormDestroy()
{
    try {
        TabOffice->StoreInto(state_->settings);
        registry_->Write(state_->settings);
    } catch (const std::exception& e) {
        log_->LogException(MessageOf(e));
    }
}

void TMainForm::PostPendingEdits()
{
    for (Dataset* query : {&state_->Diary, &state_->Expend, &state_->Income, &state_->Names})
        PostPending(*query);
}

void TMainForm::Exit1Click()
{
    if (!guarded([this] { writeTypedTexts(); }))
        return; // the refused text stays in its editor for mending
    // The program ends also when keeping something fails; the error has been shown then.
    keepEachOnItsOwn();
    TerminateApp();
}

void TMainForm::writeTypedTexts()
{
    for (Dataset* query : {&state_->Diary, &state_->Expend, &state_->Income, &state_->Names})
        if (query->active())
            query->UpdateRecord();
}

void TMainForm::writeSettingsFile()
{
    TabOffice->StoreDetailInto(state_->settings);
    TabExpenses->StoreRateInto(state_->settings);
    IniFile ini(state_->paths.IniFileName);
    iniSettings_->SaveFontSettings(ini);
    iniSettings_->SaveIniSettings(ini, state_->TempDate1, state_->TempDate2);
}

void TMainForm::keepEachOnItsOwn()
{
    guarded([this] { writeSettingsFile(); });
    for (Dataset* query : {&state_->Diary, &state_->Expend, &state_->Income, &state_->Names})
        guarded([query] { PostPending(*query); });
    guarded([this] { TabDiary->SaveToDo(); });
    guarded([this] { TabDiary->SaveImpt(); });
}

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
    state_->settings.PrintAllowStr = ReportQuestions::PrintBackgrounds(services_.dlg());
}

void TMainForm::HelpItemClick(const QString& item)
{
    const QString text = HelpTexts::Text(item, state_->paths);
    if (text.isEmpty())
        return; // an item offered without a text of its own
    state_->HelpText = text;
    ToolWindowLauncher(*this).Show<TMsgForm>(*state_, services_);
}

void TMainForm::ManualClick(const QString& document, const QString& filter)
{
    const BusyCursor busy;
    const QString chosen =
        services_.dlg().OpenFileName(QString(), QDir(state_->paths.LettersFolder).filePath(document), filter);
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
    if (page != TabClients && page != TabExpenses && page != TabIncome) {
        services_.dlg().ShowMessage(QStringLiteral("Only applies to Clients, Expenses and Income databases.  "
                                                   "Go to Clients, Expenses or Income Tab."));
        return;
    }
    const ToolWindowLauncher launcher(*this);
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
    ModifyRecords(*state_, services_.dlg()).Run();
}

void TMainForm::Calculator1Click()
{
    const QString calculator = FindCalculator();
    if (calculator.isEmpty()) {
        services_.dlg().ShowMessage(QStringLiteral("No calculator program is installed on this computer."));
        return;
    }
    // As with any program handed to the desktop, a failed start gives no message of ours.
    services_.shell->startProgram(calculator, {});
}

void TMainForm::MateBtnClick()
{
    BusyLook::Toggle(*TabDiary->MateBtn, state_->settings);
    const QString& letters = state_->paths.LettersFolder;
    const QString& last = state_->settings.MateStr;
    // The dialog starts on the last document, in the Letters folder unless it names another.
    const QString start = last.isEmpty() ? letters : QDir(letters).filePath(last);
    const QString chosen = services_.dlg().OpenFileName(QString(), start, QStringLiteral("All|*.*"));
    if (chosen.isEmpty())
        return;
    state_->settings.MateStr = chosen;
    services_.shell->openDocument(chosen);
}

void TMainForm::UpDate1Click()
{
    const UpdateStarter starter(state_->paths.ProgramFolder, services_.dlg(), *services_.shell);
    if (starter.StartAfterQuestion([this] {
            writeTypedTexts();
            keepEachOnItsOwn();
        }))
        TerminateApp();
}

void TMainForm::Update2Click()
{
    const UpdateStarter starter(state_->paths.ProgramFolder, services_.dlg(), *services_.shell);
    if (starter.StartAtOnce([this] {
            writeTypedTexts();
            keepEachOnItsOwn();
        }))
        TerminateApp();
}

void TMainForm::DualFieldClientFiltering1Click()
{
    ClientsPage& page = *TabClients;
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
    ExpenseFixes::BlankZeroAmounts(state_->Expend);
}

void TMainForm::Button5Click()
{
    ExpenseFixes::RenameRepairsCategory(state_->Expend);
}

void TMainForm::B3Click()
{
    RefScan::ReopenAndCheck(state_->Expend, "Expense", services_.dlg(), "Duplicate");
}

void TMainForm::B5Click()
{
    RefScan::ReopenAndCheck(state_->Income, "Income", services_.dlg(), "Duplicate");
}

void TMainForm::ClientFilteringClick()
{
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
    return maintenance_->GetCompName();
}

void TMainForm::TabOfficeShow()
{
    TabOffice->OwnerName->setFocus();
}

void TMainForm::ClientHeadClick()
{
    PageControl->setCurrentWidget(TabDiary);
}

void TMainForm::PageControlChange()
{
    AppState& s = *state_;
    const bool firstChange = s.BirthdayPromptCount == 0;
    try {
        if (!s.Names.active())
            s.Names.open();
        if (s.Names.state() == DatasetState::Edit)
            s.Names.Post();
        if (firstChange && services_.today().day() == 1 &&
            services_.dlg().MessageDlg(QStringLiteral("Check for Birthdays within next Month ?"),
                                       MsgType::Confirmation, mbYesNo) == ModalResult::Yes)
            TabClients->TagBirthdaysWithinMonth();
    } catch (...) {
        ++s.BirthdayPromptCount;
        throw;
    }
    ++s.BirthdayPromptCount;
}

bool TMainForm::PanelWindowProc(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData()->hasUrls())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasUrls())
            return false;
        drop->acceptProposedAction();
        TabClients->DropPicture(drop->mimeData()->urls());
        return true;
    }
    default:
        return false;
    }
}

bool TMainForm::IsSnapToDefaultOn() const
{
    return services_.snapToDefaultButton;
}

void TMainForm::OnActiveFormChange()
{
    QWidget* active = QApplication::activeWindow();
    if (!active)
        return;
    QWidget* focused = active->focusWidget();
    if (!focused || !active->isModal())
        return;
    // Only a standard push button: the shape buttons do not count.
    auto* button = qobject_cast<QPushButton*>(focused);
    if (!button || !IsSnapToDefaultOn())
        return;
    QCursor::setPos(button->mapToGlobal(QPoint(0, 0)) + QPoint(button->width() / 2, button->height() / 2));
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    guarded([this] { FormShow(); });
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    guarded([this] { FormResize(); });
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TabClients->Panel2 || watched == TabClients->ClientNotes->viewport())
        return PanelWindowProc(event) || QMainWindow::eventFilter(watched, event);
    if (watched == TabOffice && event->type() == QEvent::Show)
        TabOfficeShow();
    else if (event->type() == QEvent::MouseButtonRelease && watched != TabOffice)
        ClientHeadClick();
    return QMainWindow::eventFilter(watched, event);
}
