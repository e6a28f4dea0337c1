#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/Shell.h"

struct StartedProgram {
    QString path;
    QStringList arguments;
    bool operator==(const StartedProgram&) const = default;
};

// Records what the program hands to the desktop; opens and starts nothing.
class RecordingShell : public Shell {
public:
    bool openDocument(const QString& pathOrUrl) override;
    bool startProgram(const QString& absolutePath, const QStringList& arguments) override;

    QStringList opened;
    QList<StartedProgram> started;
    // What the calls answer, so a test can play a desktop that fails.
    bool openSucceeds = true;
    bool startSucceeds = true;
};
