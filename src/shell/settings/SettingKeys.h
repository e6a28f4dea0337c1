#pragma once

#include <QString>
#include <functional>
#include <vector>

class ProgramFiles;
struct ProgramSettings;

// One value the settings stores keep: where it is kept, its key, where the
// run holds it in ProgramSettings, what it reads as when it is not there, and
// who writes it back.
struct SettingKey {
    enum class Store { Registry, Detail };
    // What a key missing from the settings file, or a registry value that
    // holds nothing, reads as.
    enum class Default {
        Text,   // the text given
        Today,  // today's date, in the user's date order
        Held,   // what the run holds already
        SameAs, // the value of another key, read before it
    };
    // Who writes the value back: the end of the run (the close for the
    // settings file; the registry keeps an order of its own), the
    // configuration window, the taxation breakdown.
    enum Writer { NoWriter = 0, AtEnd = 1, ByConfiguration = 2, ByTaxation = 4 };

    Store store;
    QString key;
    // The member that holds the value; none for a business-use percentage,
    // which TaxationPercentages holds under its key.
    QString ProgramSettings::*member;
    Default missing = Default::Text;
    QString text;
    // The registry: what a value stored with another type than text reads as.
    QString onError;
    int writers = NoWriter;
    QString ProgramSettings::*sameAs = nullptr;
    // What a value read from the store becomes; none keeps it as stored.
    std::function<QString(const QString&)> asRead = {};

    // The value as read from the store.
    QString read(const QString& stored) const { return asRead ? asRead(stored) : stored; }
    // Where the run holds the value.
    QString& in(ProgramSettings& settings) const;
    // The value the run holds; a percentage it holds none of is its default.
    QString of(const ProgramSettings& settings) const;
};

// Every value of the two settings stores, each described once.
class SettingKeys {
public:
    // The keys of one store: the registry's in the order they are read; the
    // settings file's "Detail" keys in the order the close writes them, then
    // those only the configuration window writes, in its order, then the
    // business-use percentages in the taxation breakdown's order. The paths
    // into the program folder that the owner fills (the Mate document, the
    // client pictures) default to the owner's folder of `files`; a stored one
    // that points into the installed folder, where nothing can be put, reads
    // as that default.
    static std::vector<SettingKey> Of(SettingKey::Store store, const ProgramFiles& files);

    // What the value reads as when it is missing; today is today's date text.
    static QString DefaultOf(const SettingKey& key, const ProgramSettings& settings, const QString& today);
};
