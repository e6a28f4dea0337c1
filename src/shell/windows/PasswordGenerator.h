#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Derives a repeatable password from a file that does not change, a number
// and a string: the same file contents, number and string always give the
// same password, and nothing is kept between runs.
class PasswordGenerator {
public:
    // At least this many bytes must be taken from the file.
    static constexpr qint64 MinimumBytes = 32;
    // The password has at most this many characters.
    static constexpr qint64 MaximumLength = 80;

    // Where the bytes are taken from: from offset to the end when the offset
    // lies inside the file, the whole file when it lies at or past the end,
    // none for a negative offset. The start position, or -1 for none.
    static qint64 StartOf(qint64 offset, qint64 size);

    // The password of the file's bytes by that rule; nothing when fewer than
    // MinimumBytes are taken. Only the bytes used are read, and the file is
    // closed again. A file that cannot be opened raises AppError.
    static std::optional<QString> FromFile(const QString& path, qint64 offset, const QString& modifier);

    // The password of bytes (at most MaximumLength of them are used), read
    // as Windows-1252 text, with modifier's characters folded in turn into
    // each of them.
    static QString Derive(const QByteArray& bytes, const QString& modifier);
};
