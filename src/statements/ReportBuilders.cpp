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
#include <QLocale>

#include <functional>
#include <stdexcept>

namespace cindral {

namespace {

using BuildReport = std::function<Report(const EngineContext&, const ReportLocale&)>;

void FinishForPlanDocument(ReportWindowId id, const WindowContext& context, Report report, const ReportOutputMode& mode,
                           PlanReportOutput* output) {
    if (output == nullptr) throw std::logic_error("a plan-document build needs somewhere to print or export to");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ScopeGuard pointer([] { QApplication::restoreOverrideCursor(); });
    ReportWindow window(id, context);
    window.ShowReport(std::move(report));
    // The beginning balance sheet has no printed page: it always exports, as its two-column
    // table dated from the forecast's start.
    const QString title = QString::fromStdString(window.Shown().DocumentTitle);
    if (id == ReportWindowId::BegBal) {
        output->ExportReportTable(window.Shown(), title, ReportTableColumns::OpeningBalance);
    } else if (mode.FinishBy() == ReportOutputMode::Finish::Print) {
        output->PrintReportBatch(window, mode);
    } else {
        output->ExportReportTable(window.Shown(), title, ReportTableColumns::Summary);
    }
}

void FinishOnScreen(ReportWindowId id, const WindowContext& context, Report report, const ReportOutputMode& mode) {
    WindowRegistry& windows = context.Main.Windows();
    const QString name = ReportWindowName(id);
    context.State.Window.CurrentReportForm = name;
    ReportWindow* window = nullptr;
    {
        // Loaded hidden and shown once it is filled.
        const bool autoShow = windows.AutoShowChildren();
        windows.SetAutoShowChildren(false);
        const ScopeGuard restore([&windows, autoShow] { windows.SetAutoShowChildren(autoShow); });
        window = qobject_cast<ReportWindow*>(windows.Load(name));
    }
    if (window == nullptr) return;
    const bool yearViews = report.HasYearViews;
    window->ShowReport(std::move(report));
    if (yearViews) ApplyReportYearView(context.Main, context.State, false, *window);
    if (!mode.HiddenReportMode) windows.Show(window);
}

ReportLocale LocaleOf(const WindowContext& context) {
    ReportLocale locale = ReportLocaleOf(QLocale());
    locale.CurrencySign = context.State.Env.CurrencySign.toStdString();
    return locale;
}

void RunBuilder(ReportWindowId id, const WindowContext& context, const ReportOutputMode& mode, PlanReportOutput* output,
                const BuildReport& build) {
    CommitPendingEdits(context.Main.Windows());
    const EngineContext engine = MakeEngineContext(context.State.Plan(), context.State.Engine);
    Report report = build(engine, LocaleOf(context));
    if (mode.PlanReportMode) {
        FinishForPlanDocument(id, context, std::move(report), mode, output);
    } else {
        FinishOnScreen(id, context, std::move(report), mode);
    }
}

}  // namespace

void ShowProfitLossStatement(const WindowContext& context, const ReportOutputMode& mode, PlanReportOutput* output) {
    RunBuilder(
        ReportWindowId::RIncome, context, mode, output,
        [](const EngineContext& engine, const ReportLocale& locale) { return BuildProfitLossReport(engine, locale); });
}

void ShowProjectionReport(const WindowContext& context, const ReportOutputMode& mode, PlanReportOutput* output) {
    const int variant = context.State.Window.ReportVariant == 1 ? 1 : 0;
    RunBuilder(ReportWindowId::RSales, context, mode, output,
               [variant](const EngineContext& engine, const ReportLocale& locale) {
                   return BuildProjectionReport(engine, variant, locale);
               });
}

void BuildCashPlan(const WindowContext& context, const ReportOutputMode& mode, PlanReportOutput* output) {
    RunBuilder(
        ReportWindowId::RCash, context, mode, output,
        [](const EngineContext& engine, const ReportLocale& locale) { return BuildCashPlanReport(engine, locale); });
}

void BuildBalanceSheet(const WindowContext& context, const ReportOutputMode& mode, PlanReportOutput* output) {
    RunBuilder(ReportWindowId::RBal, context, mode, output,
               [](const EngineContext& engine, const ReportLocale& locale) {
                   return BuildBalanceSheetReport(engine, locale);
               });
}

void ShowBeginningBalanceSheet(const WindowContext& context, const ReportOutputMode& mode, PlanReportOutput* output) {
    RunBuilder(ReportWindowId::BegBal, context, mode, output,
               [](const EngineContext& engine, const ReportLocale& locale) {
                   return BuildBeginningBalanceReport(engine, locale);
               });
}

void ShowRatioAnalysis(const WindowContext& context, const ReportOutputMode& mode, PlanReportOutput* output) {
    RunBuilder(
        ReportWindowId::RRatio, context, mode, output,
        [](const EngineContext& engine, const ReportLocale& locale) { return BuildRatioReport(engine, locale); });
}

void ShowInputDataReport(const WindowContext& context) {
    CommitPendingEdits(context.Main.Windows());
    FinishOnScreen(ReportWindowId::RData, context, BuildInputDataReport(context.State.Plan().Plan, LocaleOf(context)),
                   ReportOutputMode::Screen());
}

bool ShowStatement(ReportWindowId window, const WindowContext& context, const ReportOutputMode& mode,
                   PlanReportOutput* output) {
    switch (window) {
        case ReportWindowId::RIncome:
            ShowProfitLossStatement(context, mode, output);
            return true;
        case ReportWindowId::RSales:
            ShowProjectionReport(context, mode, output);
            return true;
        case ReportWindowId::RCash:
            BuildCashPlan(context, mode, output);
            return true;
        case ReportWindowId::RBal:
            BuildBalanceSheet(context, mode, output);
            return true;
        case ReportWindowId::BegBal:
            ShowBeginningBalanceSheet(context, mode, output);
            return true;
        case ReportWindowId::RRatio:
            ShowRatioAnalysis(context, mode, output);
            return true;
        case ReportWindowId::RData:
            ShowInputDataReport(context);
            return true;
    }
    return false;
}

void ApplyReportYearView(MainFrame& main, AppState& state, bool redraw, ReportWindow& target) {
    const int view = ClampYearView(main.YearView());
    state.Window.BestFitOrientation = BestFitOrientationFor(view);
    state.Window.YearView = view;
    target.ApplyYearView(view, redraw);
}

}  // namespace cindral
