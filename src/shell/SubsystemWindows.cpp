#include "shell/SubsystemWindows.h"

#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"

namespace cindral {

void RegisterSubsystemWindows(WindowRegistry& registry, const WindowContext& context) {
    // No subsystem window exists yet: the placeholders stand for all of them.
    (void)registry;
    (void)context;
}

}  // namespace cindral
