#pragma once

#include <QString>

class Dialogs;

// The two questions reports ask; each gives "Yes" for Yes and "No" for any
// other answer, the texts OmitNotes and PrintAllowStr keep.
class ReportQuestions {
public:
    static const QString OmitNotesText;        // "Omit Note Printing ?"
    static const QString PrintBackgroundsText; // "Print Report Detail Backgrounds ?"

    static QString OmitNotes(Dialogs& dialogs);
    static QString PrintBackgrounds(Dialogs& dialogs);
};
