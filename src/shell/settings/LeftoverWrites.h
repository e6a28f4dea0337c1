#pragma once

#include <QDateTime>

struct FixedPaths;

// A run killed in the middle of rewriting the settings file, a memo file or
// the registry store leaves that write's temporary file beside it; the file
// itself is whole, old or new; a report's page cache stays in the cache
// folder. The next start removes those left before it.
void RemoveLeftoverWrites(const FixedPaths& paths, const QDateTime& startedAt);
