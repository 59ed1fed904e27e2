/*
 * Sets the main window's three print callbacks. Each copies the context and holds main by
 * reference, reading main.RunDialog when called, so main must outlive them.
 */
#include "shell/PrintCommands.h"

#include "charts/ChartPrintingDialog.h"
#include "platform/forms/WindowContext.h"
#include "shell/MainWindow.h"
#include "statements/PrintOptionsDialog.h"
#include "statements/ReportPrintingDialog.h"

namespace cindral {

void ConnectPrintCommands(MainWindow& main, const WindowContext& context) {
    main.RunPrintOptions = [&main, context](const QString& caption) {
        return RunPrintOptions(context, caption, main.RunDialog);
    };
    main.RunReportPrinting = [&main, context](const PrintJobOptions& options) {
        RunReportPrinting(context, options, main.RunDialog);
    };
    main.RunChartPrinting = [&main, context](const PrintJobOptions& options) {
        RunChartPrinting(context, options, main.RunDialog);
    };
}

}  // namespace cindral
