/*
 * Each call appends its arguments to the public lists, then returns the flag the test has set.
 */
#include "support/RecordingShell.h"

bool RecordingShell::openDocument(const QString& pathOrUrl)
{
    opened << pathOrUrl;
    return openSucceeds;
}

bool RecordingShell::startProgram(const QString& absolutePath, const QStringList& arguments)
{
    started.append({absolutePath, arguments});
    return startSucceeds;
}
