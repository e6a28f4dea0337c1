#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/os/ProgramFiles.h"
#include "shell/settings/SettingKeys.h"

struct ProgramSettings;
class Dialogs;

// The registry half of the settings store: the values under SettingsKey, read
// once while the main window is created and written once when it is
// destroyed. It remembers how each value was read, so that the write never
// puts a placeholder over a stored value it could not read.
class RegistrySettings {
public:
    static const QString SettingsKey; // "\Software\Corvane\Quillora"

    // The values FormDestroy writes, in its order (SettingKeys describes them).
    static const QStringList& WriteOrder();

    RegistrySettings(Dialogs& dialogs, QString configFolder, ProgramFiles files);

    // Reads every value. A value stored with another type than text takes its
    // error default; after the walk one "Exception 01: Registry Read Error."
    // tells of all such values.
    void Read(ProgramSettings& settings);
    bool ReadFailed(const QString& name) const { return status_.value(name) == Status::Failed; }

    // Writes the values of WriteOrder. A value that was never read is left as
    // stored; so is one that could not be read, unless the run changed it
    // (EntryStr never: a password that could not be read is not replaced).
    // A write error shows "Registry Exception 02: Information Saving Failed."
    // and leaves the values after it unwritten.
    void Write(const ProgramSettings& settings);

private:
    enum class Status { NotRead, Read, Failed };
    bool mayWrite(const SettingKey& key, const ProgramSettings& settings) const;

    Dialogs& dialogs_;
    QString configFolder_;
    ProgramFiles files_;
    QHash<QString, Status> status_;
};
