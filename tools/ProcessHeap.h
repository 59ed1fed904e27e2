// The heap of a short headless run that allocates and frees the same tens of megabytes over and
// over (chart images, page pictures, the document's layout, the compressed page streams).
#pragma once

#include "model/LargePages.h"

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
    constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_TOP_PAD, kHeapStep);
    mallopt(M_ARENA_MAX, 1);
    // A block larger than the heap's free top (and below the threshold) makes the heap grow by
    // it and the step at once; freed, it goes back to the heap's free top.
    auto* const before = static_cast<char*>(sbrk(0));
    void* const step = std::malloc(kLargestHeapBlock / 2);
    if (step != nullptr) *static_cast<volatile char*>(step) = 0;  // kept by the compiler
    auto* const after = static_cast<char*>(sbrk(0));
    std::free(step);
    if (before == reinterpret_cast<char*>(-1) || after <= before) return;
    // A block larger than any freed so far comes from the start of the free top.
    constexpr std::size_t kProbe = 256 << 10;
    void* const probe = std::malloc(kProbe);
    const auto from = reinterpret_cast<std::uintptr_t>(probe);
    const std::uintptr_t boundary = (from + kLargePage - 1) & ~(kLargePage - 1);
    std::free(probe);
    constexpr std::uintptr_t kBlockHeader = 64;
    if (boundary - from > kBlockHeader && boundary < reinterpret_cast<std::uintptr_t>(after)) {
        // Never freed and never written: its pages are not touched.
        static void* const heldBack = std::malloc(boundary - from - kBlockHeader);
        (void)heldBack;
    }
    AskForLargePages(before, static_cast<std::size_t>(after - before));
#endif
}

}  // namespace cindral::tools
