#pragma once

#include <QString>
#include <QStringList>

// The products this program can update, in the order the list shows them.
// Each name is also the product's folder and its executable's base name.
const QStringList& ProductList();

// The values the window works from. Choosing a product rebuilds the file
// name, the installed path and the download address from it.
struct UpdateValues {
    // serverAddress: scheme and host, ending in '/'; installFolder: where the
    // products' executables lie side by side, ending in '/'.
    UpdateValues(QString serverAddress, QString installFolder);

    void SelectProduct(const QString& product);

    QString UpdateServerAddress;
    QString InstallFolder;
    QString SelectedProduct;
    QString ExeFileName; // as the window's texts name it
    QString InstallPath; // InstallFolder + product
    QString DownloadUrl;
    QString UpgradesPageUrl;
    // Empty until the connection has been checked, then "Connected" or "Not Connected".
    QString ConnectionStatus;
};
