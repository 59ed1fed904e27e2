// Small plans and hand-set engine figures for the chart builders' tests.
#pragma once

#include "charts/logic/ChartBuilders.h"
#include "support/EngineFixtures.h"

#include <memory>
#include <string>
#include <vector>

namespace cindral::testing {

// An empty plan starting in startMonth of 2026.
inline std::unique_ptr<PlanState> ChartPlan(int startMonth = 1) {
    auto state = MakeEmptyPlan();
    state->Plan.StartYear = 2026;
    state->Plan.StartMonth = static_cast<Integer>(startMonth);
    return state;
}

inline void SetSalesRow(PlanRecord& plan, int row, const char* description, const char* unitPrice, Long everyMonth) {
    SalesCategory& category = plan.SalesCategories[row];
    category.Description.AssignBytes(description);
    category.UnitPrice = Currency::Parse(unitPrice);
    for (int m = 1; m <= 36; ++m) category.Amount[m] = everyMonth;
}

inline void SetExpenseRow(PlanRecord& plan, int row, const char* description, Byte type, Long everyMonth) {
    ExpenseCategory& category = plan.ExpenseCategories[row];
    category.Description.AssignBytes(description);
    category.ExpenseType = type;
    for (int m = 1; m <= 36; ++m) category.Amount[m] = everyMonth;
}

inline Currency Money(const char* text) {
    return Currency::Parse(text);
}

// The four charts of a chart built from the plan and figures.
inline ChartContent Build(int code, const PlanRecord& plan, const ChartFigures& figures) {
    return BuildChart(ChartInfoOf(code), plan, figures);
}

// The labels of a chart's points, in order.
inline std::vector<std::string> Labels(const GraphData& graph) {
    std::vector<std::string> out;
    for (int p = 1; p <= graph.PointCount(); ++p) out.push_back(graph.Label(p));
    return out;
}

}  // namespace cindral::testing
