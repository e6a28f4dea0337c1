#pragma once

#include <QIODevice>
#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

// The four numbers of a version block that our build embeds in every
// executable (cmake/VersionBlock.cpp.in).
struct FileVersion {
    quint16 major = 0;
    quint16 minor = 0;
    quint16 release = 0;
    quint16 build = 0;
    // Newer compares greater: major first, build last.
    auto operator<=>(const FileVersion&) const = default;
};

// The running program's version as the about box shows it; 0.0.0 when unknown.
struct TAppVersion {
    quint16 Major = 0;
    quint16 Minor = 0;
    quint16 Release = 0;
};

// Reads the device from its current position in chunks of the given size and
// returns the first well-formed version block, or nothing.
std::optional<FileVersion> ScanForVersionBlock(QIODevice& in, qint64 chunkSize);

// The version block of any file; nothing for a missing or unreadable file or
// one without a well-formed block. Large files are streamed, not loaded.
std::optional<FileVersion> ReadFileVersion(const QString& path);

// "major.minor.release" of a file, or "0.0.0" when it has no version.
QString FileVersionText(const QString& path);

// The version of the running program file.
TAppVersion GetAppVersion();
// GetAppVersion as "%d.%d.%d".
QString GetVersionText();
