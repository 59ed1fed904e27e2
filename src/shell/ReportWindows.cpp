// The main window's report and chart windows: at most one over the section window, and the
// printing of the one shown.
#include "platform/forms/AppState.h"
#include "platform/forms/ReportFrame.h"
#include "platform/forms/WindowNames.h"
#include "shell/MainWindow.h"

#include <QCoreApplication>

namespace cindral {

namespace {

// The windows the report and chart commands build, by name.
bool IsReportOrChartWindow(const QString& name) {
    namespace n = WindowNames;
    // A fixed list of twelve names; ShowReportWindow ignores names outside it that have no
    // builder.
    for (const QString* known :
         {&n::BeginningBalance, &n::ProfitLoss, &n::Projection, &n::CashPlan, &n::BalanceSheet, &n::Ratios,
          &n::InputSummary, &n::LineChart, &n::BreakEvenChart, &n::ProfitLossChart, &n::BarChart, &n::PieChart}) {
        if (name == *known) return true;
    }
    return false;
}

}  // namespace

// Unloads the first loaded window that qualifies, and at most one. processEvents lets the unload's
// queued events run before the caller goes on.
void MainWindow::UnloadFirstReport(const std::function<bool(const ChildWindow&)>& qualifies) {
    for (ChildWindow* window : registry_->LoadedWindows()) {
        if (!qualifies(*window)) continue;
        // Another window takes its place, so the section tabs stay hidden.
        registry_->Unload(window, UnloadCause::Replaced);
        QCoreApplication::processEvents();
        return;
    }
}

// Removes the resources window or the current report form, whichever the registry lists first.
void MainWindow::UnloadExistingReport() {
    const QString current = state_.Window.CurrentReportForm;
    UnloadFirstReport([&current](const ChildWindow& window) {
        return window.Name() == WindowNames::Resources || window.Name() == current;
    });
}

// Any report, chart or resources window qualifies except the active one, so the window just shown
// stays.
void MainWindow::UnloadExistingReport2() {
    const ChildWindow* active = registry_->ActiveWindow();
    const QString activeName = active != nullptr ? active->Name() : QString();
    UnloadFirstReport([&activeName](const ChildWindow& window) {
        const bool kind = window.FormTag() == FormTags::Chart || window.FormTag() == FormTags::Report ||
                          window.Name() == WindowNames::Resources;
        return kind && window.Name() != activeName;
    });
}

void MainWindow::UnloadCurrentReportForm() {
    const QString current = state_.Window.CurrentReportForm;
    UnloadFirstReport([&current](const ChildWindow& window) { return window.Name() == current; });
}

void MainWindow::ShowReportWindow(const QString& name) {
    // A registered, non-empty builder wins and handles the statement itself. Otherwise only a
    // known report or chart name is recorded as CurrentReportForm and then shown, or just loaded
    // when children are not shown automatically.
    const auto builder = ReportBuilders.find(name);
    if (builder != ReportBuilders.end() && builder->second) {
        builder->second();
        return;
    }
    if (!IsReportOrChartWindow(name)) return;
    state_.Window.CurrentReportForm = name;
    if (registry_->AutoShowChildren()) {
        registry_->Show(name);
    } else {
        registry_->Load(name);
    }
}

void MainWindow::PrintStandardReport() {
    PrintStandard(RunReportPrinting, false);
}

void MainWindow::PrintStandardChart() {
    PrintStandard(RunChartPrinting, true);
}

// The heading comes from the active window before the options dialog opens. Without the options
// callback, or when the dialog is cancelled, nothing prints. Afterwards focus returns to the
// active window's focused control, and for charts that control is repainted.
void MainWindow::PrintStandard(const std::function<void(const PrintJobOptions&)>& printing, bool chart) {
    ChildWindow* active = registry_->ActiveWindow();
    const QString heading = PrintHeading(TitlePanelCaption(active));
    // Without options confirmed nothing is printed.
    if (!RunPrintOptions) return;
    const std::optional<PrintJobOptions> options = RunPrintOptions(QStringLiteral("Print - ") + heading);
    if (!options) return;
    if (printing) printing(*options);
    if (active == nullptr) return;
    if (QWidget* control = active->focusWidget()) {
        control->setFocus(Qt::OtherFocusReason);
        if (chart) control->update();  // the chart draws itself again
    }
}

}  // namespace cindral
