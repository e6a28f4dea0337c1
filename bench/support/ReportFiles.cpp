/*
 * Copies the named templates from the executable's folder, and writes a solid dark blue JPEG as
 * the logo.
 */
#include "support/ReportFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include "common/AppError.h"

void ReportFiles::InstallTemplates(const QString& programFolder, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!QFile::copy(QCoreApplication::applicationDirPath() + '/' + name, programFolder + name))
            throw AppError(QString("The template %1 is not beside the program.").arg(name));
}

void ReportFiles::WriteLogo(const QString& path)
{
    QImage logo(300, 150, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    // The logo is saved as JPEG whatever path's suffix is.
    if (!logo.save(path, "JPG"))
        throw AppError("Cannot write the logo.");
}
