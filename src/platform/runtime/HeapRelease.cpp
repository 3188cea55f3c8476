#include "runtime/HeapRelease.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavro {

HeapRelease::HeapRelease() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the allocator raising it, and the trim threshold with it.
    mallopt(M_MMAP_THRESHOLD, int(kMapBytes));
#endif
}

bool HeapRelease::releaseNow() {
#if defined(__GLIBC__)
    malloc_trim(0);
    return true;
#else
    return false;
#endif
}

}  // namespace tavro
