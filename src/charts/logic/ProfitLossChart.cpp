// The profit and loss chart: income, gross profit, operating income and net income.
#include "charts/logic/ChartBuilders.h"
#include "charts/logic/GraphFill.h"

namespace cindral {

namespace {

// A set that lies on the set drawn before it (`under`) keeps its own colour but is drawn dashed,
// so that the one under it shows through its gaps.
void DashOver(GraphData& graph, int set, int under) {
    graph.SetCurrentPoint(under);
    const int underPattern = graph.SlotPattern();
    graph.SetCurrentPoint(set);
    graph.SetSlotPattern(underPattern == 1 ? 2 : 1);
}

}  // namespace

void FillProfitLossChart(const PlanRecord& plan, const ChartFigures& f, const ChartLocale& locale,
                         std::array<GraphData, 4>& graphs) {
    using namespace chartfill;
    bool grossEqualsIncome = true;
    bool netEqualsOperating = true;
    std::array<std::array<Currency, 3>, 4> totals{};  // [set][year]
    for (int k = 0; k < 3; ++k) {
        GraphData& graph = graphs[static_cast<std::size_t>(k)];
        StartYearGraph(graph, k, plan, locale);
        for (int n = 1; n <= 12; ++n) {
            const int m = FirstMonth(k) + n - 1;
            const Currency income = f.Sales[m];
            const Currency gross = income - f.CostOfSales[m];
            const Currency operating = gross - (f.Expenses[m] + f.Depreciation[m] + f.Amortization[m] + f.BadDebts[m]);
            const Currency net = operating - (f.EstimatedTaxes[m] + f.Interest[m]);
            if (income != gross) grossEqualsIncome = false;
            if (operating != net) netEqualsOperating = false;
            const std::array<Currency, 4> values{income, gross, operating, net};
            for (std::size_t s = 0; s < 4; ++s) totals[s][static_cast<std::size_t>(k)] += values[s];
            WritePoint(graph, n, {income.ToDouble(), gross.ToDouble(), operating.ToDouble(), net.ToDouble()});
        }
    }
    GraphData& summary = graphs[3];
    StartSummaryGraph(summary);
    WriteSummarySets(summary, totals);
    for (GraphData& graph : graphs) {
        if (grossEqualsIncome) DashOver(graph, 2, 1);
        if (netEqualsOperating) DashOver(graph, 4, 3);
    }
}

}  // namespace cindral
