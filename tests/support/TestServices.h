#pragma once

#include <QTemporaryDir>

#include "common/Services.h"
#include "support/FixedConnection.h"
#include "support/MemoryClipboard.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

// The Services of a test: scripted dialogs, a clock standing at 14/12/2026
// 09:05:31, a recording shell, a clipboard in memory, a connected network,
// and the program, data and config folders made fresh in a temporary folder
// that goes when the object does.
class TestServices : public Services {
public:
    TestServices();

    // The doubles as built (a test that swaps one in Services keeps its own pointer).
    ScriptedDialogs& scripted() const { return static_cast<ScriptedDialogs&>(*dialogs); }
    FixedClock& fixedClock() const { return static_cast<FixedClock&>(*clock); }
    RecordingShell& recordingShell() const { return static_cast<RecordingShell&>(*shell); }
    MemoryClipboard& memoryClipboard() const { return static_cast<MemoryClipboard&>(*clipboard); }
    FixedConnection& fixedConnection() const { return static_cast<FixedConnection&>(*connection); }

    // The temporary folder that holds all the others, ending with '/'.
    QString rootFolder() const { return root_.path() + '/'; }

    // Installed for every user: the program folder is not the owner's, who
    // has a folder of their own, the parent of the data folder (moved into
    // it). Call before the run's state is made from the paths; returns the
    // owner's folder.
    QString separateOwnersFolder();

    static QDateTime DefaultNow();

private:
    QTemporaryDir root_;
};
