/*
 * Loads, links and clears a picture object's image and decides which image prints. The loaded
 * image and the file link replace each other, so at most one of them is set at a time.
 */
#include "platform/report/template/PictureObject.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/os/FileInAnyCase.h"
#include "platform/report/ReportError.h"

std::unique_ptr<ReportObject> PictureObject::clone() const
{
    return std::make_unique<PictureObject>(*this);
}

void PictureObject::loadFromFile(const QString& path)
{
    // The existence check comes first so that a missing file gets its own message, apart from one
    // that exists but is not a picture.
    const QString file = FileInAnyCase(path);
    if (!QFileInfo(file).isFile())
        throw ReportError(QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(path));
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull())
        throw ReportError(
            QStringLiteral("Cannot read picture file \"%1\": %2.").arg(path, reader.errorString()));
    // The image is replaced only after a successful read, so a failure leaves the object as it
    // was.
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
    // With neither an image nor a link, this returns the null image. A linked file that fails to
    // read also gives a null image, not an error.
    if (!image_.isNull() || fileLink_.isEmpty())
        return image_;
    return QImageReader(FileInAnyCase(fileLink_)).read();
}
