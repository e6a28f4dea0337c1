#pragma once

#include <QString>

#include "common/AppError.h"

class RegistryValues;

// A registry value that cannot be read (another data type, a damaged store
// line, a store file that cannot be read) or written.
class RegistryError : public AppError {
public:
    using AppError::AppError;
};

// The current user's registry: keys of typed values (strings and integers).
// A key path such as "Software\Corvane\Quillora" maps to a file below the
// config folder: the components after "Software" become folders and the last
// one the file, "<config>/Corvane/Quillora.reg". Key names and value names
// compare without letter case. Every call reads the file afresh; every write
// replaces it atomically, mode 0600, in folders created 0700 (see
// RegistryValues for the file's text).
class RegistryKey {
public:
    explicit RegistryKey(QString configFolder);

    // Opens the key, creating it (folders and an empty file) when canCreate.
    // False when the key is missing and may not be created, cannot be
    // created, or the path names no key.
    bool OpenKey(const QString& keyPath, bool canCreate);
    void CloseKey();
    // The open key's store file; empty while no key is open.
    const QString& storeFile() const { return file_; }

    // A missing value reads as empty text; a value of another type raises.
    QString ReadString(const QString& name) const;
    // A missing value or one of another type raises.
    int ReadInteger(const QString& name) const;
    bool ValueExists(const QString& name) const;

    void WriteString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, int value);
    // False when there was no such value.
    bool DeleteValue(const QString& name);

private:
    RegistryValues load() const;
    void save(const RegistryValues& values);

    QString root_;
    QString file_;
};
