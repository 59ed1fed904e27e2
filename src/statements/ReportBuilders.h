#pragma once

#include "statements/logic/PlanReportRequest.h"
#include "statements/logic/ReportOutputMode.h"
#include "statements/logic/ReportWindows.h"

#include <QString>

#include <memory>

namespace cindral {

struct AppState;
struct Report;
struct WindowContext;
class MainFrame;
class ReportWindow;

// The columns of a report table in the plan document: the Summary view's, or the beginning
// balance sheet's two value columns dated from the forecast's start.
enum class ReportTableColumns { Summary, OpeningBalance };

// What a plan-document build hands its finished report to. The plan binder's printing and
// the report table export provide it.
class PlanReportOutput {
public:
    virtual ~PlanReportOutput() = default;
    // Prints one page of the window's grid (the year mode.PlanReportView, the page number
    // mode.PlanReportPage when above 0), or previews it with mode.PlanPreviewMode.
    virtual void PrintReportBatch(ReportWindow& window, const ReportOutputMode& mode) = 0;
    // Makes the report table of the plan document with the columns given under the title.
    // Throws cindral::Error with the reason when the table cannot be made; the previous
    // table is never left in its place.
    virtual void ExportReportTable(const Report& report, const QString& title, ReportTableColumns columns) = 0;
};

// A statement built for the plan document as ShowStatement builds it for printing (the
// projection's side the choice's ReportVariant), in a window of its own that is never shown,
// kept by the caller to print one or more of its pages through PlanReportOutput::PrintReportBatch.
// std::invalid_argument for the Beginning Balance Sheet and the User Input Summary, which print no
// page.
std::unique_ptr<ReportWindow> MakePlanReportWindow(const ReportChoice& choice, const WindowContext& context);
// Builds the statement of a window. It stores what the active window shows into the plan
// (CommitPendingEdits), builds its report from the engine's results and finishes by the mode:
//   on screen: CurrentReportForm := the window's name; the window is loaded (or, when it is
//     loaded already, refilled from nothing), shows the report in the pressed year view and is
//     shown, unless mode.HiddenReportMode is set;
//   for the plan document: a printed report is built in a window of its own that is never
//     shown and never the user's open report window, printed through output and closed; an
//     exported one goes to output as it is built, without a window; CurrentReportForm and the
//     user's windows stay as they were. It needs an output
//     (std::logic_error without one). The wait cursor is shown while it works.
// The projection (RSales) is the income projection for ReportVariant 0, the expense projection
// for 1: the request's (mode.ReportVariant) for the plan document, the window state's on screen.
// The Beginning Balance Sheet (BegBal): for the plan document it always exports (even with
// PlanPrintMode), in its opening-balance columns. The User Input Summary (RData) is read from the
// plan alone and always shown on screen; it has no plan-document modes.
// A failure of the computation (cindral::Error) reaches the caller before any window changes.
// False for a window whose statement is not built here.
bool ShowStatement(ReportWindowId window, const WindowContext& context, const ReportOutputMode& mode = {},
                   PlanReportOutput* output = nullptr);

// Builds a report the plan document asks for, as ShowStatement builds it with the request's mode:
// the request alone says which report, which projection side and which year view.
void BuildPlanReport(const PlanReportRequest& request, const WindowContext& context, PlanReportOutput& output);

// Applies the pressed year button's view (Year 1 when none is pressed) to the report window
// given.
void ApplyReportYearView(MainFrame& main, bool redraw, ReportWindow& target);

}  // namespace cindral
