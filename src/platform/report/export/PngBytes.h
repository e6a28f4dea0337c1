#pragma once

#include <QByteArray>

class QImage;

// The image encoded as a PNG file, the form the exports embed pictures in.
QByteArray PngBytes(const QImage& image);
