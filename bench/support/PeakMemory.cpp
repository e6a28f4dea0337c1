#include "support/PeakMemory.h"

#include <sys/resource.h>

double PeakResidentMegabytes()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return double(usage.ru_maxrss) / 1024.0; // Linux counts in kilobytes
}
