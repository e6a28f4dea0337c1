#include "platform/report/template/PictureObject.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "platform/report/ReportError.h"

namespace {

// Templates and settings name pictures as on a system that ignores letter
// case: the help tells the owner to put "Logo.JPG" in the program folder
// while the program ships "Logo.Jpg", and on a case-sensitive file system
// both may sit there side by side. Any letter case counts, and the newest
// file is the one put there last.
QString FileInAnyCase(const QString& path)
{
    const QFileInfo wanted(path);
    const QFileInfoList candidates = wanted.dir().entryInfoList(QDir::Files, QDir::Time);
    for (const QFileInfo& candidate : candidates)
        if (candidate.fileName().compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return candidate.filePath();
    return path;
}

} // namespace

std::unique_ptr<ReportObject> PictureObject::clone() const
{
    return std::make_unique<PictureObject>(*this);
}

void PictureObject::loadFromFile(const QString& path)
{
    const QString file = FileInAnyCase(path);
    if (!QFileInfo(file).isFile())
        throw ReportError(QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(path));
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull())
        throw ReportError(
            QStringLiteral("Cannot read picture file \"%1\": %2.").arg(path, reader.errorString()));
    image_ = std::move(image);
    fileLink_.clear();
}

void PictureObject::setFileLink(const QString& path)
{
    fileLink_ = path;
    image_ = QImage();
}

void PictureObject::clear()
{
    image_ = QImage();
    fileLink_.clear();
}

QImage PictureObject::imageForPrint() const
{
    if (!image_.isNull() || fileLink_.isEmpty())
        return image_;
    return QImageReader(FileInAnyCase(fileLink_)).read();
}
