#include "shell/StartMemory.h"

#include "model/LargePages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CINDRAL_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CINDRAL_OWN_ALLOCATOR 1
#endif

#if defined(__GLIBC__) && !defined(CINDRAL_OWN_ALLOCATOR)
#include <malloc.h>
#include <unistd.h>
#endif

namespace cindral {

#if defined(__GLIBC__) && !defined(CINDRAL_OWN_ALLOCATOR)
namespace {

// Kept for the program's life; never touched.
void* volatile untouchedBlock = nullptr;

}  // namespace
#endif

void PrepareStartMemory() {
#if defined(__GLIBC__) && !defined(CINDRAL_OWN_ALLOCATOR)
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    constexpr int kGrowth = 16 << 20;
    // Blocks below 16 MB come from the heap; it grows 16 MB at a time and gives memory back
    // only when 64 MB lie unused at its top.
    if (mallopt(M_MMAP_THRESHOLD, kGrowth) == 0 || mallopt(M_TRIM_THRESHOLD, 4 * kGrowth) == 0 ||
        mallopt(M_TOP_PAD, kGrowth) == 0) {
        return;
    }
    // A block larger than the heap's unused top makes it grow now; freed, it stays unused top.
    void* volatile growth = std::malloc(kGrowth / 2);
    std::free(growth);
    void* const brk = sbrk(0);
    if (brk == reinterpret_cast<void*>(-1)) return;
    const auto end = reinterpret_cast<std::uintptr_t>(brk);
    const std::uintptr_t top = end - mallinfo2().keepcost;
    const std::uintptr_t from = (top + kHugePage - 1) & ~(kHugePage - 1);
    if ((end & ~(kHugePage - 1)) <= from) return;
    AskForLargePages(reinterpret_cast<void*>(top), end - top);
    // The rest of the 2 MB stretch the heap's top begins in is taken by a block that is never
    // touched (nor made resident), so that the next blocks lie in huge pages.
    constexpr std::uintptr_t kChunkHeader = 2 * sizeof(std::size_t);
    if (from - top > 4 * kChunkHeader) untouchedBlock = std::malloc(from - top - 2 * kChunkHeader);
#endif
}

}  // namespace cindral
