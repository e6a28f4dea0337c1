#include "shell/books/DatabaseCopy.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <sqlite3.h>

#include "common/AppError.h"
#include "platform/data/Connection.h"
#include "platform/store/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const QString& target, const QString& reason)
{
    throw AppError(QStringLiteral("The database copy %1 could not be written: %2")
                       .arg(QDir::toNativeSeparators(target), reason));
}

// Closes the in-memory database on every way out.
struct MemoryDatabase {
    sqlite3* db = nullptr;
    ~MemoryDatabase() { sqlite3_close(db); }
};

// The snapshot, taken by the backup API into memory, as the bytes of a database file.
QByteArray Snapshot(sqlite3* source, const QString& target)
{
    MemoryDatabase memory;
    if (sqlite3_open_v2(":memory:", &memory.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        Fail(target, QString::fromUtf8(sqlite3_errmsg(memory.db)));
    sqlite3_backup* backup = sqlite3_backup_init(memory.db, "main", source, "main");
    if (!backup)
        Fail(target, QString::fromUtf8(sqlite3_errmsg(memory.db)));
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        Fail(target, QString::fromUtf8(sqlite3_errstr(stepped)));
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(memory.db, "main", &size, 0);
    if (!bytes)
        Fail(target, QStringLiteral("out of memory"));
    QByteArray image(reinterpret_cast<const char*>(bytes), qsizetype(size));
    sqlite3_free(bytes);
    return image;
}

// The target is none of database's files; an empty name (a database in memory) has none.
void RefuseFileOf(const QString& database, const QString& target)
{
    if (!database.isEmpty() && DatabaseCopy::IsFileOf(database, target))
        Fail(target, QStringLiteral("it would be written over the database %1")
                         .arg(QDir::toNativeSeparators(database)));
}

// What the engine keeps beside a database file while it writes it.
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

// Whether target is database with one of these endings, by its path, through
// a link, or as a hard link.
template <class Endings> bool IsNamed(const QString& database, const QString& target, const Endings& endings)
{
    std::error_code error;
    // Links in the part of a path that exists are followed; the rest is taken as written.
    const fs::path written = fs::weakly_canonical(QFile::encodeName(target).toStdString(), error);
    if (error || database.isEmpty())
        return false;
    for (const char* ending : endings) {
        const fs::path file =
            fs::weakly_canonical(QFile::encodeName(database + QLatin1String(ending)).toStdString(), error);
        if (error)
            continue;
        // equivalent() compares the files themselves, so a hard link counts.
        if (written == file || fs::equivalent(written, file, error))
            return true;
    }
    return false;
}

// Side files left at target by the database the copy replaced: beside the
// snapshot they would be read as its own (a journal would be played back
// over it). They go once the snapshot is in place, so a failed copy leaves
// the older one whole with its own.
void RemoveSideFiles(const QString& target)
{
    for (const char* side : kSideFiles) {
        const QString file = target + QLatin1String(side);
        std::error_code error;
        fs::remove(QFile::encodeName(file).toStdString(), error);
        if (error)
            Fail(target,
                 QStringLiteral("%1 beside it cannot be removed: %2")
                     .arg(QDir::toNativeSeparators(file), QString::fromLocal8Bit(error.message().c_str())));
    }
}

} // namespace

bool DatabaseCopy::IsDatabase(const QString& database, const QString& file)
{
    const char* const itself[] = {""};
    return IsNamed(database, file, itself);
}

bool DatabaseCopy::IsFileOf(const QString& database, const QString& target)
{
    return IsDatabase(database, target) || IsSideFileOf(database, target);
}

bool DatabaseCopy::IsSideFileOf(const QString& database, const QString& file)
{
    return IsNamed(database, file, kSideFiles);
}

void DatabaseCopy::Write(Connection& source, const QString& target)
{
    RefuseFileOf(source.fileName(), target);
    const QByteArray image = Snapshot(source.handle(), target);
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        Fail(target, QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder)));
    QString error;
    if (!AtomicFile::write(target, image, error, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        Fail(target, error);
    RemoveSideFiles(target);
}

void DatabaseCopy::WriteFile(const QString& source, const QString& target, const QString& books)
{
    RefuseFileOf(source, target);
    RefuseFileOf(books, target);
    if (!QFileInfo(source).isFile())
        Fail(target, QStringLiteral("%1 is not there").arg(QDir::toNativeSeparators(source)));
    Connection connection;
    connection.open(source);
    Write(connection, target);
}
