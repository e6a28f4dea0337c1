#include "update/UpdateValues.h"

const QStringList& ProductList()
{
    static const QStringList products = {"Rootsmith", "Slumbra", "Quillora",   "Clockwren", "Glancet",
                                         "Cattora",   "Sizenta", "Stridemark", "Filtrane"};
    return products;
}

UpdateValues::UpdateValues(QString serverAddress, QString programsFolder)
    : UpdateServerAddress(std::move(serverAddress)), ProgramsFolder(std::move(programsFolder)),
      UpgradesPageUrl(UpdateServerAddress + "upgrades.htm")
{
}

void UpdateValues::SelectProduct(const QString& product)
{
    SelectedProduct = product;
    ExeFileName = product + ".exe";
    InstallPath = ProgramsFolder + product + "/" + product + ".exe";
    DownloadUrl = UpdateServerAddress + "FTP/" + product + ".exe";
}
