#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QString>
#include <optional>

// Replaces a file's whole content in one step: the new bytes go to a
// temporary file in the same folder, reach the disk, and the temporary file
// is then renamed over the old one. A write that fails at any point leaves
// the old file as it was.
class AtomicFile {
public:
    // The file gets `permissions` when given, else keeps those of the file it
    // replaces (a new file is readable and writable by its owner only).
    // Returns false with the reason in `error` when the file was not replaced.
    static bool write(const QString& path, const QByteArray& bytes, QString& error,
                      std::optional<QFileDevice::Permissions> permissions = std::nullopt);

    // A write killed before its rename leaves its temporary file beside the
    // file (".Quillora.Ini.a1B2c3" beside "Quillora.Ini"). Removes those last
    // changed before `startedAt`, the start of this run, so no write of this
    // run is touched; returns how many went.
    static int removeLeftovers(const QString& path, const QDateTime& startedAt);
};
