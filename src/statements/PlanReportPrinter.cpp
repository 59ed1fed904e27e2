/*
 * Prints or previews one plan-document report page from a ReportWindow's grid, and passes
 * report-table exports on to another PlanReportOutput. PrintReportBatch applies the clamped year
 * view and switches the shared PrintService to landscape. It then sets the margin, header and
 * footer on the grid, and either hands the grid to Preview or to the page printer given
 * (PrintGridJob when none). A scope guard puts the printer back in portrait on every exit, a throw
 * included. Preview runs a ReportPreviewDialog through the injected DialogRunner and turns any
 * std::exception into a cindral Error that names the caption.
 */
#include "statements/PlanReportPrinter.h"

#include "statements/ReportPreviewDialog.h"

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/GridPrintPreview.h"
#include "platform/grid/SpreadsheetGrid.h"

#include "model/Error.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/ReportFrame.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/services/PrintService.h"
#include "statements/ReportPageSetup.h"
#include "statements/ReportWindow.h"
#include "statements/logic/PrintValues.h"
#include "statements/logic/ReportYearView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

namespace cindral {

namespace {

// The preview's date line stands a little in from the centre.
const QString kPreviewIndent = QStringLiteral("     ");

}  // namespace

// The runner and page printer are moved in; exporter_ is kept as a raw pointer and never deleted
// here, so the exporter given must outlive this printer.
PlanReportPrinter::PlanReportPrinter(const WindowContext& context, DialogRunner runPreview, PlanReportOutput* exporter,
                                     PagePrinter printPage)
    : context_(context), runPreview_(std::move(runPreview)), exporter_(exporter), printPage_(std::move(printPage)) {}

void PlanReportPrinter::ExportReportTable(const Report& report, const QString& title, ReportTableColumns columns) {
    // Only the export half needs exporter_; printing works with the default null exporter.
    if (exporter_ == nullptr) throw std::logic_error("no report table export was given to the plan report printer");
    exporter_->ExportReportTable(report, title, columns);
}

void PlanReportPrinter::PrintReportBatch(ReportWindow& window, const ReportOutputMode& mode) {
    AppState& state = context_.State;
    PrintService& printer = context_.Svc.Printing;
    SpreadsheetGrid& grid = *window.Grid();
    // Printed or previewed, the printer ends in portrait.
    const ScopeGuard portrait([&printer] { printer.SetOrientation(PageOrientation::Portrait); });

    // ClampYearView keeps the mode's requested view in range before the window lays itself out for
    // it; false goes to ApplyYearView as the argument ApplyReportYearView calls redraw.
    const int view = ClampYearView(mode.PlanReportView);
    window.ApplyYearView(view, false);
    printer.SetOrientation(PageOrientation::Landscape);
    RaiseLandscapeQuality(printer);
    const int marginLeft = ReportLeftMargin(printer);
    // Each batch page is a single copy, whatever copy count the printer held before.
    printer.SetCopies(1);

    // The subtitle is trimmed once and used twice: in preview mode the header line gets
    // kPreviewIndent in front of it, while the preview caption gets it bare.
    const QString dateLine = window.Subtitle().trimmed();
    const ReportPageText text{CompanyLine(state), PrintHeading(window.Caption()),
                              mode.PlanPreviewMode ? kPreviewIndent + dateLine : dateLine};
    // The footer comes from mode.PlanReportPage, so each page of the batch carries the number its
    // caller gave.
    grid.SetPrintOptions(ReportPrintOptions(marginLeft, ReportPageHeader(text), ReportPageFooter(mode.PlanReportPage)));

    // Held in an optional so it is built only when needed and destroyed on leaving this method,
    // after the page has printed or been previewed.
    std::optional<SmallSheetType> small;
    if (view != 4 && printer.Orientation() == PageOrientation::Portrait) {
        small.emplace(grid, PortraitFontSize(window.Shown().LargeNumbers));
    }
    if (mode.PlanPreviewMode) {
        // A title "Cash Plan" with the date line "Year 1" gives the caption "Cash Plan - Year 1".
        Preview(grid, text.Title + QStringLiteral(" - ") + dateLine);
        return;
    }
    // A null printPage_ falls back to PrintGridJob; a false result from either is turned into an
    // Error.
    const bool printed = printPage_ ? printPage_(grid, printer) : PrintGridJob(grid, printer);
    if (!printed) {
        throw Error(WithPrintFailure(
                        QStringLiteral("The printer could not print the report page \"%1\".").arg(text.Title), printer)
                        .toStdString() +
                    " Please check its settings and try again.");
    }
}

void PlanReportPrinter::Preview(const SpreadsheetGrid& grid, const QString& caption) {
    // A preview that cannot be shown says so, and why: the caller tells the user.
    try {
        // The preview is parented to the main window and drawn for the printer currently selected
        // in the print service.
        ReportPreviewDialog preview(grid, context_.Svc.Printing.Printer(), context_.Main.Widget());
        preview.setWindowTitle(caption);
        // runPreview_ decides how the dialog is shown; the constructor's default is ExecDialog.
        runPreview_(preview);
    } catch (const std::exception& error) {
        throw Error(QStringLiteral("The report \"%1\" could not be previewed. %2")
                        .arg(caption, QString::fromUtf8(error.what()))
                        .toStdString());
    }
    // Reached only when the preview closed without a throw; pending events run before the caller
    // goes on.
    QCoreApplication::processEvents();
}

}  // namespace cindral
