#pragma once

#include "platform/forms/DialogRunner.h"
#include "platform/forms/WindowContext.h"
#include "statements/PrintingDialog.h"
#include "statements/logic/PrintValues.h"

namespace cindral {

class ChartWindow;

// The "Printing chart..." dialog. When it first shows it prints the chart window active in
// the main window with the print options (PrintChartPages) and closes itself: the view on
// screen, the years 1 to 3, or the years and the summary, each view one page and one print job
// with the company, the chart's title and period, its picture and, when the options ask for
// numbers, its page number at the lower right (the session's StartPage moving on past the last
// unless the run was cancelled).
// Without PrintColor the pages are grey and each graph gets its colours back afterwards.
// "Cancel" is seen between pages; a page that fails ends the run with a message.
class ChartPrintingDialog final : public PrintingDialog {
    Q_OBJECT

public:
    ChartPrintingDialog(const WindowContext& context, const PrintJobOptions& options, QWidget* parent = nullptr);
    ~ChartPrintingDialog() override;

    void PrintChartPages();

protected:
    // PrintChartPages; anything it throws is reported, and the dialog is closed all the same.
    void Run() override;

private:
    // One page of the view as one job; false when it failed (the job dropped).
    bool PrintPage(ChartWindow& window, int view, int startingView, int pageNumber, PrintoutJobs& jobs);
    bool PaintPage(ChartWindow& window, QPainter& painter, int view, int pageNumber);

    WindowContext context_;
    PrintJobOptions options_;
};

// Prints the active chart window through ChartPrintingDialog shown modal over the main window.
void RunChartPrinting(const WindowContext& context, const PrintJobOptions& options,
                      const DialogRunner& run = ExecDialog());

}  // namespace cindral
