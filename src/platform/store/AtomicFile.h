#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QRegularExpression>
#include <QString>
#include <optional>

// Replaces a file's whole content in one step: the new bytes go to a
// temporary file in the same folder (".Quillora.Ini.a1B2c3" beside
// "Quillora.Ini"), reach the disk, and the temporary file is then renamed
// over the old one. A write that fails at any point leaves the old file as it
// was and no temporary file. The writer holds its temporary file (HeldFile)
// until the rename, so another copy of the program clearing leftovers at its
// start never takes it away.
//
// Either all at once (write) or in steps (open, append, commit) for a file
// made piece by piece, such as an export.
class AtomicFile {
public:
    // The file gets `permissions` when given, else keeps those of the file it
    // replaces (a new file is readable and writable by its owner only).
    explicit AtomicFile(const QString& path,
                        std::optional<QFileDevice::Permissions> permissions = std::nullopt);
    // A file not committed is not replaced; the temporary file goes.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Makes the temporary file. Each step returns false with the reason in
    // error() when the file cannot be replaced; after a failure every later
    // step fails with the first reason. A write the system cuts short (a full
    // disk, a file-size limit) gives the system's reason, "No space left on
    // device", "File too large".
    bool open();
    bool append(const char* data, qsizetype size);
    bool append(const QByteArray& bytes) { return append(bytes.constData(), bytes.size()); }
    // Writes what is left, brings it to the disk and renames it over the file.
    bool commit();
    const QString& error() const { return error_; }

    // The whole content at once; false with the reason in `error`.
    static bool write(const QString& path, const QByteArray& bytes, QString& error,
                      std::optional<QFileDevice::Permissions> permissions = std::nullopt);

    // Puts a copy of the file `source` in place of `target`, with the same
    // permissions; false with the reason in `error` (reading or writing).
    static bool copy(const QString& source, const QString& target, QString& error);

    // Removes the temporary files of writes of `path` that a killed run left:
    // those last changed before `startedAt` (the start of this run) and held
    // by no running program. Returns how many went.
    static int removeLeftovers(const QString& path, const QDateTime& startedAt);
    // The same for every file in `folder` whose name `names` matches whole.
    static int removeLeftoversIn(const QString& folder, const QRegularExpression& names,
                                 const QDateTime& startedAt);

private:
    AtomicFile(const QString& path, unsigned mode);
    bool fail(const QString& reason);
    bool failWithError(int error);
    bool writeOut(const char* data, qsizetype size);
    void discard();

    QString path_;
    std::optional<unsigned> mode_; // the file's permission bits, when given
    QByteArray temporary_;         // the temporary file's name
    int fd_ = -1;
    QByteArray buffer_;
    QString error_;
};
