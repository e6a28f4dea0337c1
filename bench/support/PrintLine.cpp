/*
 * Writes one line in the local 8-bit encoding and flushes it at once.
 */
#include "support/PrintLine.h"

void PrintLine(std::FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}
