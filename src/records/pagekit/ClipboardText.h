#pragma once

#include <QString>

class Clipboard;
class QPlainTextEdit;

// The memo texts the program puts on the clipboard, with CR LF line breaks
// (LineBreaks).
class ClipboardText {
public:
    // The memo's selection with CR LF breaks; empty when nothing is selected.
    static QString Selection(const QPlainTextEdit& memo);
    // The selection onto the clipboard; with nothing selected the clipboard
    // keeps what it holds.
    static void CopySelection(const QPlainTextEdit& memo, Clipboard& clipboard);
    // Selects the memo's whole text (the user sees it selected) and copies it.
    static void CopyAll(QPlainTextEdit& memo, Clipboard& clipboard);
    // Selects the memo's whole text and returns it with CR LF breaks.
    static QString SelectAll(QPlainTextEdit& memo);
};
