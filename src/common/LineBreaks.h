#pragma once

#include <QString>

// The texts the program hands on (the clipboard, its files) break lines with
// CR LF, as the notes are stored, so a text joined from several has one kind
// of break throughout.
class LineBreaks {
public:
    // Every line break (LF, CR or CR LF) becomes CR LF.
    static QString WithCrLf(const QString& text);
};
