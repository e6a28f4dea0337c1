#pragma once

#include <QString>
#include <memory>

class AppState;
class ClientFixes;
class ClientsPage;
class ExceptionLog;
class Dialogs;
class ExpensesPage;
class IncomePage;
class QMenu;
class QWidget;
class ShapeButton;
class TMainForm;

// The maintenance commands of the main window for whoever looks after the
// installation: hidden buttons on the page headings and hidden menu items
// (no command shows them) that check record numbers and correct values in
// bulk, plus the commands that need no page. The main window's click
// handlers call in here.
class MaintenanceCommands {
public:
    MaintenanceCommands(TMainForm& form, AppState& state, Dialogs& dlg, ExceptionLog& log);
    ~MaintenanceCommands();

    // The backup button: pending edits posted, the database copy refreshed
    // (a failure is logged and shown and the old copy stays), then the
    // program folder copied into a folder the user picks.
    void BackUp();
    // The data folder copied into a folder the user picks.
    void CopyDataFolder();
    // The diary cursor moves forward once more than the diary holds rows,
    // counting the moves; shows the count.
    void CountDiaryMoves();
    // The computer's host name, cut to 15 characters, into ComputerName;
    // false (and ComputerName empty) when it could not be read.
    bool GetCompName();
    void ShowCompName();
    // A JPEG file the user picks is saved beside it as a ".bmp" bitmap.
    void ConvertJpegToBitmap();
    ClientFixes& clients() const { return *clientFixes_; }

    QString ComputerName;

private:
    void buildHiddenControls();
    void connectTo(ShapeButton* button, void (TMainForm::*handler)());
    void copyFolder(const QString& caption, const QString& start, const QString& folder);
    // An invisible button without shortcut or tab stop; handler may be null
    // (a button that does nothing).
    ShapeButton* hiddenButton(QWidget* panel, const char* name, const char* caption,
                              void (TMainForm::*handler)());

    TMainForm& form_;
    AppState& state_;
    Dialogs& dlg_;
    ExceptionLog& log_;
    std::unique_ptr<ClientFixes> clientFixes_;
};
