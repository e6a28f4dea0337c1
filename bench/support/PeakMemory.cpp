#include "support/PeakMemory.h"

#include <QByteArray>
#include <QFile>
#include <malloc.h>
#include <sys/resource.h>

namespace {

// A "VmHWM:   123456 kB" line of /proc/self/status, in megabytes; negative
// when there is none.
double StatusMegabytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

} // namespace

double PeakResidentMegabytes()
{
    // The kernel's own count, which RestartPeakResident sets back.
    const double peak = StatusMegabytes("VmHWM");
    if (peak >= 0)
        return peak;
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return double(usage.ru_maxrss) / 1024.0; // Linux counts in kilobytes
}

double ResidentMegabytes()
{
    return qMax(0.0, StatusMegabytes("VmRSS"));
}

bool RestartPeakResident()
{
    // Memory the process freed but the allocator kept counts as resident
    // and would hide what the step takes in its place: it goes back first.
    malloc_trim(0);
    // Writing 5 sets the peak back to the resident size (Linux 4.0 on).
    QFile refs("/proc/self/clear_refs");
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}
