#pragma once

#include <QString>
#include <memory>

#include "common/TimeSource.h"
#include "common/ConnectionChecker.h"
#include "common/Dialogs.h"
#include "common/Shell.h"

class ReportViewer; // platform/report: shows a prepared report (modal preview, or a recorder in tests)

// The fixed folders of a run (all end with '/') and the log file.
struct AppPaths {
    QString programFolder;      // folder of the running executable: templates, logo, Letters/, Novolift
    QString ownFolder;          // the owner's own program folder, looked in first for the files of
                                // programFolder they may change and written instead of it; empty
                                // when programFolder can be written (ProgramFiles)
    QString dataFolder;         // per-user data folder: database, settings file, memo files
    QString configFolder;       // per-user config folder: the registry store
    QString logFile;            // the exception log: beside the program, else in the data folder
};

// Everything outside the program that a window talks to. main() builds the
// real ones; tests build doubles. Windows take it by reference.
class Services {
public:
    AppPaths paths;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<TimeSource> clock;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<ConnectionChecker> connection;
    ReportViewer* reportViewer = nullptr; // owned by whoever installs it
    // True when the desktop wants the pointer moved onto a dialog's default
    // button. Linux desktops have no such setting, so production leaves it off.
    bool snapToDefaultButton = false;

    Dialogs& dlg() const { return *dialogs; }
    QDate today() const { return clock->today(); }
    QDateTime now() const { return clock->now(); }
};
