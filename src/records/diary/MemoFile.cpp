/*
 * Reads and writes the memo files as whole texts, choosing Windows-1252 or UTF-8 behind a
 * byte-order mark according to what the text needs.
 */
#include "records/diary/MemoFile.h"

#include <QFile>
#include <QFileInfo>

#include "common/Cp1252.h"
#include "platform/store/AtomicFile.h"

namespace {
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
}

QString MemoFile::Load(const QString& path)
{
    const QFileInfo info(path);
    // A missing path is the empty memo, not an error; a folder or a file that will not open raises
    // MemoFileError.
    if (!info.exists())
        return QString();
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw MemoFileError(
            QStringLiteral("Cannot read the file %1: %2")
                .arg(path, info.isDir() ? QStringLiteral("it is a folder") : file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw MemoFileError(QStringLiteral("Cannot read the file %1: %2").arg(path, file.errorString()));
    // The mark selects UTF-8 and is dropped from the text; any other bytes are read as
    // Windows-1252.
    if (bytes.startsWith(kUtf8Bom))
        return QString::fromUtf8(bytes.mid(kUtf8Bom.size()));
    return Cp1252::decode(bytes);
}

void MemoFile::Save(const QString& path, const QString& text)
{
    // Windows-1252 whenever every character fits; otherwise UTF-8 behind the mark, which Load
    // recognises.
    const QByteArray bytes = Cp1252::canEncode(text) ? Cp1252::encode(text) : kUtf8Bom + text.toUtf8();
    QString error;
    if (!AtomicFile::write(path, bytes, error))
        throw MemoFileError(QStringLiteral("Cannot write the file %1: %2").arg(path, error));
}
