#include "platform/HeapPolicy.h"

#include <cstddef>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void HeapPolicy::shareOneHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
    // Left to itself the heap raises this bar to the largest block freed, and keeps every picture
    // painted after that as heap that only a trim gives back: start-up's peak would hold them all.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

void HeapPolicy::releaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
