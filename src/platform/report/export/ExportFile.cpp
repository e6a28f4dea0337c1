#include "platform/report/export/ExportFile.h"

#include "platform/report/ReportError.h"

ExportFile::ExportFile(const QString& path) : path_(path), file_(path)
{
    if (!file_.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("Cannot create file \"%1\": %2").arg(path, file_.errorString()));
}

void ExportFile::write(const QByteArray& bytes)
{
    if (file_.write(bytes) != bytes.size())
        throw ReportError(QStringLiteral("Cannot write file \"%1\": %2").arg(path_, file_.errorString()));
}

void ExportFile::commit()
{
    if (!file_.commit())
        throw ReportError(QStringLiteral("Cannot write file \"%1\": %2").arg(path_, file_.errorString()));
}
