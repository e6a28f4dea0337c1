#pragma once

#include <QString>

#include "common/Services.h"

// The folders of a run for the user who runs the program: the program folder
// beside the executable, the owner's own program folder when that one cannot
// be written, the private data folder (made with mode 0700 when it is
// missing), the config folder of the registry store, and the log file.
AppPaths AppPathsForCurrentUser();

// The exception log: named like the program file with the extension ".Log",
// beside it; in the data folder when the program's folder cannot be written.
QString LogFilePath(const QString& programFile, const QString& dataFolder);

// Makes the folder and every missing folder above it, each new one with mode
// 0700; folders that already exist keep their mode. True when it exists after.
bool MakePrivateFolder(const QString& path);
