/*
 * Runs the main window's life cycle. Construction builds the pages, menus and helper objects, then
 * runs FormCreate. The first show not raised by the window system runs FormShow once, each resize
 * rescales the grids and Office edits, and each activation resets the birthday prompt count.
 * FormCreate, FormShow and FormResize run under guarded, so an exception they throw is logged and
 * the rest of that stage is skipped while the window stays up. The AppState owned here is shared
 * by reference with the counters, settings readers, grid handlers, maintenance commands and demos;
 * it is declared before them, so it is destroyed after them.
 */
#include "mainform/TMainForm.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QWindow>
#include <exception>

#include "common/AppError.h"
#include "common/DateTimeText.h"
#include "common/FormatSettings.h"
#include "common/Services.h"
#include "mainform/ColumnWidthScaler.h"
#include "mainform/GridEvents.h"
#include "mainform/GuidedDemos.h"
#include "mainform/LeftoverWrites.h"
#include "mainform/MainWindowColours.h"
#include "mainform/MaintenanceCommands.h"
#include "mainform/ToolWindowLauncher.h"
#include "platform/store/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBImage.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/grid/GridColumns.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/office/OfficePage.h"
#include "reports/MoneyReports.h"
#include "reports/RecordPageReports.h"
#include "reports/ReportDatasets.h"
#include "shell/AppState.h"
#include "shell/ExceptionLog.h"
#include "shell/books/DatabaseOpener.h"
#include "shell/books/RecordCounters.h"
#include "shell/settings/ColourScheme.h"
#include "shell/settings/IniSettings.h"
#include "shell/settings/RegistrySettings.h"
#include "shell/settings/SettingsRepair.h"
#include "shell/windows/TPasswordDlg.h"

namespace {

// The one long date pattern for the window caption and every heading, so they all read alike.
const QString kLongDate = QStringLiteral("dddd d mmmm yyyy");

// Reports false when no Application exists yet, so FormShow then carries on as if the password was
// accepted.
bool Terminated()
{
    const Application* app = Application::current();
    return app && app->isTerminated();
}

// An AppError gives its own message text; any other std::exception falls back to what(), decoded
// in the local 8-bit encoding.
QString MessageOf(const std::exception& e)
{
    if (const auto* appError = dynamic_cast<const AppError*>(&e))
        return appError->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

// Only std::exception and its subclasses are caught; anything else passes through to the caller.
// The result tells whether the whole step ran, which FormShow uses to skip the selector defaults
// when the counters failed.
bool TMainForm::guarded(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        log_->LogException(MessageOf(e));
    }
    return false;
}

// Members are initialised in declaration order, so state_ exists before counters_ is built over
// it; only a reference to services is kept, so it must outlive the window.
TMainForm::TMainForm(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services),
      state_(std::make_unique<AppState>(FixedPaths::From(services.paths))),
      log_(std::make_unique<ExceptionLog>(services)),
      registry_(std::make_unique<RegistrySettings>(services.dlg(), services.paths.configFolder,
                                                   ProgramFiles(services.paths))),
      counters_(std::make_unique<RecordCounters>(*state_)), widths_(std::make_unique<ColumnWidthScaler>())
{
    setObjectName("MainForm");
    // An accepted close deletes the window, and that runs the destructor and so FormDestroy.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(" Quillora");
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    resize(1344, 704);
    // buildPages must run before GridEvents is made below, since that dereferences the page
    // pointers it sets.
    buildPages();
    buildMenu();
    buildPopupMenu();
    maintenance_ = std::make_unique<MaintenanceCommands>(*this, *state_, services_.dlg(), *log_);
    demos_ = std::make_unique<GuidedDemos>(*this, *state_, services_.dlg());
    grids_ =
        std::make_unique<GridEvents>(*state_, services_, *TabDiary, *TabClients, *TabExpenses, *TabIncome);
    // Made before FormCreate runs, because FormCreate loads the settings file through it.
    iniSettings_ = std::make_unique<IniSettings>(state_->settings, services_.dlg(), *services_.clock,
                                                 state_->paths.Files);
    // As on the desktop the program comes from, an error that escapes the
    // creation is reported and the window goes on without the steps after it.
    guarded([this] { FormCreate(); });
}

// Qt deletes child widgets only in the base destructor, after this class's members are gone;
// taking and deleting the central widget here destroys the pages while state_ and its queries
// still exist.
TMainForm::~TMainForm()
{
    FormDestroy();
    // The bound controls go before the queries they show.
    delete takeCentralWidget();
}

void TMainForm::FormCreate()
{
    AppState& s = *state_;
    // Every error no handler catches from here on is logged and shown.
    if (Application* app = Application::current())
        app->setExceptionHandler(
            [log = ExceptionLog(services_)](const QString& message) mutable { log.LogException(message); });
    RemoveLeftoverWrites(s.paths, QDateTime::currentDateTime());
    // Fixed formats are set before the settings load; the user's own DateFormat is applied only at
    // the end of FormShow.
    FormatSettings::setShortDateFormat(QStringLiteral("dd/mm/yyyy"));
    FormatSettings::setLongTimeFormat(QStringLiteral("hh:mm:ss"));
    s.LastSearchText.clear();
    {
        // The IniFile's lifetime ends with this block, before the registry is read.
        const IniFile ini(s.paths.IniFileName);
        // When the "Detail" keys were not read, only the Office fonts are shown and the pages keep
        // their design captions and rates.
        const bool detailRead = iniSettings_->LoadIniSettings(ini);
        iniSettings_->LoadFontSettings(ini);
        showSettingsFile(detailRead);
    }
    // Every change of the application's focus window calls OnActiveFormChange; the connection is
    // dropped when this window is destroyed.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { OnActiveFormChange(); });
    // The memos load before the registry check, so they are read even when a failed password read
    // ends the program below.
    TabDiary->LoadToDo();
    TabDiary->LoadImpt();
    s.ReportInfoText = QStringLiteral("Quillora office records");

    registry_->Read(s.settings);
    // Of the registry keys, only a failed EntryStr read stops the start here.
    if (registry_->ReadFailed(QStringLiteral("EntryStr"))) {
        // Fail closed: without its password the program shows no page.
        TerminateApp();
        return;
    }

    // A hand-edited colour or font text takes its default before anything paints with it.
    const QStringList unreadable =
        iniSettings_->UnreadableFontKeys() + SettingsRepair::RepairRegistryTexts(s.settings);
    SettingsRepair::Report(services_.dlg(), unreadable);
    // One scheme, built from the repaired settings, serves both the creation paint and the
    // calendar gradient below.
    const ColourScheme scheme(s.settings);
    colours_->PaintAtCreation(scheme);

    TabOffice->ShowSettings(s.settings);
    // The same text goes on both page captions and on the matching grid column titles, so a
    // caption and its column agree.
    const QString taxFree = QStringLiteral("Tax Free");
    for (QLabel* caption : {TabExpenses->LabF[6], TabIncome->Spare[4]})
        caption->setText(taxFree);
    GridColumns::SetTitle(*TabExpenses->ExpendGrid, QStringLiteral("F7"), taxFree);
    GridColumns::SetTitle(*TabIncome->IncomeGrid, QStringLiteral("F5"), taxFree);
    GridColumns::SetTitle(*TabClients->NamesGrid, QStringLiteral("ABN"), QStringLiteral("ABN"));
    // Pictures display by themselves only when PixStr is exactly "Yes"; any other text, empty
    // included, turns that off.
    TabClients->Pix->setAutoDisplay(s.settings.PixStr == QLatin1String("Yes"));
    // Files dropped on the picture panel, its picture or its notes come to PanelWindowProc.
    TabClients->Panel2->setAcceptDrops(true);
    // A plain-text edit takes drops on its viewport, not on itself, so the filter goes on the
    // notes' viewport.
    TabClients->Panel2->installEventFilter(this);
    TabClients->ClientNotes->viewport()->installEventFilter(this);

    // The database opens last. The calendar is painted only when it opened; when it failed and
    // quit was not chosen, the window goes on anyway.
    DatabaseOpener opener(s, services_.dlg());
    if (opener.OpenDatabase())
        colours_->PaintCalendar(scheme.Grad3());
    else if (opener.quitChosen())
        TerminateApp();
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

// Handed to the configuration window as its callback by Program1Click.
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
    // The Office page is laid out for the size of the page PageControl currently shows.
    ColumnWidthScaler::LayOut(*TabOffice, PageControl->currentWidget()->size());
    // Capture gets the frame width, the Names, Expend and Income grids (not the Diary grid) and
    // the seven Office edits; FormResize later passes Scale only a width.
    widths_->Capture(frameGeometry().width(),
                     {TabClients->NamesGrid, TabExpenses->ExpendGrid, TabIncome->IncomeGrid},
                     {TabOffice->ABN, TabOffice->Addr1, TabOffice->Addr2, TabOffice->Addr3, TabOffice->Addr4,
                      TabOffice->Addr5, TabOffice->Addr6});
    // All three counters run in one guarded step: if one throws, those after it are skipped and
    // counted stays false.
    const bool counted = guarded([this] {
        counters_->InitExpendRef();
        counters_->InitIncomeRef();
        counters_->InitNamesRef();
    });
    // The password window comes up only when a password is stored; an empty EntryStr skips it.
    if (!s.settings.EntryStr.isEmpty())
        ToolWindowLauncher(*this).Show<TPasswordDlg>(s.settings, services_.dlg());
    // A refused password ends the start here: nothing more is shown or written.
    if (Terminated())
        return;
    // The pages are shown even when the counters failed; only the defaults below are skipped then.
    PageControl->show();
    if (!counted)
        return;

    TabExpenses->ExpendSel->setCurrentIndex(0);
    TabIncome->IncomeSel->setCurrentIndex(0);
    TabClients->NamesSel->setCurrentIndex(0);
    // The fixed indices choose the starting sort fields; the combos' texts, not the indices,
    // become the stored sort fields.
    TabExpenses->ExpendCombo->setCurrentIndex(4);
    TabIncome->IncomeCombo->setCurrentIndex(5);
    TabClients->NamesCombo->setCurrentIndex(18);
    s.ExpendSortField = TabExpenses->ExpendCombo->currentText();
    s.IncomeSortField = TabIncome->IncomeCombo->currentText();
    s.NamesSortField = TabClients->NamesCombo->currentText();
    // Starts from the shown width; FormResize updates it on each resize that Scale reports as
    // scaled.
    s.LastFormWidth = frameGeometry().width();
    // Index -1 leaves each report picker with no item chosen.
    for (QComboBox* picker : {TabClients->FinanceRptPicker, TabClients->HomeRptCombo,
                              TabClients->WorkRptCombo, TabClients->OtherCombo})
        picker->setCurrentIndex(-1);
    TabDiary->DiarySel->setCurrentIndex(0);
    // Set from code, so this page change does not count as a user's change for the birthday offer.
    PageControl->setCurrentWidget(TabDiary);
    colours_->PaintAtShow(ColourScheme(s.settings));
    TabDiary->NowBtn->click();
    setWindowTitle(" Quillora   -   Registered Owner : " + s.settings.NameStr + "   " +
                   FormatDateTime(kLongDate, services_.today()));
    showHeadings();
    IniSettings::ApplyDateFormat(s.settings.DateFormat);
    TabDiary->EventClick();
}

// Minimised frames are ignored, so their size is never taken as a new width.
void TMainForm::FormResize()
{
    if (isMinimized())
        return;
    const int width = frameGeometry().width();
    if (widths_->Scale(width))
        state_->LastFormWidth = width;
}

// Each heading uses services_.today(), except the Diary heading, which shows the date selected on
// the calendar.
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

// Runs on every activation, so the birthday offer on a page change can come again after each one.
void TMainForm::FormActivate()
{
    state_->BirthdayPromptCount = 0;
}

bool TMainForm::IsSnapToDefaultOn() const
{
    return services_.snapToDefaultButton;
}

// Returns early unless the active window is modal, its focus widget is a QPushButton and the
// snapToDefaultButton flag is on.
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
    // Example: a button at global (100, 200) sized 80 by 24 gets the pointer at (140, 212), its
    // centre.
    QCursor::setPos(button->mapToGlobal(QPoint(0, 0)) + QPoint(button->width() / 2, button->height() / 2));
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // shown_ is set before FormShow runs, so a show raised from inside FormShow does not run it
    // again; spontaneous shows, such as a restore from minimised, never run it.
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    guarded([this] { FormShow(); });
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A failed FormClose leaves the window open; an accepted close then deletes the window through
    // WA_DeleteOnClose.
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
    // Only a change that leaves this window active calls FormActivate; losing activation does
    // nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}
