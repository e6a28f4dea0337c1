#pragma once

#include <QDateTime>

struct FixedPaths;

// A run killed in the middle of rewriting the settings file, a memo file,
// the registry store or a report template leaves that write's temporary file
// beside it; the file itself is whole, old or new; a report's page cache
// stays in the cache folder. The next start removes those left before it
// that no running copy of the program is still writing.
void RemoveLeftoverWrites(const FixedPaths& paths, const QDateTime& startedAt);
