// The main window's page wiring: the five pages built and linked through the
// links the main window holds, the report buttons handed to the reports, and
// what reaches the window from the pages (the tab changes, a dropped picture,
// a click on a page heading).
#include "mainform/TMainForm.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTabBar>
#include <QTabWidget>

#include "common/Services.h"
#include "mainform/MainWindowColours.h"
#include "mainform/PageLeave.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/office/OfficePage.h"
#include "reports/MoneyReports.h"
#include "reports/RecordPageReports.h"
#include "reports/ReportDatasets.h"
#include "reports/ReportWiring.h"
#include "shell/AppState.h"

// Builds the tab widget and the five pages, links them, then wires the reports and the event
// filters. Order matters: the Office page comes before the Diary page, the pages before the links,
// and all five before the colours and reports.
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
    // The Office page is built first because the Diary page's constructor takes a reference to its
    // Impt control.
    TabOffice = new OfficePage(state_->settings, services_.dlg(), PageControl);
    TabOffice->setObjectName("TabOffice");
    TabDiary = new DiaryPage(*state_, services_, *TabOffice->Impt, PageControl);
    TabClients = new ClientsPage(*state_, services_, PageControl);
    TabExpenses = new ExpensesPage(*state_, services_, PageControl);
    TabIncome = new IncomePage(*state_, services_, PageControl);
    // Each ledger page gets a reference to the other, in both directions, before either one is
    // linked to the rest.
    TabExpenses->linkLedgers(*TabIncome);
    TabIncome->linkLedgers(*TabExpenses);
    // PageLinks let pages move to a tab or add data without knowing the window. appendDiaryLine
    // switches to the Diary tab before appending, so the new line lands on the page being shown.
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
    // Of the three linked pages, only the Clients page also gets the tab widget itself.
    TabClients->linkPages(*PageControl, links);
    TabExpenses->linkPages(links);
    TabIncome->linkPages(links);
    // Tabs are added as Diary, Clients, Expenses, Income, Office, which gives indices 0 to 4;
    // userTab_ compares against these.
    PageControl->addTab(TabDiary, "Diary");
    PageControl->addTab(TabClients, "Clients");
    PageControl->addTab(TabExpenses, "Expenses");
    PageControl->addTab(TabIncome, "Income");
    PageControl->addTab(TabOffice, "Office");
    setCentralWidget(PageControl);
    new PageLeave(*PageControl); // a child of the page control
    // Only a press on another tab is a change by the user; pages set from code change without it.
    connect(PageControl->tabBar(), &QTabBar::tabBarClicked, this, [this](int tab) {
        // tabBarClicked arrives before currentChanged. The clicked index is kept only when it
        // differs from the current tab; a click on the current tab, or off any tab (-1), stores
        // -1.
        userTab_ = tab >= 0 && tab != PageControl->currentIndex() ? tab : -1;
    });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int tab) {
        // For example, on Diary (0) the user clicks Clients (1): userTab_ becomes 1,
        // currentChanged(1) matches it, and PageControlChange runs. A setCurrentWidget from code
        // leaves userTab_ at -1, so nothing runs. The reset on every change stops an old click
        // from matching a later change.
        const bool byUser = tab == userTab_;
        userTab_ = -1;
        if (byUser)
            PageControlChange();
    });
    // The colours object holds references to all five pages, so it is made only once they exist.
    colours_ =
        std::make_unique<MainWindowColours>(*TabDiary, *TabClients, *TabExpenses, *TabIncome, *TabOffice);
    wireReports();
    // The Office page is watched for its Show event, and the four headings for a mouse release;
    // eventFilter below handles both.
    TabOffice->installEventFilter(this);
    for (QWidget* heading :
         {static_cast<QWidget*>(TabClients->ClientHead), static_cast<QWidget*>(TabExpenses->ExpHeadPanel),
          static_cast<QWidget*>(TabIncome->IncHeadPanel), static_cast<QWidget*>(TabOffice->LocalHead)})
        heading->installEventFilter(this);
}

// Both report objects take references to reportDatasets_, so it is created first.
void TMainForm::wireReports()
{
    reportDatasets_ = std::make_unique<ReportDatasets>(*state_);
    moneyReports_ =
        std::make_unique<MoneyReports>(*state_, services_, *reportDatasets_, *TabExpenses, *TabIncome);
    // Pairs each report button with the MoneyReports member that it runs; every click calls that
    // member on moneyReports_.
    const std::pair<ShapeButton*, void (MoneyReports::*)()> reportButtons[] = {
        {TabExpenses->ExpensesBtn, &MoneyReports::ExpensesBtnClick},
        {TabExpenses->ExpGrpBtn, &MoneyReports::ExpGrpBtnClick},
        {TabIncome->IncomeBtn, &MoneyReports::IncomeBtnClick},
        {TabIncome->IncGrpBtn, &MoneyReports::IncGrpBtnClick},
    };
    for (const auto& [button, handler] : reportButtons) {
        // The init-capture copies the member pointer, because a structured binding cannot be
        // captured before C++20.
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
}

void TMainForm::TabOfficeShow()
{
    TabOffice->OwnerName->setFocus();
}

void TMainForm::ClientHeadClick()
{
    PageControl->setCurrentWidget(TabDiary);
}

// Runs only on tab changes made by the user. It opens Names if it is closed and posts a pending
// edit. On the first change of the run, if today is the 1st of the month, it offers to tag clients
// with birthdays within the next month.
void TMainForm::PageControlChange()
{
    AppState& s = *state_;
    // firstChange is read before any step. The count rises on both the normal path and the
    // exception path, so a first change that fails still uses up the question. The count goes from
    // 0 to 1, and later changes never ask.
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

// Takes drags and drops that carry URLs and consumes them by returning true; a drop hands its URL
// list to the Clients page's DropPicture. Any other event returns false, so normal handling goes
// on.
bool TMainForm::PanelWindowProc(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // In Qt, QDragEnterEvent derives from QDragMoveEvent, so this one cast serves both event
        // types.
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

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Panel2 and the notes viewport are picture drop targets; events that PanelWindowProc does not
    // take go to the base filter.
    if (watched == TabClients->Panel2 || watched == TabClients->ClientNotes->viewport())
        return PanelWindowProc(event) || QMainWindow::eventFilter(watched, event);
    // Any other watched object is the Office page or one of the four headings. A mouse release on
    // a heading switches to Diary, while a release on the Office page itself does nothing.
    if (watched == TabOffice && event->type() == QEvent::Show)
        TabOfficeShow();
    else if (event->type() == QEvent::MouseButtonRelease && watched != TabOffice)
        ClientHeadClick();
    return QMainWindow::eventFilter(watched, event);
}
