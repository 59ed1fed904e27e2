#pragma once

namespace cindral {

// Readies the heap for the start: first thing in main(), before the application object.
// A page fault is dear (on a virtual machine some ten microseconds), and the start touches
// megabytes of new heap for its windows, fonts and texts, 4 KB a fault. The heap is grown
// once, ahead, and its new part is offered to the kernel for transparent huge pages (2 MB a
// fault) where the system allows them on request; the start's large blocks, such as the
// windows' pixels, are taken from that heap too. Nothing is touched ahead: memory becomes
// resident only as it is used, in 2 MB steps there. Does nothing where the C library is not
// glibc or under a sanitizer, whose allocator is its own.
void PrepareStartMemory();

}  // namespace cindral
