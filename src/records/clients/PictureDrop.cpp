/*
 * Turns the URL list of a drop into one decoded image or one of two fixed messages. A list of two
 * or more URLs is refused before any file is opened.
 */
#include "records/clients/PictureDrop.h"

#include <QImageReader>

const QString PictureDrop::OneFileOnly = QStringLiteral("You can drop only one image file at a time!");
const QString PictureDrop::NotAPicture = QStringLiteral("Unsupported image file, or not an image!");

PictureDrop::Result PictureDrop::Read(const QList<QUrl>& files)
{
    if (files.size() > 1)
        return {{}, OneFileOnly};
    // An empty list or a URL that is not a local file gets the picture message, not the one-file
    // message.
    if (files.isEmpty() || !files.front().isLocalFile())
        return {{}, NotAPicture};
    // The readers choose the format by the name's extension and the content.
    QImageReader reader(files.front().toLocalFile());
    QImage picture = reader.read();
    if (picture.isNull())
        return {{}, NotAPicture};
    return {picture, {}};
}
