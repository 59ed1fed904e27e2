#include "shell/SubsystemWindows.h"

#include "interview/shell/ShellPageHost.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "sheets/SheetPage.h"
#include "shell/ReportCommands.h"
#include "statements/StatementWindows.h"

namespace cindral {

void RegisterSubsystemWindows(WindowRegistry& registry, const WindowContext& context) {
    // Each subsystem's windows replace the shell's placeholders of the same names.
    RegisterInterviewWindows(registry, context);
    SheetCommandHooks sheetCommands;
    // The sheets' "View report" builds the projection of the side shown (its ReportVariant).
    sheetCommands.ShowProjectionReport = [context] { BuildStatement(ReportWindowId::RSales, context); };
    RegisterSheetWindows(registry, context, sheetCommands);
    RegisterStatementWindows(registry, context);
}

}  // namespace cindral
