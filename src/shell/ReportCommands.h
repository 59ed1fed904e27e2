#pragma once

namespace cindral {

class MainWindow;
struct WindowContext;

// Plugs the financial statements into the main window: the builders of the statements built
// so far (Income and Expense Projection, Profit & Loss, Balance Sheet, Cash Plan) under their
// windows' names, which the Reports menu and the reopening of a plan call. The menu commands
// themselves are the shell's (MenuCommands).
void ConnectReportCommands(MainWindow& main, const WindowContext& context);

}  // namespace cindral
