#include "shell/SubsystemWindows.h"

#include "charts/ChartWindows.h"
#include "import/ProjectionWizard.h"
#include "interview/shell/InterviewWindows.h"
#include "plan/PlanWindows.h"
#include "plan/tools/PlanToolWindows.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/grid/SpreadsheetGrid.h"
#include "sheets/SheetPage.h"
#include "shell/MainWindow.h"
#include "statements/StatementWindows.h"

namespace cindral {

void RegisterSubsystemWindows(WindowRegistry& registry, const WindowContext& context,
                              const PlanEditorSources& planSources, std::shared_ptr<ImportLinks> imports) {
    RegisterInterviewWindows(registry, context);
    SheetCommandHooks sheetCommands;
    // The sheets' "View report" and "View graph" show the projection of the side shown (the page
    // sets the ReportVariant or ChartVariant first), by the main window's report commands.
    MainFrame& main = context.Main;
    sheetCommands.ShowProjectionReport = [&main] { main.ShowReportWindow(WindowNames::Projection); };
    sheetCommands.ShowProjectionChart = [&main] { main.ShowReportWindow(WindowNames::LineChart); };
    // The sheets' import link and first activation run the projection wizard for their side.
    auto wizard = std::make_shared<ProjectionWizard>(
        context.State, context.Svc.Messages, context.Svc.Today, [&main](int id) { main.ShowHelp(id); },
        std::move(imports));
    sheetCommands.RunProjectionWizard = [wizard](SheetPage& page) {
        page.Explanation()->setFocus();
        wizard->Run(
            page.IsExpenseSheet() ? HistorySide::Expense : HistorySide::Income, &page, [&page] { page.UnLoadSheet(); },
            [&page] { page.ReloadSheet(); });
        page.Grid()->setFocus();
    };
    RegisterSheetWindows(registry, context, sheetCommands);
    RegisterStatementWindows(registry, context);
    // The chart builders go into the main window's table of report builders.
    auto* pgm = dynamic_cast<MainWindow*>(&main);
    RegisterChartWindows(registry, context, pgm != nullptr ? &pgm->ReportBuilders : nullptr);
    // The plan editor and its tools, and the plan introduction; Help > Business Plan Tips and the
    // first activation show the tips.
    const std::shared_ptr<PlanTools> planTools = std::make_shared<PlanTools>(context);
    PlanEditorSources editorSources = planSources;
    editorSources.Tools = planTools;
    RegisterPlanWindows(registry, context, editorSources);
    RegisterPlanToolWindows(registry, context);
    if (pgm != nullptr) {
        // The tools' dialogs are shown the main window's way (tests answer them there).
        planTools->RunDialog = [pgm](QDialog& dialog) { return pgm->RunDialog(dialog); };
        pgm->ShowPlanTips = [planTools, pgm] { planTools->ShowTips(pgm); };
        pgm->ShowPlanReview = [planTools, pgm] { planTools->ShowReview(pgm); };
    }
}

}  // namespace cindral
