#pragma once

namespace cindral {

// Threads the start runs beside the main thread (the font configuration, the pictures drawn
// ahead, the font list) are meant to run on other processors. Some systems, virtual machines
// among them, keep a new thread on its creator's processor for its first milliseconds, longer
// than the start lasts: the two then take turns, and the main thread waits for work that was
// meant to run beside it.
//   CurrentProcessor: the processor the caller runs on now, or -1 where the system does not
// say; the creator asks it just before it makes the thread.
//   KeepOffProcessor: the first thing such a thread does; from then on the calling thread may
// run on every processor it could before except the one given. Where only one is allowed, or
// the processor is not known, nothing changes.
int CurrentProcessor();
void KeepOffProcessor(int processor);

}  // namespace cindral
