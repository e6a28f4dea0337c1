#pragma once

#include <QString>

// The program's files are named as on a system that ignores letter case: the
// help tells the owner to put "Logo.JPG" where the program ships "Logo.Jpg",
// and on a case-sensitive file system both may sit there side by side. The
// file of that name in any letter case, the newest first (the one put there
// last); the path as given when there is none.
QString FileInAnyCase(const QString& path);
