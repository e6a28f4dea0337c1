/*
 * Converts a store file's bytes into a list of values, one for each non-empty line, and back.
 * parse keeps every line, named or not, in file order; bytes writes typed values from their fields
 * and damaged or unnamed lines as they were read. find, set and remove match named entries without
 * letter case, the first match counting, so lines keep their places through a load and a save.
 */
#include "platform/store/RegistryValues.h"

#include <QStringList>
#include <optional>

namespace {

// Example: the text a=b followed by a LF becomes a\=b\n, all on one line.
QString escaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '=':
            out += QStringLiteral("\\=");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case 0:
            out += QStringLiteral("\\0");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A lone trailing backslash or an unknown escape such as "\t" gives nullopt, which leaves a name
// unread or a value damaged.
std::optional<QString> unescaped(QStringView text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\')) {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i].unicode()) {
        case '\\':
            out += QLatin1Char('\\');
            break;
        case '=':
            out += QLatin1Char('=');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case '0':
            out += QChar(0);
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Where the name ends: the first "=" that no backslash escapes.
int nameEnd(const QString& line)
{
    // A backslash skips the character after it: in "a\=b=s:x" the escaped "=" is passed over and
    // the name ends at index 4, reading as "a=b".
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('\\'))
            ++i;
        else if (line[i] == QLatin1Char('='))
            return i;
    }
    return -1;
}

RegistryValues::Value parseLine(const QString& line)
{
    RegistryValues::Value value;
    value.rawLine = line;
    const int end = nameEnd(line);
    // A line with no unescaped "=", or with a bad escape in its name, becomes an unnamed entry.
    const auto name = end < 0 ? std::nullopt : unescaped(QStringView(line).left(end));
    if (!name) {
        value.named = false;
        return value;
    }
    value.name = *name;
    const QStringView data = QStringView(line).mid(end + 1);
    if (data.startsWith(QLatin1String("s:"))) {
        // A text with a bad escape leaves the value named but Damaged.
        if (const auto text = unescaped(data.mid(2))) {
            value.type = RegistryValues::Type::String;
            value.text = *text;
        }
    } else if (data.startsWith(QLatin1String("i:"))) {
        bool ok = false;
        // toInt fails on anything but a whole number in int range, so "i:12x" stays Damaged.
        value.number = data.mid(2).toInt(&ok);
        if (ok)
            value.type = RegistryValues::Type::Integer;
    }
    // A value with neither prefix stays Damaged as well.
    return value;
}

QString lineOf(const RegistryValues::Value& value)
{
    switch (value.type) {
    case RegistryValues::Type::String:
        return escaped(value.name) + QStringLiteral("=s:") + escaped(value.text);
    case RegistryValues::Type::Integer:
        return escaped(value.name) + QStringLiteral("=i:") + QString::number(value.number);
    case RegistryValues::Type::Damaged:
        break;
    }
    // Unnamed entries keep the default Damaged type, so they too are written back from rawLine.
    return value.rawLine;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

RegistryValues RegistryValues::parse(const QByteArray& bytes)
{
    RegistryValues values;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) // a CR of the text is always escaped: this one ends a line
            line.chop(1);
        // Empty lines are dropped, so blank lines do not survive a save.
        if (!line.isEmpty())
            values.values_ << parseLine(line);
    }
    return values;
}

QByteArray RegistryValues::bytes() const
{
    QString text;
    for (const Value& value : values_)
        text += lineOf(value) + QLatin1Char('\n');
    // Lines end with LF alone, and the UTF-8 text has no byte-order mark.
    return text.toUtf8();
}

const RegistryValues::Value* RegistryValues::find(const QString& name) const
{
    for (const Value& value : values_)
        if (value.named && sameName(value.name, name))
            return &value;
    return nullptr;
}

void RegistryValues::set(Value value)
{
    for (Value& existing : values_) {
        if (existing.named && sameName(existing.name, value.name)) {
            value.name = existing.name; // the spelling the store already has
            // The replacement carries no rawLine, and none is needed: lineOf writes a typed value
            // from its fields.
            existing = value;
            return;
        }
    }
    // A new name goes at the end of the file.
    values_ << value;
}

void RegistryValues::setString(const QString& name, const QString& text)
{
    Value value;
    value.name = name;
    value.type = Type::String;
    value.text = text;
    set(value);
}

void RegistryValues::setInteger(const QString& name, int number)
{
    Value value;
    value.name = name;
    value.type = Type::Integer;
    value.number = number;
    set(value);
}

bool RegistryValues::remove(const QString& name)
{
    const auto before = values_.size();
    // Every named entry that matches is removed, duplicates and damaged ones included.
    values_.removeIf([&](const Value& v) { return v.named && sameName(v.name, name); });
    return values_.size() != before;
}
