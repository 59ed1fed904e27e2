/*
 * Steers glibc's main heap. GrowHeapInLargePages extends the heap by a malloc and free, advises
 * large pages over its free top, and fills that top up to the next 2 MiB boundary with a block
 * kept for good. GiveBackFreeMemory trims free memory back to the system. Both do nothing off
 * glibc or under AddressSanitizer.
 */
#include "platform/memory/LargePages.h"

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

// Kept for the process's life; never touched.
void* volatile untouchedBlock = nullptr;

}  // namespace
#endif

void GrowHeapInLargePages(std::size_t ahead) {
#if defined(__GLIBC__) && !defined(CINDRAL_OWN_ALLOCATOR)
    constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
    // A block larger than the heap's free top makes it grow now; freed, it stays free top.
    void* volatile growth = std::malloc(ahead);
    std::free(growth);
    void* const brk = sbrk(0);
    if (brk == reinterpret_cast<void*>(-1)) return;
    const auto end = reinterpret_cast<std::uintptr_t>(brk);
    const std::uintptr_t top = end - mallinfo2().keepcost;
    const std::uintptr_t from = (top + kLargePage - 1) & ~(kLargePage - 1);
    // If the free top, rounded down at its end, does not pass the first 2 MiB boundary at or above
    // its start, no whole large page lies in it.
    if ((end & ~(kLargePage - 1)) <= from) return;
    AskForLargePages(reinterpret_cast<void*>(top), end - top);
    constexpr std::uintptr_t kChunkHeader = 2 * sizeof(std::size_t);
    // Example with an 8-byte size_t: a top 1.5 MiB past a boundary leaves from - top = 512 KiB. A
    // request of 512 KiB - 32 bytes, with its header, ends just short of that boundary, so later
    // blocks start in the large pages.
    if (untouchedBlock == nullptr && from - top > 4 * kChunkHeader) {
        untouchedBlock = std::malloc(from - top - 2 * kChunkHeader);
    }
#else
    (void)ahead;
#endif
}

void GiveBackFreeMemory(std::size_t keepAtTop) {
#if defined(__GLIBC__) && !defined(CINDRAL_OWN_ALLOCATOR)
    malloc_trim(keepAtTop);
#else
    (void)keepAtTop;
#endif
}

}  // namespace cindral
