/*
 * Maps a backslash key path onto folders and a ".reg" file below root_, and each value call loads
 * that file into RegistryValues, looks up or changes the values there, and saves them through
 * AtomicFile. OpenKey must succeed before any value call; until then, or after CloseKey, load
 * throws. Nothing is cached between calls, so every read reads the file and every write is a load,
 * a change and a save.
 */
#include "platform/store/RegistryKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/store/AtomicFile.h"
#include "platform/store/RegistryValues.h"

namespace {

// Damage is checked first, so a damaged line reports damage rather than a type mismatch.
void requireType(const RegistryValues::Value& value, RegistryValues::Type type)
{
    if (value.type == RegistryValues::Type::Damaged)
        throw RegistryError(QStringLiteral("The registry value '%1' is damaged").arg(value.name));
    if (value.type != type)
        throw RegistryError(QStringLiteral("Invalid data type for '%1'").arg(value.name));
}

constexpr QFileDevice::Permissions kFolderMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The entry of `folder` named `name` in any letter case, or `name` itself
// when there is none.
QString existingSpelling(const QString& folder, const QString& name, QDir::Filters kind)
{
    // Hidden entries are listed too, so names starting with "." are matched. An exact spelling
    // wins over a case-blind one; among several case-blind matches the first in the listing wins.
    const QStringList entries = QDir(folder).entryList(kind | QDir::Hidden | QDir::NoDotAndDotDot);
    if (entries.contains(name))
        return name;
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

// Backslashes are already split away; these checks keep a component from stepping out of the root
// or naming a path of its own.
bool usableComponent(const QString& part)
{
    return part != QLatin1String(".") && part != QLatin1String("..") && !part.contains(QLatin1Char('/')) &&
           !part.contains(QChar(0));
}

bool makeFolder(const QString& parent, const QString& name)
{
    return QDir(parent).mkdir(name, kFolderMode);
}

} // namespace

// cleanPath drops trailing and doubled separators, so the paths joined below are well formed.
RegistryKey::RegistryKey(QString configFolder) : root_(QDir::cleanPath(std::move(configFolder))) {}

bool RegistryKey::OpenKey(const QString& keyPath, bool canCreate)
{
    // Closing first means a failed open leaves no key open.
    CloseKey();
    // "Software\A\B" and "\A\B\" both give A, B; only one leading "Software" is dropped, in any
    // letter case, and "Software" alone names no key.
    QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.isEmpty())
        return false;
    for (const QString& part : parts)
        if (!usableComponent(part))
            return false;

    // The root itself is made with mkpath only when creating is allowed.
    if (!QFileInfo(root_).isDir() && !(canCreate && QDir().mkpath(root_)))
        return false;
    QString folder = root_;
    // Every component but the last is a folder: "Corvane\Quillora" walks into root/Corvane and
    // opens Quillora.reg there; a single component puts the file in the root.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QString name = existingSpelling(folder, parts[i], QDir::Dirs);
        const QString path = folder + QLatin1Char('/') + name;
        // A file in the place of a folder makes mkdir fail, so the open fails.
        if (!QFileInfo(path).isDir() && !(canCreate && makeFolder(folder, name)))
            return false;
        folder = path;
    }
    const QString file = folder + QLatin1Char('/') +
                         existingSpelling(folder, parts.last() + QStringLiteral(".reg"), QDir::Files);
    if (!QFileInfo(file).isFile()) {
        QString error;
        // An entry of that name that is no file, such as a folder, is refused rather than written
        // over; a new key is an empty file with mode 0600.
        if (!canCreate || QFileInfo::exists(file) || !AtomicFile::write(file, QByteArray(), error, kFileMode))
            return false;
    }
    file_ = file;
    return true;
}

void RegistryKey::CloseKey()
{
    file_.clear();
}

RegistryValues RegistryKey::load() const
{
    if (file_.isEmpty())
        throw RegistryError(QStringLiteral("No registry key is open"));
    QFile file(file_);
    // A store file removed since the open reads as no values, and the next write creates it again.
    if (!file.exists())
        return RegistryValues::parse(QByteArray());
    if (!file.open(QIODevice::ReadOnly))
        throw RegistryError(
            QStringLiteral("Cannot read the registry store %1: %2").arg(file_, file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll can fail midway without open failing, so its error is checked on its own.
    if (file.error() != QFileDevice::NoError)
        throw RegistryError(
            QStringLiteral("Cannot read the registry store %1: %2").arg(file_, file.errorString()));
    return RegistryValues::parse(bytes);
}

void RegistryKey::save(const RegistryValues& values)
{
    QString error;
    if (!AtomicFile::write(file_, values.bytes(), error, kFileMode))
        throw RegistryError(QStringLiteral("Cannot write the registry store %1: %2").arg(file_, error));
}

QString RegistryKey::ReadString(const QString& name) const
{
    const RegistryValues values = load();
    const RegistryValues::Value* value = values.find(name);
    // A missing string reads as empty text, and the type is checked only when the value is
    // present.
    if (!value)
        return QString();
    requireType(*value, RegistryValues::Type::String);
    return value->text;
}

int RegistryKey::ReadInteger(const QString& name) const
{
    const RegistryValues values = load();
    const RegistryValues::Value* value = values.find(name);
    // Unlike ReadString, a missing integer raises.
    if (!value)
        throw RegistryError(QStringLiteral("Failed to get data for '%1'").arg(name));
    requireType(*value, RegistryValues::Type::Integer);
    return value->number;
}

bool RegistryKey::ValueExists(const QString& name) const
{
    // Damaged values count as present, since find matches any named line.
    return load().find(name) != nullptr;
}

void RegistryKey::WriteString(const QString& name, const QString& value)
{
    RegistryValues values = load();
    // Writing a string over an integer or a damaged line replaces that line where it stands.
    values.setString(name, value);
    save(values);
}

void RegistryKey::WriteInteger(const QString& name, int value)
{
    RegistryValues values = load();
    values.setInteger(name, value);
    save(values);
}

bool RegistryKey::DeleteValue(const QString& name)
{
    RegistryValues values = load();
    // Nothing is saved when nothing was removed, so the file stays untouched.
    if (!values.remove(name))
        return false;
    save(values);
    return true;
}
