#pragma once

#include <QString>

#include <functional>
#include <map>

namespace cindral {

struct WindowContext;
class WindowRegistry;

// The main window's builders of report and chart windows by window name.
using ReportBuilderTable = std::map<QString, std::function<void()>>;

// Registers the five chart windows (ChtLine1, ChtBrk1, ChtPL, ChtBar1, ChtPie1) under their
// names in place of the shell's placeholders, and puts their builders into the main window's
// table (when given). A builder whose computation fails shows the failure in a message box
// titled "Cindral" and changes no window.
void RegisterChartWindows(WindowRegistry& registry, const WindowContext& context, ReportBuilderTable* builders);

}  // namespace cindral
