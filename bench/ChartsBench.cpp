// The charts: the data of all nine charts of a rich plan (the builders alone, and with the
// engine run each builder starts with), and one plan picture with its block written the way
// the plan binder asks for it. Runs offscreen by itself:
//   build/release/bench/cindral_bench_charts
#include "ThrowAwayProfile.h"
#include "charts/ChartBuilders.h"
#include "charts/ChartRenderer.h"
#include "charts/logic/ChartBuilders.h"
#include "charts/logic/ChartFigures.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "shell/MainWindow.h"
#include "support/EngineFixtures.h"
#include "support/ForecastFixtures.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

cindral::testing::EngineFixture RichPlan() {
    return cindral::testing::EngineFixture(cindral::testing::MakeReconcilingPlan());
}

// The nine charts filled from one set of figures: the builders' own work.
void NineChartsFromFigures(benchmark::State& state) {
    const auto fixture = RichPlan();
    const cindral::EngineContext context = fixture.Context();
    const cindral::ChartFigures figures = cindral::ComputeChartFigures(context, cindral::ChartEngineRun::BalanceSheet);
    for (auto _ : state) {
        for (int code = 0; code < cindral::kChartCodes; ++code) {
            benchmark::DoNotOptimize(cindral::BuildChart(cindral::ChartInfoOf(code), fixture.State->Plan, figures));
        }
    }
}
BENCHMARK(NineChartsFromFigures)->Unit(benchmark::kMicrosecond);

// The nine charts as the Graphs menu builds them: each with its engine run first.
void NineChartsWithEngine(benchmark::State& state) {
    const auto fixture = RichPlan();
    const cindral::EngineContext context = fixture.Context();
    for (auto _ : state) {
        for (int code = 0; code < cindral::kChartCodes; ++code) {
            const cindral::ChartInfo& chart = cindral::ChartInfoOf(code);
            const cindral::ChartFigures figures =
                cindral::ComputeChartFigures(context, cindral::EngineRunOf(chart.Window));
            benchmark::DoNotOptimize(cindral::BuildChart(chart, fixture.State->Plan, figures));
        }
    }
}
BENCHMARK(NineChartsWithEngine)->Unit(benchmark::kMicrosecond);

// The picture of one chart alone: drawing it and writing the PNG file.
void WriteOneGraphPicture(benchmark::State& state) {
    const auto fixture = RichPlan();
    const cindral::ChartFigures figures =
        cindral::ComputeChartFigures(fixture.Context(), cindral::ChartEngineRun::BalanceSheet);
    const cindral::ChartContent chart = cindral::BuildChart(cindral::ChartInfoOf(2), fixture.State->Plan, figures);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.png"));
    for (auto _ : state) cindral::WriteGraphPicture(chart.Graphs[3], QSizeF(6990, 3795), path);
}
BENCHMARK(WriteOneGraphPicture)->Unit(benchmark::kMillisecond);

// One plan picture (the profit and loss summary) with its probe and block, as a build makes it.
void ExportOnePicture(benchmark::State& state) {
    QTemporaryDir home;
    const auto shell = cindral::RunStartup(cindral::tools::ThrowAwayProfile(home));
    if (!shell) {
        state.SkipWithError("the program did not start");
        return;
    }
    const auto plan = cindral::testing::MakeReconcilingPlan();
    shell->State().Plan().Plan = plan->Plan;
    shell->State().Plan().Accounts = plan->Accounts;
    const cindral::WindowContext context{shell->State(), shell->Main(), shell->Svc()};
    for (auto _ : state) {
        cindral::ChartBlock block =
            cindral::MakeChartBlock(context, 2, cindral::ChartOutputMode::PlanExport(4, 1), 0, {});
        // The picture is drawn and encoded as the export of the bound plan asks for it.
        QByteArray png = block.Picture.Png();
        benchmark::DoNotOptimize(png);
    }
}
BENCHMARK(ExportOnePicture)->Unit(benchmark::kMillisecond);

}  // namespace
