#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>


class AppState;
class ClientsPage;
class ColumnWidthScaler;
class DiaryPage;
class GridEvents;
class GuidedDemos;
class ExpensesPage;
class ExceptionLog;
class IncomePage;
class IniSettings;
class MainWindowColours;
class MaintenanceCommands;
class MoneyReports;
class RecordPageReports;
class ReportDatasets;
class OfficePage;
class QAction;
class QMenu;
class QTabWidget;
class RecordCounters;
class RegistrySettings;
class Services;

// The main window: the five pages, the main menu, and the life cycle that
// fixes the order in which the program starts and stops.
//   FormCreate (construction): paths, exception log, formats, settings file,
//     memos, registry, Office page, database.
//   FormShow (first show): counters, start-up password, selector defaults,
//     Diary page on today, caption and headings.
//   FormClose (the user closes the window): settings file, pending edits,
//     memo files; the window is then destroyed.
//   FormDestroy (destruction, on every way out): registry values.
// The life cycle is in TMainForm.cpp; the pages and their wiring, the menus,
// the launchers and the ways out each in a TMainForm<part>.cpp of their own.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(Services& services, QWidget* parent = nullptr);
    ~TMainForm() override;

    AppState& state() const { return *state_; }

    void FormCreate();
    void FormShow();
    void FormActivate();
    // False when the close failed and the window stays open.
    bool FormClose();
    void FormDestroy();

    // File > "Exit": the settings file, the pending edits and the memos are
    // kept, each on its own (a failure is logged and shown and the next goes
    // on), then the program ends without the other close steps. A typed text
    // a field refuses is shown instead, and the program goes on.
    void Exit1Click();

    // The menu launchers: tool windows, the calculator, a document of the
    // user's, and the two ways to start the update program.
    void Borrow1Click();
    void BorrowDetail1Click();
    void Invest1Click();
    void RisingAnnuity1Click();
    void SinkingAnnuity1Click();
    void Calendar1Click();
    void Generate1Click();
    void About1Click();
    void NetConnect1Click();
    void Tools1Click();
    void Calculator1Click();
    void MateBtnClick();
    void UpDate1Click();
    void Update2Click();
    // Configure, Password > Change and the help items: windows of their own.
    void Colors1Click();
    void Program1Click();
    void Change1Click();
    // Configure > "Print Options": whether reports print the row backgrounds.
    void PrintOptions1Click();
    // A Help item, File > "Save" or "Splash Screen" (by the item's name): its text in the help window.
    void HelpItemClick(const QString& item);
    // Configure > "Modify Records": one field's value replaced in the rows a page holds.
    void ModifyRecords1Click();
    // A Manuals item: offers document from the Letters folder, opens the chosen file.
    void ManualClick(const QString& document, const QString& filter);
    // The "Filter" menu: each page's dual-field filter.
    void DualFieldClientFiltering1Click();
    void ComplexExpenseFilteringClick();
    void ComplexIncomeFilteringClick();
    // The maintenance commands: hidden buttons and menu items that check
    // record numbers and correct values in bulk (MaintenanceCommands).
    void BackUpBtnClick();
    void DeveloperBUClick();
    void CntBtnClick();
    void RefChekNamesClick();
    void Button2Click();
    void B6Click();
    void B8Click();
    void ClrExpBtnClick();
    void Button5Click();
    void B3Click();
    void B5Click();
    void GetCompName1Click();
    void ConvertJPG2BMPClick();
    bool GetCompName();
    MaintenanceCommands& maintenance() const { return *maintenance_; }
    // The "Demo" menu's walk-throughs (GuidedDemos).
    void ClientFilteringClick();
    void ExpenseFilteringClick();
    void RecordEntryClick();
    void PeriodDissectionClick();
    void TabOfficeShow();
    void ClientHeadClick();
    // A page change by the user (a page set from code is none): on the first
    // change after the window became active, on the 1st of a month, the
    // offer to show the clients with a birthday within a month.
    void PageControlChange();
    // What reaches the client picture panel: a dropped file is a picture for the client.
    bool PanelWindowProc(QEvent* event);
    // The grid columns and the Office address edits follow the window's width.
    void FormResize();
    // The handlers of the four record grids.
    GridEvents& grids() const { return *grids_; }
    // Posts what the user typed: rows in edit state, and inserted rows that
    // hold typed values (an appended row nobody typed into is dropped).
    void PostPendingEdits();

    // Moves the mouse pointer onto the focused push button of a modal window
    // that just became active, when the desktop asks for that.
    void OnActiveFormChange();
    bool IsSnapToDefaultOn() const;

    QTabWidget* PageControl;
    DiaryPage* TabDiary;
    ClientsPage* TabClients;
    ExpensesPage* TabExpenses;
    IncomePage* TabIncome;
    OfficePage* TabOffice;
    QMenu* File1;
    QAction* Exit1;
    QAction* DeveloperBU;
    QAction* UpDate1;
    QAction* Save1;
    QAction* SplashScreen1;
    QMenu* Configure1;
    QAction* Colors1;
    QAction* Program1;
    QAction* GSTApplyRate1;
    QAction* PrintOptions1;
    QAction* ModifyRecords1;
    QMenu* Filter1;
    QAction* DualFieldClientFiltering1;
    QAction* ComplexExpenseFiltering;
    QAction* ComplexIncomeFiltering;
    QMenu* Loans1;
    QAction* Borrow1;
    QAction* BorrowDetail1;
    QAction* Invest1;
    QAction* RisingAnnuity1;
    QAction* SinkingAnnuity1;
    QAction* Calendar1;
    QMenu* Password1;
    QAction* Generate1;
    QAction* Change1;
    QAction* About1;
    QMenu* Extras1;
    QAction* NetConnect1;
    QAction* GetCompName1;
    QAction* ConvertJPG2BMP;
    QAction* Tools1;
    QAction* Calculator1;
    QAction* Update2;
    QMenu* Demo1;
    QAction* ClientFiltering;
    QAction* ExpenseFiltering;
    QAction* RecordEntry;
    QAction* PeriodDissection;
    QMenu* Help1;
    QMenu* Manuals1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPages();
    // The report buttons and pickers of the pages, handed to the reports that run them.
    void wireReports();
    void buildMenu();
    // A menu item whose click runs handler, guarded like every handler.
    QAction* menuItem(QWidget* menu, const char* name, const QString& caption, const QString& hint,
                      void (TMainForm::*handler)());
    // handler may be empty: an item the menu offers that does nothing.
    QAction* menuItem(QWidget* menu, const char* name, const QString& caption, const QString& hint,
                      std::function<void()> handler);
    void buildHelpMenus();
    // The Copy / Cut / Paste / Delete popup on the record pages' memos, filters, grids and picture.
    void buildPopupMenu();
    // What the ways out keep. The typed texts go into their fields first:
    // one a field refuses raises and nothing is kept yet.
    void writeTypedTexts();
    void writeSettingsFile();
    // What the settings file gave, on the pages: the rates, captions and
    // Office texts when its "Detail" keys were read, and the Office fonts.
    void showSettingsFile(bool detailRead);
    // The captions the settings give the ledger and client pages.
    void showCaptions();
    // File > "Exit" and the update commands: the settings file, each pending
    // edit and each memo file, every one of them on its own.
    void keepEachOnItsOwn();
    // Starts Novolift (asking first or not) and ends the program once it runs.
    void startUpdate(bool askFirst);
    void showHeadings();
    // Runs a life-cycle step; what escapes it is logged and shown.
    bool guarded(const std::function<void()>& step);

    Services& services_;
    std::unique_ptr<AppState> state_;
    std::unique_ptr<ExceptionLog> log_;
    std::unique_ptr<RegistrySettings> registry_;
    std::unique_ptr<RecordCounters> counters_;
    std::unique_ptr<IniSettings> iniSettings_;
    std::unique_ptr<GridEvents> grids_;
    std::unique_ptr<ColumnWidthScaler> widths_;
    std::unique_ptr<MainWindowColours> colours_;
    std::unique_ptr<ReportDatasets> reportDatasets_;
    std::unique_ptr<MoneyReports> moneyReports_;
    std::unique_ptr<MaintenanceCommands> maintenance_;
    std::unique_ptr<GuidedDemos> demos_;
    std::unique_ptr<RecordPageReports> recordPageReports_;
    bool shown_ = false;
    // The tab the user's press on the tab bar is changing to; -1 for none.
    int userTab_ = -1;
};
