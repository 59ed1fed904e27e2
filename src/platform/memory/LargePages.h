#pragma once

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>

namespace cindral {

// Asks the system to back the whole 2 MiB pages inside a large block with large pages: a long
// list or text fills its room with far fewer page faults. Only advice; nothing changes when
// refused.
inline void AskForLargePages(void* block, std::size_t bytes) {
    constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
    const auto from = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t start = (from + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (from + bytes) & ~(kLargePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

// Grows the C library's heap now by a block of `ahead` bytes, taken and given back untouched,
// and asks for large pages over the heap's free top that leaves. The rest of the 2 MiB stretch
// that free top begins in is taken by a block that is never touched (nor made resident), so
// that the next blocks lie in large pages. The heap's own settings (mallopt) are the caller's,
// made before. Only glibc's heap; nothing under a sanitizer, whose allocator is its own.
void GrowHeapInLargePages(std::size_t ahead);

// Hands the free memory the C library's heap holds, at its top and between the blocks in use,
// back to the system: after a stage that made and let go of much, the next does not stack its
// memory on top of what that one left. keepAtTop bytes stay free at the heap's top for the next
// stage to take up again without asking the system for each page anew. The heap's settings stay
// as they are. Only glibc's heap; nothing under a sanitizer.
void GiveBackFreeMemory(std::size_t keepAtTop = 0);

}  // namespace cindral
