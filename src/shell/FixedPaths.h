#pragma once

#include <QString>

#include "platform/os/ProgramFiles.h"

struct AppPaths;

// The fixed paths and file names of a run. Folders end with '/'.
struct FixedPaths {
    QString ProgramFolder;    // templates, logo, Letters/
    ProgramFiles Files;       // the files of ProgramFolder the owner may change: their own copies first
    QString ProgName;         // "Quillora", the application title
    QString DataFolder;       // database, settings file, memo files
    QString IniFileName;      // DataFolder + "Quillora.Ini"
    QString ToDoFileName;     // DataFolder + "ToDo.Txt"
    QString ImptFileName;     // DataFolder + "Impt.Txt"
    QString DatabaseFileName; // DataFolder + "Quillora.db"
    QString LogFileName;      // the exception log
    QString LettersFolder;    // the owner's "Letters/": the open dialog starts there
    QString ConfigFolder;     // where the registry store lives

    // The logo of the reports: the owner's Logo.Jpg, else the one shipped.
    // Looked for at each use, so a logo put there while the program runs
    // prints on the next report.
    QString LogoFileName() const { return Files.find(QStringLiteral("Logo.Jpg")); }

    static FixedPaths From(const AppPaths& paths);
};
