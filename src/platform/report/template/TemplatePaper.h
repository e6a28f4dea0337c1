#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

// The paper names a page may give, with their sizes (mm, portrait).
namespace TemplatePaper {
// Names compare without case; false for a name that is none of them.
bool sizeOf(const QString& name, QSizeF& size);
QStringList names();
} // namespace TemplatePaper
