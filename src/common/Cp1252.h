#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of the text files a Windows install leaves
// behind (settings file, memos, log, CSV export). Its five unassigned bytes
// read as the control characters of the same number, so any file survives a
// read and a rewrite byte for byte.
class Cp1252 {
public:
    static QString decode(const QByteArray& bytes);
    // A character the code page lacks becomes '?'.
    static QByteArray encode(const QString& text);
    static bool canEncode(const QString& text);
};
