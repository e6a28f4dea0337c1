#pragma once

#include <QString>

class Connection;

// A copy of an open database file that is safe to take while the program
// works on it: the engine's online backup reads a consistent snapshot (never
// the file's bytes, which may be half written), and the copy replaces the
// target atomically, readable and writable by its owner only, with missing
// folders made. A copy that fails raises AppError naming the target and
// leaves an older copy there whole. A target that is the database copied, or
// one of the files the engine keeps beside it, is refused the same way: a
// copy renamed over the books would leave the program writing to a file no
// longer there. The side files of the database a copy replaces (journal, WAL,
// shared memory) go with it: a snapshot needs none, and theirs would be read
// as its own.
class DatabaseCopy {
public:
    static void Write(Connection& source, const QString& target);
    // The same from a database file that is not open; the target may be
    // neither that file nor one of the open books' files.
    static void WriteFile(const QString& source, const QString& target, const QString& books);

    // Whether file is the database file itself, by its path, through a link,
    // or as a hard link to it: the same file (device and inode) whatever its
    // name. The engine keeps a file's journal and WAL by the name it was
    // opened under, so the books opened under a second name would not see
    // their own.
    static bool IsDatabase(const QString& database, const QString& file);
    // Whether target is the database file or its journal, WAL or shared
    // memory file, by its path, through a link, or as a hard link to it.
    static bool IsFileOf(const QString& database, const QString& target);
    // The same for the journal, WAL and shared memory file only.
    static bool IsSideFileOf(const QString& database, const QString& file);
};
