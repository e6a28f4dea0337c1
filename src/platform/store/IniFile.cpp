/*
 * Reads a settings file once, on the first query, into the IniLines held in lines_, and answers
 * every read from that copy. Each change copies those lines, alters the copy and writes it whole
 * through AtomicFile. lines_ is replaced only after the write succeeds. A file beginning with
 * kUtf8Bom is decoded as UTF-8 and any other file as Cp1252. Saving chooses between the same two
 * forms.
 */
#include "platform/store/IniFile.h"

#include <QFile>
#include <QFileInfo>

#include "common/Cp1252.h"
#include "common/NumberText.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/IniLines.h"

namespace {
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
// Counts every call of read(), including calls that find no file. FileReads reports the count.
int fileReads = 0;
} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

int IniFile::FileReads()
{
    return fileReads;
}

// A failed read is kept in readError_ and thrown again on each later call, so the file is not read
// a second time.
const IniLines& IniFile::lines() const
{
    if (readError_)
        throw *readError_;
    if (!lines_) {
        try {
            lines_ = read();
        } catch (const IniFileError& e) {
            readError_ = e;
            throw;
        }
    }
    return *lines_;
}

IniLines IniFile::read() const
{
    ++fileReads;
    const QFileInfo info(path_);
    // A missing file reads as empty lines, not an error. The first save then creates it.
    if (!info.exists())
        return IniLines::parse(QString());
    QFile file(path_);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw IniFileError(
            QStringLiteral("Cannot read the settings file %1: %2")
                .arg(path_, info.isDir() ? QStringLiteral("it is a folder") : file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IniFileError(
            QStringLiteral("Cannot read the settings file %1: %2").arg(path_, file.errorString()));
    if (bytes.startsWith(kUtf8Bom))
        return IniLines::parse(QString::fromUtf8(bytes.mid(kUtf8Bom.size())));
    return IniLines::parse(Cp1252::decode(bytes));
}

void IniFile::save(IniLines lines)
{
    const QString text = lines.text();
    // Text that Cp1252 can hold is written without a prefix. Text with any character outside it is
    // written as kUtf8Bom followed by UTF-8, which read() recognises.
    const QByteArray bytes = Cp1252::canEncode(text) ? Cp1252::encode(text) : kUtf8Bom + text.toUtf8();
    QString error;
    if (!AtomicFile::write(path_, bytes, error))
        throw IniFileError(QStringLiteral("Cannot write the settings file %1: %2").arg(path_, error));
    // Only what reached the file is held, so a failed write changes nothing.
    lines_ = std::move(lines);
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return lines().value(section, key).value_or(defaultValue);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    const auto text = lines().value(section, key);
    int value = 0;
    // The default is returned when the key is absent or TryStrToInt gives false.
    return text && TryStrToInt(*text, value) ? value : defaultValue;
}

bool IniFile::SectionExists(const QString& section) const
{
    return lines().hasSection(section);
}

bool IniFile::ValueExists(const QString& section, const QString& key) const
{
    return lines().value(section, key).has_value();
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // Line breaks and NUL characters become spaces, so the value stays on one line of the file.
    QString oneLine = value;
    for (QChar& c : oneLine)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.isNull())
            c = QLatin1Char(' ');
    IniLines changed = lines();
    changed.setValue(section, key, oneLine);
    save(std::move(changed));
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, IntToStr(value));
}

void IniFile::EraseSection(const QString& section)
{
    // When there is nothing to remove, the file is not written at all. DeleteKey does the same.
    if (!lines().hasSection(section))
        return;
    IniLines changed = lines();
    changed.removeSection(section);
    save(std::move(changed));
}

void IniFile::DeleteKey(const QString& section, const QString& key)
{
    if (!lines().value(section, key))
        return;
    IniLines changed = lines();
    changed.removeKey(section, key);
    save(std::move(changed));
}
