#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The running kernel's name and the first two numbers of its release.
struct KernelVersion {
    QString name;
    int major = 0;
    int minor = 0;
};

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
    KernelVersion kernelVersion() const;
    // "6.1.0-28-amd64" gives 6 and 1; numbers that are not there read 0.
    static KernelVersion ParseKernelRelease(const QString& name, const QString& release);

private:
    quint64 memInfoBytes(const QByteArray& key) const;

    QString memInfoFile_;
    QStringList osReleaseFiles_;
};
