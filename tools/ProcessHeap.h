// The heap of a short headless run that allocates and frees the same tens of megabytes over and
// over (chart images, page pictures, the document's layout, the compressed page streams).
#pragma once

#include "platform/memory/LargePages.h"

#include <climits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cindral::tools {

// By default the C library maps each large block on its own, unmaps it when it is freed and
// hands the heap's free top back to the system, so that the next image faults its pages in
// again (dear on a virtual machine, where every page the process touches first costs a trap).
// For the rest of the run large blocks come from the heap, freed memory stays with the process
// for the next block, and the heap grows in large steps, backed by large pages where the
// system offers them. The threads share that heap rather than each making one of its own. The
// few hundred kilobytes the heap holds when main starts end short of a large page's boundary:
// the rest of that first page is held back unused, so that the run's blocks come from large
// pages only. Call it first in main, before the work starts; the memory is the system's again
// when the process ends. Under the address sanitizer, which has an allocator of its own,
// nothing is changed.
inline void KeepHeapForTheRun() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    constexpr int kLargestHeapBlock = 32 << 20;  // the C library takes no larger threshold
    constexpr int kHeapStep = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_TOP_PAD, kHeapStep);
    mallopt(M_ARENA_MAX, 1);
    // A block larger than the heap's free top (and below the threshold) makes the heap grow by
    // it and the step at once; freed, it goes back to the heap's free top.
    GrowHeapInLargePages(kLargestHeapBlock / 2);
#endif
}

}  // namespace cindral::tools
