#pragma once

#include <QString>

struct FixedPaths;

// Where the backup commands read from and write to. The defaults follow the
// installation's folders; a "Backup" section of the settings file, read each
// time a command runs and never written by the program, may name others.
struct BackupSettings {
    QString databaseFile;  // the database copied (the program's own by default)
    QString databaseCopy;  // where it is copied to
    QString programFolder; // the folder the backup button copies, with a final '/'
    QString targetRoot;    // where the folder choices start, with a final '/'

    static BackupSettings Read(const FixedPaths& paths);
};
