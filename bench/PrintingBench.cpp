// Report printing: one year view of a rich plan's cash plan printed to the PDF sink, as a plan
// report page and through the report window's own printout. Runs offscreen by itself:
//   build/release/bench/cindral_bench_printing
#include "ThrowAwayProfile.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/services/fakes/FakeServices.h"
#include "shell/MainWindow.h"
#include "statements/PlanReportPrinter.h"
#include "statements/ReportBuilders.h"
#include "statements/ReportPrintingDialog.h"
#include "statements/ReportWindow.h"
#include "support/ForecastFixtures.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The program started on the rich plan, printing into a PDF file.
struct PrintingProgram {
    QTemporaryDir home;
    cindral::FakeServices fakes;
    std::unique_ptr<cindral::Shell> shell;

    PrintingProgram() {
        cindral::StartupOptions options = cindral::tools::ThrowAwayProfile(home);
        options.InjectedServices.emplace(fakes.View());
        shell = cindral::RunStartup(options);
        if (!shell) return;
        const auto plan = cindral::testing::MakeReconcilingPlan();
        shell->State().Plan().Plan = plan->Plan;
        shell->State().Plan().Accounts = plan->Accounts;
    }
    cindral::WindowContext Context() { return {shell->State(), shell->Main(), shell->Svc()}; }
};

// A plan report page: the cash plan's Year 1 in a window of its own, printed as one job.
void PlanPageOfTheCashPlan(benchmark::State& state) {
    PrintingProgram program;
    if (!program.shell) {
        state.SkipWithError("the program did not start");
        return;
    }
    cindral::PlanReportPrinter printer(program.Context());
    cindral::ReportWindow window(cindral::ReportWindowId::RCash, program.Context());
    cindral::ShowStatement(cindral::ReportWindowId::RCash, program.Context());
    auto* shown = qobject_cast<cindral::ReportWindow*>(program.shell->Main().Windows().ActiveWindow());
    if (shown == nullptr) {
        state.SkipWithError("the cash plan did not open");
        return;
    }
    window.ShowReport(shown->Shown());
    for (auto _ : state) printer.PrintReportBatch(window, cindral::ReportOutputMode::PlanPrint(1, 1, false));
}
BENCHMARK(PlanPageOfTheCashPlan)->Unit(benchmark::kMillisecond);

// File > Print's printout of the view shown, the "Printing report..." dialog included.
void ReportWindowPrintout(benchmark::State& state) {
    PrintingProgram program;
    if (!program.shell) {
        state.SkipWithError("the program did not start");
        return;
    }
    cindral::ShowStatement(cindral::ReportWindowId::RCash, program.Context());
    for (auto _ : state) cindral::RunReportPrinting(program.Context(), cindral::PrintJobOptions{});
}
BENCHMARK(ReportWindowPrintout)->Unit(benchmark::kMillisecond);

}  // namespace
