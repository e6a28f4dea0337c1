#pragma once

#include <QString>

struct AppPaths;

// The fixed paths and file names of a run. Folders end with '/'.
struct FixedPaths {
    QString ProgramFolder;    // templates, logo, Letters/
    QString ProgName;         // "Quillora", the application title
    QString DataFolder;       // database, settings file, memo files
    QString IniFileName;      // DataFolder + "Quillora.Ini"
    QString ToDoFileName;     // DataFolder + "ToDo.Txt"
    QString ImptFileName;     // DataFolder + "Impt.Txt"
    QString DatabaseFileName; // DataFolder + "Quillora.db"
    QString LogFileName;      // the exception log
    QString LettersFolder;    // ProgramFolder + "Letters/"
    QString LogoFileName;     // ProgramFolder + "Logo.Jpg"
    QString ConfigFolder;     // where the registry store lives

    static FixedPaths From(const AppPaths& paths);
};
