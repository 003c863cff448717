#include "viewer/core/LargeDocuments.h"

// Any C library header tells whether the library is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void PrepareForLargeDocuments() {
#if defined(__GLIBC__)
    // Large blocks from the heap instead of fresh mappings, and up to 256 MB of freed heap kept.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}
