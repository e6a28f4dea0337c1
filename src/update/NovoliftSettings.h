#pragma once

#include <QString>

// Novolift's own settings, kept in an INI file of its own; it reads nothing
// of the main program's. On first start the file is written with the
// defaults, so the user finds the keys to fill in.
struct NovoliftSettings {
    static constexpr const char* Section = "Update";
    static constexpr const char* ServerAddressKey = "UpdateServerAddress";
    static constexpr const char* PublicKeyKey = "UpdatePublicKey";
    static constexpr const char* InstallFolderKey = "InstallFolder";
    // The maker's server; an address of the reserved example domain until
    // the installer sets the real one.
    static constexpr const char* DefaultServerAddress = "https://www.corvane.example/";

    // Scheme and host, ending in '/'.
    QString UpdateServerAddress = DefaultServerAddress;
    // Base64 of the 32-byte Ed25519 key that signs the downloads. No key is
    // built in: until one is set, every download fails its check.
    QString UpdatePublicKey;
    // The folder the maker's programs are installed in, side by side, each as
    // <folder>/<product>. Empty: Novolift's own program folder, since the
    // main programs start Novolift from theirs.
    QString InstallFolder;

    // InstallFolder, or programFolder when it is empty; ending in '/'.
    QString InstallFolderOr(const QString& programFolder) const;

    // Reads the file, writing it with the defaults first when it is missing
    // (its folder is made too). A file that cannot be read or written leaves
    // the defaults in place: without a key no download can go through anyway.
    static NovoliftSettings Load(const QString& iniPath);
    // Where the file lives: configFolder + "Corvane/Novolift.ini".
    static QString FileIn(const QString& configFolder);
};
