#pragma once

namespace cindral {

struct AppState;
class PGMStart;
class WindowRegistry;
struct WindowContext;

// Connects the main window's report commands: the Reports menu items of the statements built
// so far (Income Projection, Expense Projection, Profit & Loss, Balance Sheet, Cash Plan), the
// year views from the View menu, the report button row and the year toolbar, "Close" of the
// report button row, and the rebuilding of a saved report window when a plan is opened.
void ConnectReportCommands(PGMStart& main, const WindowContext& context);

// Closes the report, chart or resources window shown (the loaded window named
// CurrentReportForm or "ResDoc"), marking it closed by the program so that the section tabs
// stay hidden; pending events run afterwards.
void UnloadExistingReport(WindowRegistry& windows, AppState& state);

}  // namespace cindral
