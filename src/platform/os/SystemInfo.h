#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Particulars of the machine for the about box and the maintenance commands.
// The files read are parameters so that tests can hand in their own.
class SystemInfo {
public:
    SystemInfo();
    SystemInfo(QString memInfoFile, QStringList osReleaseFiles);

    // Bytes of physical memory in all, and available for new work; 0 when unknown.
    quint64 totalPhysicalMemory() const;
    quint64 freePhysicalMemory() const;
    // The distribution's own name for itself, such as "Debian GNU/Linux 12
    // (bookworm)"; the kernel's name and release when it gives none.
    QString osVersionText() const;
    QString computerName() const;

private:
    quint64 memInfoBytes(const QByteArray& key) const;

    QString memInfoFile_;
    QStringList osReleaseFiles_;
};
