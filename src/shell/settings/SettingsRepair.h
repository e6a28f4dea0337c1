#pragma once

#include <QString>
#include <QStringList>

class Dialogs;
struct ProgramSettings;

// The program writes only colour, font size and font style texts that
// convert; a hand-edited store may hold others. Such a text is replaced by
// its default at start, so no window ever starts on a broken scheme or font,
// and one message names every setting that was replaced.
class SettingsRepair {
public:
    static bool ColourReadable(const QString& text);
    // A whole number of points, at least 1.
    static bool SizeReadable(const QString& text);
    // A whole number; only its four style bits are used.
    static bool StyleReadable(const QString& text);

    // The colour scheme and the two registry fonts: each unreadable text
    // takes its default. Returns the names replaced, in the store's order.
    static QStringList RepairRegistryTexts(ProgramSettings& settings);

    static QString MessageText(const QStringList& names);
    // Shows MessageText once, unless nothing was replaced.
    static void Report(Dialogs& dialogs, const QStringList& names);
};
