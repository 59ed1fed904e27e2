#pragma once

#include "platform/forms/DialogRunner.h"
#include "platform/forms/WindowContext.h"
#include "statements/ReportBuilders.h"

#include <functional>

namespace cindral {

class PrintService;
class SpreadsheetGrid;

// The print half of a plan-document build: one year view of a monthly statement as one
// printed page headed by company, title and period and footed by its page number, or that
// page previewed in ReportPreviewDialog. The printer is left in portrait after every page. The
// report table goes to the exporter given (std::logic_error without one).
class PlanReportPrinter final : public PlanReportOutput {
public:
    // How a page is printed once the grid is set up: PrintGridJob (a job of its own) unless
    // given (publishing paints every page into one job).
    using PagePrinter = std::function<bool(const SpreadsheetGrid& grid, PrintService& printer)>;

    explicit PlanReportPrinter(const WindowContext& context, DialogRunner runPreview = ExecDialog(),
                               PlanReportOutput* exporter = nullptr, PagePrinter printPage = {});

    // Throws cindral::Error when the printer cannot print the page, or the preview cannot be
    // shown.
    void PrintReportBatch(ReportWindow& window, const ReportOutputMode& mode) override;
    void ExportReportTable(const Report& report, const QString& title, ReportTableColumns columns) override;

private:
    void Preview(const SpreadsheetGrid& grid, const QString& caption);

    WindowContext context_;
    DialogRunner runPreview_;
    PlanReportOutput* exporter_;
    PagePrinter printPage_;
};

}  // namespace cindral
