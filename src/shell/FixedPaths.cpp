/*
 * Builds the paths of a run from the platform's paths. The folders are copied, and the settings,
 * to-do, Impt and database files are named inside the data folder.
 */
#include "shell/FixedPaths.h"

#include "common/Services.h"

FixedPaths FixedPaths::From(const AppPaths& paths)
{
    FixedPaths p;
    p.ProgramFolder = paths.programFolder;
    p.Files = ProgramFiles(paths);
    p.ProgName = QStringLiteral("Quillora");
    p.DataFolder = paths.dataFolder;
    // Example: data folder "/d/" gives "/d/Quillora.Ini".
    p.IniFileName = p.DataFolder + p.ProgName + QStringLiteral(".Ini");
    p.ToDoFileName = p.DataFolder + QStringLiteral("ToDo.Txt");
    p.ImptFileName = p.DataFolder + QStringLiteral("Impt.Txt");
    p.DatabaseFileName = p.DataFolder + QStringLiteral("Quillora.db");
    p.LogFileName = paths.logFile;
    p.LettersFolder = p.Files.target(QStringLiteral("Letters/"));
    p.ConfigFolder = paths.configFolder;
    return p;
}
