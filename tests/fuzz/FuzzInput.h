#pragma once

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

// What the targets that read a file share: an offscreen application (fonts,
// text measuring and pictures need one) and a private folder, both kept to
// the end of the process, and each input written there as the file to read.
inline QTemporaryDir& FuzzFolder()
{
    static QTemporaryDir* folder = new QTemporaryDir;
    return *folder;
}

inline void StartFuzzApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    FuzzFolder();
}

// The input as the file `name` in the folder; its path.
inline QString WriteFuzzInput(const QString& name, const std::uint8_t* data, std::size_t size)
{
    const QString path = FuzzFolder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}
