/*
 * On Linux, reports the caller's processor and removes one processor from the calling thread's
 * affinity set; elsewhere the first returns -1 and the second does nothing.
 */
#include "shell/StartThreads.h"

#include <cstddef>

#if defined(__linux__)
#include <sched.h>
#endif

namespace cindral {

int CurrentProcessor() {
#if defined(__linux__)
    return sched_getcpu();
#else
    return -1;
#endif
}

void KeepOffProcessor(int processor) {
#if defined(__linux__)
    // A processor number outside what cpu_set_t can hold is ignored.
    if (processor < 0 || processor >= CPU_SETSIZE) return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    const auto avoided = static_cast<std::size_t>(processor);
    // Nothing changes when the processor is already excluded or is the only one allowed, so the
    // thread never ends up with an empty set.
    if (!CPU_ISSET(avoided, &allowed) || CPU_COUNT(&allowed) < 2) return;
    CPU_CLR(avoided, &allowed);
    (void)sched_setaffinity(0, sizeof allowed, &allowed);
#else
    (void)processor;
#endif
}

}  // namespace cindral
