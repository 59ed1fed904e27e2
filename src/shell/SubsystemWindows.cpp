#include "shell/SubsystemWindows.h"

#include "interview/shell/ShellPageHost.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "statements/StatementWindows.h"

namespace cindral {

void RegisterSubsystemWindows(WindowRegistry& registry, const WindowContext& context) {
    // Each subsystem's windows replace the shell's placeholders of the same names.
    RegisterInterviewWindows(registry, context.State, context.Main, context.Svc);
    RegisterStatementWindows(registry, context);
}

}  // namespace cindral
