#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>

// A temporary file that a running program is writing (the new content of a
// settings file before its rename, a report's page cache) is held by its
// writer: an exclusive flock on it for as long as the writer keeps it open. A
// start-up that clears away what killed runs left removes only the files it
// can take that lock of, so it never removes a file another running copy of
// the program is still writing.
// flock, not fcntl's record locks: those belong to the process, so a clean-up
// in the writer's own process would be given the lock, and closing any other
// descriptor of the file in that process would drop it. A flock belongs to
// the open file: a second open of the file, in any process, is refused it.
class HeldFile {
public:
    // Makes a new file from `name`, whose last six characters "XXXXXX" become
    // letters and digits, with mode 0600, held while the returned descriptor
    // (closed on exec) stays open. Returns -1 with errno set when it cannot be
    // made. On a file system without locks the file is made all the same and
    // is held by nothing, and no clean-up there can take a lock either.
    static int create(QByteArray& name);

    // Removes the regular files (not links) in `folder` whose names `names`
    // matches, last changed before `before`, that no running program holds.
    // Returns how many went.
    static int removeAbandoned(const QString& folder, const QRegularExpression& names,
                               const QDateTime& before);
};
