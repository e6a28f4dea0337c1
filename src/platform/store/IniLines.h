#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The lines of a profile file, read and changed the way the desktop's
// profile functions do: sections "[Name]" and "key=value" lines, names
// compared without letter case, blanks around names and values ignored, the
// first of two equal keys the one that counts. Comments (";"), blank lines and
// lines that are neither stay as they are.
class IniLines {
public:
    static IniLines parse(const QString& text);
    // The lines joined with CR LF, each line ended.
    QString text() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    bool hasSection(const QString& section) const;

    // Replaces the key's value, keeping the key as the file spells it; a new
    // key goes after the section's last line, a new section at the end.
    void setValue(const QString& section, const QString& key, const QString& value);
    void removeSection(const QString& section);
    void removeKey(const QString& section, const QString& key);

private:
    struct Range {
        int header = -1; // -1: no such section
        int end = 0;     // one past the section's last line
    };
    Range find(const QString& section) const;
    int findKey(const Range& range, const QString& key) const;

    QStringList lines_;
};
