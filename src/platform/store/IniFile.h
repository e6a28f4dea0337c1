#pragma once

#include <QString>

#include <optional>

#include "common/AppError.h"
#include "platform/store/IniLines.h"

// A settings file that cannot be read or written.
class IniFileError : public AppError {
public:
    using AppError::AppError;
};

// A profile ("INI") file, read and written key by key as the desktop's
// profile functions do (see IniLines for the rules of names and lines).
// An object reads and parses the file once, at its first call, and answers
// every later read from those lines (a start reads some 90 keys); a file that
// cannot be read fails every call of that object alike. Every write reaches
// the file at once and atomically, so a failed write leaves the old file
// whole. An object serves one batch of reads or writes: a change another
// program makes meanwhile is seen by the next object. A missing file reads as
// empty and is created by the first write; its folder must exist.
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

    // How many times IniFile objects of this process have read a file: the
    // seam that lets a test see one read per opening.
    static int FileReads();

private:
    // The file's lines, read at the first call.
    const IniLines& lines() const;
    IniLines read() const;
    void save(IniLines lines);

    QString path_;
    mutable std::optional<IniLines> lines_;
    mutable std::optional<IniFileError> readError_;
};
