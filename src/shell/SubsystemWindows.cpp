#include "shell/SubsystemWindows.h"

#include "charts/ChartWindows.h"
#include "interview/shell/InterviewWindows.h"
#include "plan/PlanWindows.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "shell/MainWindow.h"
#include "sheets/SheetPage.h"
#include "statements/StatementWindows.h"

namespace cindral {

void RegisterSubsystemWindows(WindowRegistry& registry, const WindowContext& context,
                              const PlanEditorSources& planSources) {
    // Each subsystem's windows replace the shell's placeholders of the same names.
    RegisterInterviewWindows(registry, context);
    SheetCommandHooks sheetCommands;
    // The sheets' "View report" and "View graph" show the projection of the side shown (the page
    // sets the ReportVariant or ChartVariant first), by the main window's report commands.
    MainFrame& main = context.Main;
    sheetCommands.ShowProjectionReport = [&main] { main.ShowReportWindow(QStringLiteral("RSales")); };
    sheetCommands.ShowProjectionChart = [&main] { main.ShowReportWindow(QStringLiteral("ChtLine1")); };
    RegisterSheetWindows(registry, context, sheetCommands);
    RegisterStatementWindows(registry, context);
    // The chart builders go into the main window's table of report builders.
    auto* pgm = dynamic_cast<PGMStart*>(&main);
    RegisterChartWindows(registry, context, pgm != nullptr ? &pgm->ReportBuilders : nullptr);
    RegisterPlanWindows(registry, context, planSources);
}

}  // namespace cindral
