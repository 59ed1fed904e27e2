#include "shell/SubsystemWindows.h"

#include "interview/shell/ShellPageHost.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "sheets/SheetPage.h"
#include "statements/StatementWindows.h"

namespace cindral {

void RegisterSubsystemWindows(WindowRegistry& registry, const WindowContext& context) {
    // Each subsystem's windows replace the shell's placeholders of the same names.
    RegisterInterviewWindows(registry, context);
    RegisterSheetWindows(registry, context);
    RegisterStatementWindows(registry, context);
}

}  // namespace cindral
