/*
 * Turns file bytes into a repeatable password. StartOf picks where reading begins. FromFile checks
 * that at least MinimumBytes lie from there to the end, reads at most MaximumLength of them and
 * passes them to Derive. Derive maps each byte to one character, folding in the modifier.
 */
#include "shell/windows/PasswordGenerator.h"

#include <QFile>
#include <algorithm>

#include "common/AppError.h"
#include "common/Cp1252.h"

qint64 PasswordGenerator::StartOf(qint64 offset, qint64 size)
{
    if (offset < 0)
        return -1;
    // Example: offset 10 in a 100-byte file starts at 10, while offset 100 or 500 starts at 0, the
    // whole file.
    return offset < size ? offset : 0;
}

std::optional<QString> PasswordGenerator::FromFile(const QString& path, qint64 offset, const QString& modifier)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const qint64 size = file.size();
    const qint64 start = StartOf(offset, size);
    // Example: a 40-byte file read from offset 10 leaves 30 bytes, fewer than 32, so there is no
    // password. A negative offset also ends here.
    if (start < 0 || size - start < MinimumBytes)
        return std::nullopt;
    if (!file.seek(start))
        throw AppError(QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString()));
    // Reads only what Derive uses: 80 bytes at most, however large the file.
    const QByteArray bytes = file.read(std::min(MaximumLength, size - start));
    if (bytes.size() < MinimumBytes)
        return std::nullopt; // the file shrank since its size was taken
    return Derive(bytes, modifier);
}

QString PasswordGenerator::Derive(const QByteArray& bytes, const QString& modifier)
{
    const QString text = Cp1252::decode(bytes.left(MaximumLength));
    QString password;
    password.reserve(text.size());
    qsizetype j = 0;
    for (const QChar ch : text) {
        // Keeps the low seven bits of each decoded character's code point, then XORs in the low
        // byte of the next modifier character, cycling through the modifier. j advances only when
        // the modifier is non-empty, so the modulo never divides by zero.
        int c = ch.unicode() & 0x7F;
        if (!modifier.isEmpty()) {
            c ^= modifier[j].unicode() & 0xFF;
            j = (j + 1) % modifier.size();
        }
        // Values below 0x20 get bit 5 set. With no modifier, a line feed 0x0A becomes 0x2A. The
        // byte 'A' (0x41) XOR 'a' (0x61) gives 0x20, which stays as it is. Values from 0x80 up
        // pass through unchanged.
        if (c < 0x20)
            c |= 0x20;
        password += QChar(char16_t(c));
    }
    return password;
}
