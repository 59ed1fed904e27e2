#pragma once

namespace cindral {

class MainWindow;
struct WindowContext;

// Plugs report and chart printing into the main window: the print options dialog, the
// report's printing and the chart's, which File > Print and the print buttons reach through
// PrintStandardReport and PrintStandardChart. Their dialogs are shown with the main window's
// RunDialog.
void ConnectPrintCommands(MainWindow& main, const WindowContext& context);

}  // namespace cindral
