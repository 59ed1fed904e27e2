// Building each statement's report model for a rich plan (20 sales and 20 expense rows, every
// asset and loan list full, imported balances): once with the engine's computation the report
// needs, once from results already computed (the report model alone); and writing one report
// table for the plan document.
#include "engine/BalanceSheet.h"
#include "engine/OpeningBalances.h"
#include "statements/logic/BalanceSheetReport.h"
#include "statements/logic/CashPlanReport.h"
#include "statements/logic/ProfitLossReport.h"
#include "statements/logic/ProjectionReport.h"
#include "statements/logic/RatioReport.h"
#include "statements/logic/ReportTableRtf.h"
#include "support/EngineFixtures.h"
#include "support/ForecastFixtures.h"

#include <benchmark/benchmark.h>

namespace {

using cindral::EngineContext;

cindral::testing::EngineFixture RichPlan() {
    return cindral::testing::EngineFixture(cindral::testing::MakeReconcilingPlan());
}

template <class Build>
void Run(benchmark::State& state, Build build) {
    const auto fixture = RichPlan();
    const EngineContext context = fixture.Context();
    for (auto _ : state) benchmark::DoNotOptimize(build(context));
}

void CashPlanReport(benchmark::State& state) {
    Run(state, [](const EngineContext& c) { return cindral::BuildCashPlanReport(c); });
}
BENCHMARK(CashPlanReport)->Unit(benchmark::kMicrosecond);

void BalanceSheetReport(benchmark::State& state) {
    Run(state, [](const EngineContext& c) { return cindral::BuildBalanceSheetReport(c); });
}
BENCHMARK(BalanceSheetReport)->Unit(benchmark::kMicrosecond);

void ProfitLossReport(benchmark::State& state) {
    Run(state, [](const EngineContext& c) { return cindral::BuildProfitLossReport(c); });
}
BENCHMARK(ProfitLossReport)->Unit(benchmark::kMicrosecond);

void IncomeProjectionReport(benchmark::State& state) {
    Run(state, [](const EngineContext& c) { return cindral::BuildProjectionReport(c, 0); });
}
BENCHMARK(IncomeProjectionReport)->Unit(benchmark::kMicrosecond);

void ExpenseProjectionReport(benchmark::State& state) {
    Run(state, [](const EngineContext& c) { return cindral::BuildProjectionReport(c, 1); });
}
BENCHMARK(ExpenseProjectionReport)->Unit(benchmark::kMicrosecond);

// The report model alone, from the engine's results.
void CashPlanModelOnly(benchmark::State& state) {
    const auto fixture = RichPlan();
    const EngineContext context = fixture.Context();
    const cindral::CashPlan cash = cindral::ComputeCashPlan(context);
    for (auto _ : state) benchmark::DoNotOptimize(cindral::BuildCashPlanReport(cash, context.Plan, false));
}
BENCHMARK(CashPlanModelOnly)->Unit(benchmark::kMicrosecond);

void BalanceSheetModelOnly(benchmark::State& state) {
    const auto fixture = RichPlan();
    const EngineContext context = fixture.Context();
    const cindral::BalanceSheet sheet = cindral::ComputeBalanceSheet(context);
    for (auto _ : state) benchmark::DoNotOptimize(cindral::BuildBalanceSheetReport(sheet, context.Plan, false));
}
BENCHMARK(BalanceSheetModelOnly)->Unit(benchmark::kMicrosecond);

void ProfitLossModelOnly(benchmark::State& state) {
    const auto fixture = RichPlan();
    const EngineContext context = fixture.Context();
    const cindral::ForecastInputs inputs(context);
    const cindral::CashPlan cash = cindral::ComputeCashPlan(inputs, cindral::ComputeOpeningBalances(inputs));
    for (auto _ : state) benchmark::DoNotOptimize(cindral::BuildProfitLossReport(inputs, cash, false));
}
BENCHMARK(ProfitLossModelOnly)->Unit(benchmark::kMicrosecond);

void RatioReport(benchmark::State& state) {
    Run(state, [](const EngineContext& c) { return cindral::BuildRatioReport(c); });
}
BENCHMARK(RatioReport)->Unit(benchmark::kMicrosecond);

// The ratio model alone: 39 columns of working values and figures from the engine's results.
void RatioModelOnly(benchmark::State& state) {
    const auto fixture = RichPlan();
    const EngineContext context = fixture.Context();
    const cindral::RatioSource source = cindral::ComputeRatioSource(context);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            cindral::BuildRatioReport(source, context.Plan.StartMonth, context.Plan.StartYear, false));
}
BENCHMARK(RatioModelOnly)->Unit(benchmark::kMicrosecond);

// The engine's part of the ratio analysis: the balance sheet and the month sums.
void RatioSourceOnly(benchmark::State& state) {
    Run(state, [](const EngineContext& c) { return cindral::ComputeRatioSource(c); });
}
BENCHMARK(RatioSourceOnly)->Unit(benchmark::kMicrosecond);

// One report table for the plan document (the profit and loss statement, the largest), from
// the report to the file's bytes.
void ReportTableExport(benchmark::State& state) {
    const auto fixture = RichPlan();
    const cindral::Report report = cindral::BuildProfitLossReport(fixture.Context());
    for (auto _ : state) {
        benchmark::DoNotOptimize(cindral::WriteReportTableRtf(
            report, report.DocumentTitle, "For years ending December - 2027, 2028, 2029", 70, false));
    }
}
BENCHMARK(ReportTableExport)->Unit(benchmark::kMicrosecond);

}  // namespace
