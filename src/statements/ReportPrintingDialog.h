#pragma once

#include "platform/forms/DialogRunner.h"
#include "platform/forms/WindowContext.h"
#include "statements/PrintingDialog.h"
#include "statements/logic/PrintValues.h"

namespace cindral {

class ReportWindow;

// The small "Printing report..." dialog with its "Cancel" button. When it first shows it
// prints the report window active in the main window with the print options (PrintActiveReport)
// and closes itself: the view on screen, the years 1 to 3, or the years and the summary, each
// view headed by company, title and period, numbered from the options' StartPage when they ask
// for numbers (one number a view; the session's StartPage then moves on past the last).
// "Cancel" is seen between views.
// While it prints, the report's painting is held back; the view the user had comes back at
// the end, and the printer is left in portrait.
class ReportPrintingDialog final : public PrintingDialog {
    Q_OBJECT

public:
    ReportPrintingDialog(const WindowContext& context, const PrintJobOptions& options, QWidget* parent = nullptr);
    ~ReportPrintingDialog() override;

    void PrintActiveReport();

protected:
    // PrintActiveReport; anything it throws is reported, and the dialog is closed all the same.
    void Run() override;

private:
    // One view of the window as one job; false when the printer failed it.
    bool PrintView(ReportWindow& window, int view, int pageNumber);
    void ShowPrinterError(const QString& text);

    WindowContext context_;
    PrintJobOptions options_;
};

// Prints the active report window through ReportPrintingDialog shown modal over the main window.
void RunReportPrinting(const WindowContext& context, const PrintJobOptions& options,
                       const DialogRunner& run = ExecDialog());

}  // namespace cindral
