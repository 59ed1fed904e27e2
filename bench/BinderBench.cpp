// The plan binder: the whole bakery cafe sample plan bound headless in the running program
// (offscreen), with the time spent in the report and chart builders counted apart. Run:
//   build/release/bench/cindral_bench_binder
#include "ThrowAwayProfile.h"
#include "binder/AppBinding.h"
#include "binder/PlanBinder.h"
#include "model/Workspace.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/ShellWorkspace.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The program's builders, timed.
class TimedBuilders final : public cindral::PlanObjectBuilders {
public:
    // Forwards every build to the wrapped builders, which are held by reference and must outlive
    // this object, and adds the time of each call to a running total.
    explicit TimedBuilders(cindral::PlanObjectBuilders& inner) : inner_(inner) {}
    cindral::PlanBlock MakeReportBlock(int code, const LeftEdge& leftEdge) override {
        QElapsedTimer timer;
        timer.start();
        // Only the inner call is inside the timer; the block is handed back as the inner builders
        // made it.
        cindral::PlanBlock block = inner_.MakeReportBlock(code, leftEdge);
        reportNs += timer.nsecsElapsed();
        return block;
    }
    cindral::PlanBlock MakeChartBlock(int code, int period, int alignment, const AlignedLeftEdge& leftEdge) override {
        QElapsedTimer timer;
        timer.start();
        cindral::PlanBlock block = inner_.MakeChartBlock(code, period, alignment, leftEdge);
        chartNs += timer.nsecsElapsed();
        return block;
    }
    // These totals are never reset, so they add up across every iteration and are divided by the
    // iteration count at the end.
    qint64 reportNs = 0;
    qint64 chartNs = 0;

private:
    cindral::PlanObjectBuilders& inner_;
};

void BindSamplePlan(benchmark::State& state) {
    QTemporaryDir home;
    auto shell = cindral::RunStartup(cindral::tools::ThrowAwayProfile(home));
    if (!shell) {
        state.SkipWithError("the program did not start");
        return;
    }
    // Lets events queued during start-up be handled before the plan is opened.
    QApplication::processEvents();
    // A copy of its own: opening a plan locks its file.
    const QString plan = home.filePath(QStringLiteral("Bakery Cafe Sample.bp1"));
    QFile::copy(QDir(QStringLiteral(CINDRAL_SAMPLES_DIR)).filePath(QStringLiteral("Bakery Cafe Sample.bp1")), plan);
    if (!shell->File().OpenPlanFile(plan)) {
        state.SkipWithError("the sample plan did not open");
        return;
    }
    QApplication::processEvents();
    // The same context feeds both the timed builders and the binder's input, so the binder works
    // on the plan loaded in this shell.
    const cindral::WindowContext context{shell->State(), shell->Main(), shell->Svc()};
    cindral::AppObjectBuilders builders(context);
    TimedBuilders timed(builders);
    int pages = 0;
    for (auto _ : state) {
        // A fresh binder each iteration binds the whole plan from scratch; it is given the timed
        // builders, so every report and chart it asks for is counted.
        cindral::PlanBinder binder(cindral::PlanBindInputFor(context, shell->Work().LoadedPlanEditor()), timed);
        if (!binder.BuildPlanDocument()) state.SkipWithError("the build was cancelled");
        // Only the last iteration's page count is kept; the plan does not change between runs.
        pages = binder.Facts().PageCount;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["pages"] = pages;
    // Average per run: for example, 30,000,000 ns of report time over 3 iterations gives 30e6 /
    // 1e6 / 3 = 10 ms.
    state.counters["report_ms"] = static_cast<double>(timed.reportNs) / 1e6 / runs;
    state.counters["chart_ms"] = static_cast<double>(timed.chartNs) / 1e6 / runs;
}
// The fixed three iterations are the divisor of the report and chart averages above.
BENCHMARK(BindSamplePlan)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
