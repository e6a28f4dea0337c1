#pragma once

#include <QString>

#include "common/AppError.h"

class IniLines;

// A settings file that cannot be read or written.
class IniFileError : public AppError {
public:
    using AppError::AppError;
};

// A profile ("INI") file, read and written key by key as the desktop's
// profile functions do (see IniLines for the rules of names and lines).
// Every call reads the file afresh; every write reaches the file at once
// and atomically, so a failed write leaves the old file whole. A missing file
// reads as empty and is created by the first write; its folder must exist.
//
// The file is Windows-1252, or UTF-8 when it starts with a byte-order mark.
// It is written in Windows-1252 when every character fits, else in UTF-8 with
// a byte-order mark, with CR LF line breaks.
class IniFile {
public:
    explicit IniFile(QString path);
    const QString& fileName() const { return path_; }

    // A missing key gives the default; a key present with no value gives "".
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // A missing key, or a value that is no whole number, gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    // Line breaks and NUL characters in the value become blanks, so a value
    // always stays one value.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

private:
    IniLines load() const;
    void save(const IniLines& lines);

    QString path_;
};
