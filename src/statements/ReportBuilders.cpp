/*
 * Builds financial statement reports from the plan and sends them either to screen windows or to a
 * PlanReportOutput for the plan document. ShowStatement dispatches by window id. Statements go
 * through RunBuilder, which picks a builder with BuilderOf, commits pending edits and builds
 * against a fresh engine context. It then calls FinishForPlanDocument or FinishOnScreen, depending
 * on PlanReportMode. The input data report has a path of its own and always goes on screen.
 * MakePlanReportWindow builds one statement into a window the caller owns, and ApplyReportYearView
 * copies the main frame's year view into a window.
 */
#include "statements/ReportBuilders.h"

#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "statements/ReportGrid.h"
#include "statements/ReportWindow.h"
#include "statements/logic/BalanceSheetReport.h"
#include "statements/logic/BeginningBalanceReport.h"
#include "statements/logic/CashPlanReport.h"
#include "statements/logic/InputDataReport.h"
#include "statements/logic/ProfitLossReport.h"
#include "statements/logic/ProjectionReport.h"
#include "statements/logic/RatioReport.h"
#include "statements/logic/ReportYearView.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <stdexcept>

namespace cindral {

namespace {

using BuildReport = std::function<Report(const EngineContext&, const ReportLocale&)>;

void FinishForPlanDocument(ReportWindowId id, const WindowContext& context, Report report, const ReportOutputMode& mode,
                           PlanReportOutput* output) {
    // Checked before the wait cursor is set, so a missing output throws with the cursor untouched.
    if (output == nullptr) throw std::logic_error("a plan-document build needs somewhere to print or export to");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor even when printing or exporting throws.
    const ScopeGuard pointer([] { QApplication::restoreOverrideCursor(); });
    // Only printing reads the window's grid; a report table is made from the report itself.
    // The beginning balance sheet has no printed page: it always exports, as its two-column
    // table dated from the forecast's start.
    if (id != ReportWindowId::BegBal && mode.FinishBy() == ReportOutputMode::Finish::Print) {
        // The report is moved into a local window that lives only for this one print call.
        ReportWindow window(id, context, std::move(report));
        output->PrintReportBatch(window, mode);
        return;
    }
    const QString title = QString::fromStdString(report.DocumentTitle);
    // Every id and mode that does not print ends here; only BegBal uses the opening-balance
    // columns.
    output->ExportReportTable(
        report, title, id == ReportWindowId::BegBal ? ReportTableColumns::OpeningBalance : ReportTableColumns::Summary);
}

void FinishOnScreen(ReportWindowId id, const WindowContext& context, Report report, const ReportOutputMode& mode) {
    WindowRegistry& windows = context.Main.Windows();
    const QString name = ReportWindowName(id);
    // The form name is recorded before loading, even when the load gives no window.
    context.State.Window.CurrentReportForm = name;
    ReportWindow* window = nullptr;
    {
        // Loaded hidden and shown once it is filled.
        const bool autoShow = windows.AutoShowChildren();
        windows.SetAutoShowChildren(false);
        // The guard restores the old auto-show setting when this block ends, even if Load throws.
        const ScopeGuard restore([&windows, autoShow] { windows.SetAutoShowChildren(autoShow); });
        window = qobject_cast<ReportWindow*>(windows.Load(name));
    }
    // A load that gives no ReportWindow ends without a message.
    if (window == nullptr) return;
    // HasYearViews is read before the report is moved into the window.
    const bool yearViews = report.HasYearViews;
    window->ShowReport(std::move(report));
    if (yearViews) ApplyReportYearView(context.Main, false, *window);
    // In hidden mode the filled window stays loaded but is not shown.
    if (!mode.HiddenReportMode) windows.Show(window);
}

ReportLocale LocaleOf(const WindowContext& context) {
    ReportLocale locale;
    // Only the currency sign is set; the rest of ReportLocale keeps its defaults.
    locale.CurrencySign = context.State.Env.CurrencySign.toStdString();
    return locale;
}

// The builder of a statement window: the projection's side is the request's for the plan
// document, the window state's on screen.
BuildReport BuilderOf(ReportWindowId id, const WindowContext& context, const ReportOutputMode& mode) {
    using Plain = Report (*)(const EngineContext&, const ReportLocale&);
    switch (id) {
        case ReportWindowId::RIncome:
            return static_cast<Plain>(BuildProfitLossReport);
        case ReportWindowId::RSales: {
            // Any variant other than 1 becomes 0: a requested 2 builds variant 0.
            const int requested = mode.PlanReportMode ? mode.ReportVariant : context.State.Window.ReportVariant;
            const int variant = requested == 1 ? 1 : 0;
            return [variant](const EngineContext& engine, const ReportLocale& locale) {
                return BuildProjectionReport(engine, variant, locale);
            };
        }
        case ReportWindowId::RCash:
            return static_cast<Plain>(BuildCashPlanReport);
        case ReportWindowId::RBal:
            return static_cast<Plain>(BuildBalanceSheetReport);
        case ReportWindowId::BegBal:
            return static_cast<Plain>(BuildBeginningBalanceReport);
        case ReportWindowId::RRatio:
            return static_cast<Plain>(BuildRatioReport);
        case ReportWindowId::RData:
            // RData falls through to the throw; its report is built by ShowInputDataReport with
            // other arguments.
            break;
    }
    throw std::invalid_argument("that window has no statement builder");
}

Report BuildStatement(ReportWindowId id, const WindowContext& context, const ReportOutputMode& mode) {
    const BuildReport build = BuilderOf(id, context, mode);
    // The builder is picked first, so an id without one throws before any edit is committed; the
    // commit comes before the engine context so the build sees the latest edits.
    CommitPendingEdits(context.Main.Windows());
    const EngineContext engine = MakeEngineContext(context.State.Plan(), context.State.Engine);
    return build(engine, LocaleOf(context));
}

void RunBuilder(ReportWindowId id, const WindowContext& context, const ReportOutputMode& mode,
                PlanReportOutput* output) {
    Report report = BuildStatement(id, context, mode);
    if (mode.PlanReportMode) {
        FinishForPlanDocument(id, context, std::move(report), mode, output);
    } else {
        FinishOnScreen(id, context, std::move(report), mode);
    }
}

// The mode is always Screen, so this report never reaches a plan-document output.
void ShowInputDataReport(const WindowContext& context) {
    CommitPendingEdits(context.Main.Windows());
    FinishOnScreen(
        ReportWindowId::RData, context,
        BuildInputDataReport(context.State.Plan().Plan, LocaleOf(context), context.State.Engine.CountryCode()),
        ReportOutputMode::Screen());
}

}  // namespace

std::unique_ptr<ReportWindow> MakePlanReportWindow(const ReportChoice& choice, const WindowContext& context) {
    const ReportWindowId id = choice.Window;
    // Rejects the two statements that have no printed plan-document page.
    if (id == ReportWindowId::BegBal || id == ReportWindowId::RData) {
        throw std::invalid_argument("that statement prints no page of the plan document");
    }
    ReportOutputMode mode = ReportOutputMode::PlanPrint(1, 0, false);
    // The choice's variant replaces the mode's before the build.
    mode.ReportVariant = choice.ReportVariant;
    // The window is made directly rather than through the registry, so it is neither registered
    // nor shown; the caller owns it.
    return std::make_unique<ReportWindow>(id, context, BuildStatement(id, context, mode));
}

bool ShowStatement(ReportWindowId window, const WindowContext& context, const ReportOutputMode& mode,
                   PlanReportOutput* output) {
    switch (window) {
        case ReportWindowId::RIncome:
        case ReportWindowId::RSales:
        case ReportWindowId::RCash:
        case ReportWindowId::RBal:
        case ReportWindowId::BegBal:
        case ReportWindowId::RRatio:
            RunBuilder(window, context, mode, output);
            return true;
        case ReportWindowId::RData:
            ShowInputDataReport(context);
            return true;
    }
    // Reached only for a value outside the listed ids.
    return false;
}

void BuildPlanReport(const PlanReportRequest& request, const WindowContext& context, PlanReportOutput& output) {
    // The result is ignored, and the output is passed by address.
    ShowStatement(request.Choice().Window, context, request.Mode(), &output);
}

void ApplyReportYearView(MainFrame& main, bool redraw, ReportWindow& target) {
    // The main frame's view is clamped before it reaches the window.
    const int view = ClampYearView(main.YearView());
    target.ApplyYearView(view, redraw);
}

}  // namespace cindral
