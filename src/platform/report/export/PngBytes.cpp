/*
 * Encodes the image as PNG into an in-memory buffer and returns those bytes.
 */
#include "platform/report/export/PngBytes.h"

#include <QBuffer>
#include <QImage>

QByteArray PngBytes(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
