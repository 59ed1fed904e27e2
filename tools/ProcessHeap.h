// The heap of a short headless run that allocates and frees the same tens of megabytes over and
// over (chart images, page pictures, the document's layout, the compressed page streams).
#pragma once

#include "import/LargePages.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace cindral::tools {

// By default the C library maps each large block on its own, unmaps it when it is freed and
// hands the heap's free top back to the system, so that the next image faults its pages in
// again (dear on a virtual machine). For the rest of the run large blocks come from the heap,
// freed memory stays with the process for the next block, and the heap grows in large steps,
// the first of them backed by large pages where the system offers them. Call it first in main,
// before the work starts; the memory is the system's again when the process ends. Under the
// address sanitizer, which has an allocator of its own, nothing is changed.
inline void KeepHeapForTheRun() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    constexpr int kLargestHeapBlock = 32 << 20;  // the C library takes no larger threshold
    constexpr int kHeapStep = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_TOP_PAD, kHeapStep);
    // A block larger than the heap's free top (and below the threshold) makes the heap grow by
    // it and the step at once; freed, it stays in the heap for the first large images.
    auto* const before = static_cast<char*>(sbrk(0));
    void* const step = std::malloc(kLargestHeapBlock / 2);
    if (step != nullptr) *static_cast<volatile char*>(step) = 0;  // kept by the compiler
    auto* const after = static_cast<char*>(sbrk(0));
    std::free(step);
    if (before != reinterpret_cast<char*>(-1) && after > before) {
        AskForLargePages(before, static_cast<std::size_t>(after - before));
    }
#endif
}

}  // namespace cindral::tools
