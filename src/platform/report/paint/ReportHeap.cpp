#include "platform/report/paint/ReportHeap.h"

#include <cstdlib> // defines __GLIBC__ under glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

int holds = 0;

} // namespace

void KeepFreedMemoryForPageWriting()
{
#ifdef __GLIBC__
    constexpr int kMmapThreshold = 32 * 1024 * 1024;   // glibc's largest on 64-bit systems
    constexpr int kTrimThreshold = 2 * kMmapThreshold; // as glibc keeps it when it adjusts
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
}

TrimHeapAfterWriting::TrimHeapAfterWriting()
{
    ++holds;
}

TrimHeapAfterWriting::~TrimHeapAfterWriting()
{
#ifdef __GLIBC__
    if (--holds == 0)
        malloc_trim(0);
#else
    --holds;
#endif
}
