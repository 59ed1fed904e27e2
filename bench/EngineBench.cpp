#include "engine/BalanceSheet.h"
#include "engine/CashPlan.h"
#include "engine/LoanMath.h"
#include "engine/MonthSums.h"
#include "engine/OpeningBalances.h"
#include "support/EngineFixtures.h"
#include "support/ForecastFixtures.h"

#include <benchmark/benchmark.h>

namespace {

// A rich plan: 20 sales rows, 20 expense rows, every asset and loan list full, imported balances.
cindral::testing::EngineFixture RichPlan() {
    return cindral::testing::EngineFixture(cindral::testing::MakeReconcilingPlan());
}

// One full forecast as a compute-only reader runs it: opening balances, cash plan, balance sheet.
void FullForecast(benchmark::State& state) {
    const auto fixture = RichPlan();
    const cindral::EngineContext context = fixture.Context();
    for (auto _ : state) benchmark::DoNotOptimize(cindral::ComputeBalanceSheet(context));
}
BENCHMARK(FullForecast)->Unit(benchmark::kMicrosecond);

void CashPlanOnly(benchmark::State& state) {
    const auto fixture = RichPlan();
    const cindral::EngineContext context = fixture.Context();
    for (auto _ : state) benchmark::DoNotOptimize(cindral::ComputeCashPlan(context));
}
BENCHMARK(CashPlanOnly)->Unit(benchmark::kMicrosecond);

void OpeningBalancesOnly(benchmark::State& state) {
    const auto fixture = RichPlan();
    const cindral::EngineContext context = fixture.Context();
    for (auto _ : state) benchmark::DoNotOptimize(cindral::ComputeOpeningBalances(context));
}
BENCHMARK(OpeningBalancesOnly)->Unit(benchmark::kMicrosecond);

// What a profit and loss statement asks for besides the cash plan: the month sums of every month.
void ProfitAndLossSums(benchmark::State& state) {
    const auto fixture = RichPlan();
    const cindral::EngineContext context = fixture.Context();
    const cindral::CashPlan cash = cindral::ComputeCashPlan(context);
    for (auto _ : state) {
        cindral::Currency total;
        for (int m = 1; m <= 36; ++m) {
            total += cindral::SalesForMonths(context, m, m) - cindral::CostOfSalesForMonths(context, m, m) -
                     cindral::ExpensesForMonths(context, m, m) - cindral::BadDebtsForMonths(context, m, m) -
                     cindral::DepreciationForMonths(context, m, m) - cindral::AmortizationForMonths(context, m, m) -
                     cindral::InterestForMonths(context, cash.Results, m, m);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(ProfitAndLossSums)->Unit(benchmark::kMicrosecond);

}  // namespace
