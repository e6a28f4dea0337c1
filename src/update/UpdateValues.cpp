/*
 * Holds the fixed product list and derives each product's file name, installed path and download
 * address from the two roots given at construction.
 */
#include "update/UpdateValues.h"

const QStringList& ProductList()
{
    static const QStringList products = {"Rootsmith", "Slumbra", "Quillora",   "Clockwren", "Glancet",
                                         "Cattora",   "Sizenta", "Stridemark", "Filtrane"};
    return products;
}

UpdateValues::UpdateValues(QString serverAddress, QString installFolder)
    : UpdateServerAddress(std::move(serverAddress)), InstallFolder(std::move(installFolder)),
      UpgradesPageUrl(UpdateServerAddress + "upgrades.htm")
{
}

void UpdateValues::SelectProduct(const QString& product)
{
    SelectedProduct = product;
    ExeFileName = product + ".exe";
    // InstallPath joins the folder with the bare product name; no .exe is added here.
    InstallPath = InstallFolder + product;
    DownloadUrl = UpdateServerAddress + "FTP/" + product + ".exe";
}
