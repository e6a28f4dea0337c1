/*
 * Turns profile text into a list of lines, and every lookup or change scans that list afresh. find
 * marks a section from its header to the next header, findKey searches that range for a key line,
 * and value, setValue, removeKey and removeSection build on these two. The list is the only state,
 * and an edit touches just the lines it concerns.
 */
#include "platform/store/IniLines.h"

namespace {

// A header is any line whose trimmed text starts with "["; the name runs to the first "]", or to
// the end when there is none, and is trimmed, so "  [ Main ] x" gives "Main".
std::optional<QString> sectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const int close = trimmed.indexOf(QLatin1Char(']'));
    return (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
}

// The key of a "key=value" line (not a comment); nullopt for any other line.
std::optional<QString> keyName(const QString& line)
{
    // A ";" line is a comment even when it holds "=".
    if (line.trimmed().startsWith(QLatin1Char(';')))
        return std::nullopt;
    const int equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    // The key ends at the first "=", so "a = b=c" has the key "a"; "=x" has the empty key.
    return line.left(equals).trimmed();
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniLines IniLines::parse(const QString& text)
{
    IniLines ini;
    ini.lines_ = text.split(QLatin1Char('\n'));
    // split always returns at least one string, so last() is safe; empty text leaves no lines at
    // all.
    if (ini.lines_.last().isEmpty()) // the break that ends the last line
        ini.lines_.removeLast();
    // Dropping a trailing CR lets files with either CR LF or LF breaks parse alike.
    for (QString& line : ini.lines_)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return ini;
}

QString IniLines::text() const
{
    QString out;
    for (const QString& line : lines_)
        out += line + QStringLiteral("\r\n");
    return out;
}

IniLines::Range IniLines::find(const QString& section) const
{
    Range range;
    for (int i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i]);
        if (!name)
            continue;
        // Once the section is found, the next header of any name ends it, even one of the same
        // name, so a repeated section later in the file is never searched.
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (sameName(*name, section))
            range.header = i;
    }
    range.end = int(lines_.size());
    return range;
}

int IniLines::findKey(const Range& range, const QString& key) const
{
    if (range.header < 0)
        return -1;
    // Lines above the first header belong to no section and are never found.
    for (int i = range.header + 1; i < range.end; ++i) {
        const auto name = keyName(lines_[i]);
        if (name && sameName(*name, key))
            return i;
    }
    return -1;
}

std::optional<QString> IniLines::value(const QString& section, const QString& key) const
{
    const int line = findKey(find(section), key);
    if (line < 0)
        return std::nullopt;
    const QString& text = lines_[line];
    // The value is everything after the first "=", trimmed, so "k = a=b" gives "a=b".
    return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
}

bool IniLines::hasSection(const QString& section) const
{
    return find(section).header >= 0;
}

void IniLines::setValue(const QString& section, const QString& key, const QString& value)
{
    const Range range = find(section);
    if (range.header < 0) {
        // A new section is appended with no blank line before it.
        lines_ << QLatin1Char('[') + section + QLatin1Char(']') << key + QLatin1Char('=') + value;
        return;
    }
    const int line = findKey(range, key);
    if (line >= 0) {
        // The line is rebuilt from the trimmed key, so blanks around "=" are dropped.
        lines_[line] = *keyName(lines_[line]) + QLatin1Char('=') + value;
        return;
    }
    // Example: "[S]", "a=1", "", "[T]" gives end 3; after steps back from 2 to 1, and "b=2" goes
    // in at 2, before the blank. A section holding only its header gets the key right after it.
    int after = range.end - 1; // keep the blank lines that part this section from the next
    while (after > range.header && lines_[after].trimmed().isEmpty())
        --after;
    lines_.insert(after + 1, key + QLatin1Char('=') + value);
}

void IniLines::removeSection(const QString& section)
{
    const Range range = find(section);
    // Comments and blank lines up to the next header go with the section.
    if (range.header >= 0)
        lines_.remove(range.header, range.end - range.header);
}

void IniLines::removeKey(const QString& section, const QString& key)
{
    const int line = findKey(find(section), key);
    // Only the first matching key goes; a later duplicate then becomes the one that counts.
    if (line >= 0)
        lines_.removeAt(line);
}
