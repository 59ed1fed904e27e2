/*
 * ReportPrintingDialog is a PrintingDialog that prints the active report window with the
 * PrintJobOptions given. Run calls PrintActiveReport and turns any std::exception into a printer
 * error box. Before any view prints, the file printout is prepared with the heading and company
 * line. Each view's grid is then handed to one PrintoutJobs, which is finished only after the last
 * view, so a failure there also counts as a print failure. When pages are numbered and the run is
 * not cancelled, the session's StartPage is moved past the last page.
 */
#include "statements/ReportPrintingDialog.h"

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/ReportFrame.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/UpdateLock.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/services/FilePrintout.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrintService.h"
#include "statements/ReportBuilders.h"
#include "statements/ReportPageSetup.h"
#include "statements/ReportWindow.h"
#include "statements/logic/PrintValues.h"

#include <QCoreApplication>

#include <exception>
#include <optional>

namespace cindral {

namespace {

constexpr int kHeight = 109;  // 1635 twips

}  // namespace

ReportPrintingDialog::ReportPrintingDialog(const WindowContext& context, const PrintJobOptions& options,
                                           QWidget* parent)
    : PrintingDialog(QStringLiteral("PrtReport"), QStringLiteral("Printing report..."), kHeight, parent),
      context_(context),
      options_(options) {
    setWindowTitle(context.State.Env.ProductName);
}

ReportPrintingDialog::~ReportPrintingDialog() = default;

void ReportPrintingDialog::ShowPrinterError(const QString& text) {
    context_.Svc.Messages.Show(text, MessageIcon::Critical, context_.State.Env.ProductName);
}

void ReportPrintingDialog::Run() {
    // By the time the catch runs, PrintActiveReport's close guard has already run during
    // unwinding, so the dialog is closed and the printer is in portrait.
    try {
        PrintActiveReport();
    } catch (const std::exception& error) {
        // The exception's what() text becomes the description of the failure box.
        ShowPrinterError(PrinterFailureText(QString::fromUtf8(error.what())));
    }
}

void ReportPrintingDialog::PrintActiveReport() {
    AppState& state = context_.State;
    MainFrame& main = context_.Main;
    PrintService& printer = context_.Svc.Printing;
    // However the run ends, the dialog closes and the printer is back in portrait.
    const ScopeGuard close([this, &printer] {
        printer.SetOrientation(PageOrientation::Portrait);
        Finish();
    });
    if (const std::optional<QString> problem = PrinterProblem(printer)) {
        ShowPrinterError(*problem);
        return;
    }
    auto* window = qobject_cast<ReportWindow*>(main.Windows().ActiveWindow());
    if (window == nullptr) return;
    SpreadsheetGrid& grid = *window->Grid();
    // This is done once, before any view, with the engine's UK flag, the window's heading and the
    // company line.
    PrepareFilePrintout(printer, state.Engine.IsUk(), PrintHeading(window->Caption()), CompanyLine(state));

    bool failed = false;
    PrintoutJobs jobs(printer);
    const int shownView = main.YearView();
    // The number of the next page: one a view.
    int pageNumber = options_.StartPage;
    {
        const UpdateLock lock(*window);
        const ScopeGuard redraw([&grid] { grid.SetRedraw(true); });
        QCoreApplication::processEvents();
        const int range = options_.Range;
        if (range == 0 || !window->Shown().HasYearViews) {
            // The page number is passed first and then incremented. From StartPage 3, three views
            // get pages 3, 4 and 5, leaving 6, the value later stored as the next StartPage.
            failed = !PrintView(*window, shownView, pageNumber++, jobs);
        } else {
            // The view the user had comes back whatever happens on the way.
            const ScopeGuard back([&] {
                main.PressYearButton(shownView);
                // The guard presses the user's year button again and reapplies that view, even
                // when the loop breaks on cancel or failure.
                ApplyReportYearView(main, true, *window);
            });
            for (const int view : ViewsOfPrintRange(range, shownView)) {
                QCoreApplication::processEvents();
                if (CancelRequested()) break;
                main.PressYearButton(view);
                ApplyReportYearView(main, true, *window);
                if (!PrintView(*window, view, pageNumber++, jobs)) {
                    failed = true;
                    break;
                }
            }
        }
    }
    // The jobs are finished only when every view went through; a failed view skips Finish and goes
    // straight to the error box.
    if (!failed) failed = !jobs.Finish();
    if (failed) {
        // The failure text is built from the printer and the word "report".
        ShowPrinterError(PrintJobFailureText(printer, QStringLiteral("report")));
        return;
    }
    // A cancelled run, or one without page numbers, leaves the session's StartPage as it was.
    if (options_.NumberPages && !CancelRequested()) state.Session.StartPage = pageNumber;
}

bool ReportPrintingDialog::PrintView(ReportWindow& window, int view, int pageNumber, PrintoutJobs& jobs) {
    AppState& state = context_.State;
    PrintService& printer = context_.Svc.Printing;
    SpreadsheetGrid& grid = *window.Grid();
    const ReportWindowId id = window.Id();

    // Orientation is chosen per view from the state and the window's best-fit orientation, before
    // the margin, which depends on the printer's current state.
    ApplyPrinterOrientation(state, window.BestFitOrientation(), printer);
    RaiseLandscapeQuality(printer);
    const int marginLeft = ReportLeftMargin(printer);
    printer.SetCopies(options_.Copies);

    ReportPageText text{CompanyLine(state), PrintHeading(window.Caption()), window.Subtitle().trimmed()};
    PageHeaderText footer;
    // The input summary gets the plan file's date line and a fixed page-number footer whether or
    // not NumberPages is set, plus a landscape page break once the grid reaches
    // kInputDataPageBreakRow.
    if (id == ReportWindowId::RData) {
        text.DateLine = QString::fromStdString(PlanFileDateLine(state.Plan().CurrentPlanFile));
        if (printer.Orientation() == PageOrientation::Landscape && grid.RowCount() >= kInputDataPageBreakRow) {
            grid.SetRowPageBreak(kInputDataPageBreakRow, true);
        }
        footer = PageHeaderText::FromCodes(
            QString::fromUtf8(kGridPageNumberFooter.data(), static_cast<qsizetype>(kGridPageNumberFooter.size())));
    } else if (options_.NumberPages) {
        footer = ReportPageFooter(pageNumber);
    }
    grid.SetPrintOptions(ReportPrintOptions(marginLeft, ReportPageHeader(text), footer));

    std::optional<SmallSheetType> small;
    // View 4 is the Summary view. It and the beginning balance sheet keep their type size in
    // portrait; other views print smaller while the guard lives.
    if (id != ReportWindowId::BegBal && view != 4 && printer.Orientation() == PageOrientation::Portrait) {
        small.emplace(grid, PortraitFontSize(window.Shown().LargeNumbers));
    }
    // The grid is handed to jobs rather than straight to the printer, and the guard restores the
    // type size when this returns.
    return PrintGridJob(grid, jobs);
}

void RunReportPrinting(const WindowContext& context, const PrintJobOptions& options, const DialogRunner& run) {
    // The dialog lives on the stack for the runner's call only.
    ReportPrintingDialog dialog(context, options, context.Main.Widget());
    run(dialog);
}

}  // namespace cindral
