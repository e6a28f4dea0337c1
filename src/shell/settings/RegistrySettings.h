#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/os/ProgramFiles.h"
#include "shell/settings/SettingKeys.h"

struct ProgramSettings;
class Dialogs;

// The registry half of the settings store: the values under SettingsKey, read
// once while the main window is created and written when it is destroyed, and
// in part by the configuration window when it closes, both through Save. It
// remembers how each value was read, so that the destruction never puts a
// placeholder over a stored value it could not read.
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
    // The one write of the registry: the values `writer` owns, each as the
    // settings hold it, in the order it writes them (WriteOrder at the end of
    // the run, the table's for a window); `keep` leaves a value as stored. A
    // key that cannot be opened, or a value that cannot be written, throws
    // RegistryError, and the values after it are not written.
    void Save(const ProgramSettings& settings, SettingKey::Writer writer,
              const std::function<bool(const SettingKey&)>& keep = {}) const;

private:
    enum class Status { NotRead, Read, Failed };
    bool mayWrite(const SettingKey& key, const ProgramSettings& settings) const;

    Dialogs& dialogs_;
    QString configFolder_;
    ProgramFiles files_;
    QHash<QString, Status> status_;
};
