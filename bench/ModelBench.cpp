/*
 * Times two operations on a rich plan built once before each loop: encoding its plan record, and
 * the check for unsaved changes.
 */
#include "model/PlanModified.h"
#include "model/RecordIO.h"
#include "support/PlanFixtures.h"

#include <benchmark/benchmark.h>

namespace {

void EncodePlanRecord(benchmark::State& state) {
    auto plan = cindral::testing::MakeRichPlan();
    for (auto _ : state) benchmark::DoNotOptimize(cindral::EncodeRecord(plan->Plan));
}
BENCHMARK(EncodePlanRecord);

// Each iteration repeats the same check on an unchanged plan.
void UnsavedChangesTest(benchmark::State& state) {
    auto plan = cindral::testing::MakeRichPlan();
    for (auto _ : state) benchmark::DoNotOptimize(cindral::IsPlanModified(*plan));
}
BENCHMARK(UnsavedChangesTest);

}  // namespace
