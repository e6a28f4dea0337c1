#pragma once

#include <QString>
#include <cstdio>

// Writes text and a line break to stream at once (flushed), so the lines of
// a long benchmark show as they are measured, also through a pipe.
void PrintLine(std::FILE* stream, const QString& text);
