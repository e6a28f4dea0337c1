/*
 * Loads the update settings from their own INI file, writing the file with the defaults when it is
 * missing, and resolves the install folder with a fallback.
 */
#include "update/NovoliftSettings.h"

#include <QFileInfo>

#include "platform/os/UserFolders.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/IniFile.h"

// configFolder must end in a separator, because the relative part is appended without one.
QString NovoliftSettings::FileIn(const QString& configFolder)
{
    return configFolder + "Corvane/Novolift.ini";
}

NovoliftSettings NovoliftSettings::Load(const QString& iniPath)
{
    NovoliftSettings settings;
    // A write of an earlier run killed before its end left its temporary file.
    AtomicFile::removeLeftovers(iniPath, QDateTime::currentDateTime());
    IniFile ini(iniPath);
    try {
        // Only a missing file is written; an existing file that lacks some keys is read with the
        // defaults as fallbacks and is left unchanged.
        if (!QFileInfo::exists(iniPath)) {
            // The folder is made first, so the writes below have somewhere to create the file.
            MakePrivateFolder(QFileInfo(iniPath).absolutePath());
            ini.WriteString(Section, ServerAddressKey, settings.UpdateServerAddress);
            ini.WriteString(Section, PublicKeyKey, settings.UpdatePublicKey);
            ini.WriteString(Section, InstallFolderKey, settings.InstallFolder);
        }
        // The values are read back even right after writing them, with the defaults as fallbacks,
        // so a key that is absent keeps its default.
        settings.UpdateServerAddress =
            ini.ReadString(Section, ServerAddressKey, settings.UpdateServerAddress);
        settings.UpdatePublicKey = ini.ReadString(Section, PublicKeyKey, settings.UpdatePublicKey);
        // Only the folder is trimmed here; SignatureVerifier trims the key itself, and the server
        // address is taken as read.
        settings.InstallFolder = ini.ReadString(Section, InstallFolderKey, settings.InstallFolder).trimmed();
    } catch (const IniFileError& e) {
        qWarning("Novolift: %s", qPrintable(e.message()));
    }
    return settings;
}

QString NovoliftSettings::InstallFolderOr(const QString& programFolder) const
{
    // For example, an empty setting with programFolder "C:/App" gives "C:/App/", while "D:/Progs/"
    // is returned as it is.
    QString folder = InstallFolder.isEmpty() ? programFolder : InstallFolder;
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}
