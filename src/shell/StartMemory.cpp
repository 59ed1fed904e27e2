#include "shell/StartMemory.h"

#include "platform/memory/LargePages.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cindral {

void PrepareStartMemory() {
#if defined(__GLIBC__)
    constexpr int kGrowth = 16 << 20;
    // Blocks below 16 MB come from the heap; it grows 16 MB at a time and gives memory back
    // only when 64 MB lie unused at its top. (A sanitizer's allocator takes none of this.)
    if (mallopt(M_MMAP_THRESHOLD, kGrowth) == 0 || mallopt(M_TRIM_THRESHOLD, 4 * kGrowth) == 0 ||
        mallopt(M_TOP_PAD, kGrowth) == 0) {
        return;
    }
    GrowHeapInLargePages(kGrowth / 2);
#endif
}

}  // namespace cindral
