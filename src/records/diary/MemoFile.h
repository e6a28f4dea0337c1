#pragma once

#include <QString>

#include "common/AppError.h"

// A memo file that exists but cannot be read, or cannot be written.
class MemoFileError : public AppError {
public:
    using AppError::AppError;
};

// The to-do and important memos' files: the memo's whole text, character for
// character, with no line break added. Windows-1252 as a Windows install left
// them; a text with a character that code page lacks is written as UTF-8
// behind a byte-order mark instead of losing the character, and read back
// the same way. Writes replace the file atomically.
class MemoFile {
public:
    // A missing file reads as the empty text.
    static QString Load(const QString& path);
    static void Save(const QString& path, const QString& text);
};
