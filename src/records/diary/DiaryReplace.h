#pragma once

#include <QString>

#include "records/diary/DiaryView.h"

class Clipboard;
class Dataset;
class Dialogs;

// Find and replace through every row the Diary query holds, asking
// "REPLACE ?" at the first occurrence in each line that holds the text.
// The replacement is written into the note at the hit itself; the
// replacement text is also left on the clipboard.
class DiaryReplace {
public:
    static const QString Caption;       // "CASE SENSITIVE Search"
    static const QString FindPrompt;    // "Enter Text to find"
    static const QString ReplacePrompt; // "Enter REPLACMENT Text"
    static const QString Question;      // "REPLACE ?"
    static const QString NothingFound;  // when no row held the text
    // The end message after hits: how many replacements were made.
    static QString madeMessage(int replacements);

    // finda and replaca are the settings that keep the last texts.
    DiaryReplace(Dataset& diary, Dialogs& dialogs, Clipboard& clipboard, QString& finda, QString& replaca,
                 DiaryView view);

    void Run();

private:
    enum class Answer { Replaced, Left, Cancelled };

    // False when the user cancelled.
    bool examine(int& hits, int& replacements);
    Answer askAt(const NoteHit& hit);
    void finish(const QString& message);

    Dataset& diary_;
    Dialogs& dialogs_;
    Clipboard& clipboard_;
    QString& finda_;
    QString& replaca_;
    DiaryView view_;
};
