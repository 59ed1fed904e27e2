#pragma once

#include <thread>

namespace cindral {

// Threads the start runs beside the main thread (the font configuration, the pictures drawn
// ahead, the font list) are meant to run on other processors. Some systems, virtual machines
// among them, keep a new thread on its creator's processor for its first milliseconds, longer
// than the start lasts: the two then take turns, and the main thread waits for work that was
// meant to run beside it.
//   KeepOffThisProcessor: called by the creator just after the thread is made; the thread may
// run on every processor it could before except the one the caller runs on now. Where only one
// is allowed, or the system does not say, nothing changes.
void KeepOffThisProcessor(std::thread& thread);

}  // namespace cindral
