#pragma once

#include <QByteArray>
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
};
