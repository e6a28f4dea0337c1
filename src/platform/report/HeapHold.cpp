#include "platform/report/HeapHold.h"

#include <cstdlib> // defines __GLIBC__ under glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

int holds = 0;

#ifdef __GLIBC__
constexpr int kDefaultThreshold = 128 * 1024; // glibc's own start value for both
constexpr int kHeldTrim = 256 * 1024 * 1024;
constexpr int kHeldMmap = 32 * 1024 * 1024; // glibc's largest on 64-bit systems
#endif

} // namespace

HeapHold::HeapHold()
{
#ifdef __GLIBC__
    if (holds++ == 0) {
        mallopt(M_MMAP_THRESHOLD, kHeldMmap);
        mallopt(M_TRIM_THRESHOLD, kHeldTrim);
    }
#else
    ++holds;
#endif
}

HeapHold::~HeapHold()
{
#ifdef __GLIBC__
    if (--holds == 0) {
        mallopt(M_TRIM_THRESHOLD, kDefaultThreshold);
        mallopt(M_MMAP_THRESHOLD, kDefaultThreshold);
        malloc_trim(0);
    }
#else
    --holds;
#endif
}
