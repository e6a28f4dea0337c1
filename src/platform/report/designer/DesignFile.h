#pragma once

#include <QString>

class DesignDocument;

// Saving a design: the loader reads what would be written first, so nothing
// saved is a file it refuses; then the file is replaced in one step (a
// temporary file beside it, renamed over it), so a failed save leaves the
// old file whole.
namespace DesignFile {
// Returns why it could not be saved (empty on success). On success the
// document saves to that path from now on and counts as unchanged.
QString save(DesignDocument& document, const QString& path);
} // namespace DesignFile
