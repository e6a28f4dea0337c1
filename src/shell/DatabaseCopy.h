#pragma once

#include <QString>

class Connection;

// A copy of an open database file that is safe to take while the program
// works on it: the engine's online backup reads a consistent snapshot (never
// the file's bytes, which may be half written), and the copy replaces the
// target atomically, readable and writable by its owner only, with missing
// folders made. A copy that fails raises AppError naming the target and
// leaves an older copy there whole.
class DatabaseCopy {
public:
    static void Write(Connection& source, const QString& target);
    // The same from a database file that is not open.
    static void WriteFile(const QString& source, const QString& target);
};
