/*
 * Fills the four chart models of each chart window from the plan and the engine figures.
 * BuildChart starts from fresh models of the window's design and picks the filler by window. Each
 * filler writes the three year charts with twelve month-labelled points and a summary with three
 * year points. Values go through the models' current set and point, so the helpers set these
 * before writing and set 1 is restored afterwards.
 */
#include "charts/logic/ChartBuilders.h"

#include "charts/logic/GraphFill.h"
#include "engine/MonthSums.h"
#include "engine/PlanRules.h"

#include <array>

namespace cindral {

namespace chartfill {

void WriteLegends(GraphData& graph, std::initializer_list<std::string_view> legends) {
    int set = 1;
    for (const std::string_view legend : legends) {
        // Sets are numbered from 1 in the order of the legends given.
        graph.SetCurrentSet(set++);
        graph.SetLegend(std::string(legend));
    }
    graph.SetCurrentSet(1);
}

void StartYearGraph(GraphData& graph, int k, const PlanRecord& plan, const ChartLocale& locale) {
    graph.SetPointCount(12);
    graph.SetCurrentPoint(1);
    // A start month outside 1 to 12 (a damaged file) counts on from January.
    int month = ((static_cast<int>(plan.StartMonth) - 1) % 12 + 12) % 12 + 1;
    for (int m = 1; m <= kForecastMonths; ++m) {
        // The loop walks every forecast month so the month name stays in step, but only months
        // 12k+1 to 12k+12 are labelled; with start month 4, year 2 begins with "Apr".
        if (m > 12 * k && m < 12 * k + 13)
            graph.PointLabel(locale.ShortMonthNames[static_cast<std::size_t>(month - 1)]);
        if (++month > 12) month = 1;
    }
}

void StartSummaryGraph(GraphData& graph) {
    graph.SetPointCount(3);
    graph.SetCurrentPoint(1);
    for (const char* label : {"Year 1", "Year 2", "Year 3"}) graph.PointLabel(label);
}

// Each value goes to its own set at the same point n, which leaves the last set current, so
// callers reset set 1 afterwards.
void WritePoint(GraphData& graph, int n, std::initializer_list<double> values) {
    int set = 1;
    for (const double value : values) {
        graph.SetCurrentSet(set++);
        graph.SetCurrentPoint(n);
        graph.PointValue(value);
    }
}

}  // namespace chartfill

using namespace chartfill;

void FillProjectionChart(int variant, const PlanRecord& plan, const ChartFigures& figures, const ChartLocale& locale,
                         std::array<GraphData, 4>& graphs) {
    std::array<Currency, 3> totals{};
    for (int k = 0; k < 3; ++k) {
        GraphData& graph = graphs[static_cast<std::size_t>(k)];
        StartYearGraph(graph, k, plan, locale);
        // The current point goes back to 1 after labelling, and the twelve values are written one
        // after another.
        graph.SetCurrentPoint(1);
        for (int m = FirstMonth(k); m < FirstMonth(k) + 12; ++m) {
            // Variant 1 charts expenses and any other value charts sales; each month also adds to
            // its year's summary total.
            const Currency value =
                variant == 1 ? ExpensesForMonth(plan, figures.PayrollBurden, m) : SalesForMonth(plan, m);
            graph.PointValue(value.ToDouble());
            totals[static_cast<std::size_t>(k)] += value;
        }
    }
    GraphData& summary = graphs[3];
    StartSummaryGraph(summary);
    summary.SetCurrentPoint(1);
    for (const Currency& total : totals) summary.PointValue(total.ToDouble());
}

void FillBreakEvenChart(int variant, const PlanRecord& plan, const ChartFigures& f, const ChartLocale& locale,
                        std::array<GraphData, 4>& graphs) {
    const bool cash = variant == 1;
    const auto legends = [cash](GraphData& graph) {
        if (cash) {
            WriteLegends(graph, {"Cash", "Cash required"});
        } else {
            WriteLegends(graph, {"Income", "COGS+Expenses"});
        }
    };
    std::array<std::array<Currency, 3>, 2> totals{};
    for (int k = 0; k < 3; ++k) {
        GraphData& graph = graphs[static_cast<std::size_t>(k)];
        legends(graph);
        StartYearGraph(graph, k, plan, locale);
        int n = 0;
        for (int m = FirstMonth(k); m < FirstMonth(k) + 12; ++m) {
            ++n;
            const Currency a = cash ? f.CashReceipts[m] : f.Sales[m];
            // The non-cash cost line is the sum of seven monthly figures: taxes, interest, bad
            // debts, amortization, depreciation, cost of sales and expenses.
            const Currency b = cash ? f.CashRequired[m]
                                    : f.EstimatedTaxes[m] + f.Interest[m] + f.BadDebts[m] + f.Amortization[m] +
                                          f.Depreciation[m] + f.CostOfSales[m] + f.Expenses[m];
            // totals[0] collects the first set and totals[1] the second, one entry per year, for
            // the summary.
            totals[0][static_cast<std::size_t>(k)] += a;
            totals[1][static_cast<std::size_t>(k)] += b;
            WritePoint(graph, n, {a.ToDouble(), b.ToDouble()});
        }
        graph.SetCurrentSet(1);
    }
    GraphData& summary = graphs[3];
    legends(summary);
    StartSummaryGraph(summary);
    WriteSummarySets(summary, totals);
}

void FillBalanceChart(int variant, const PlanRecord& plan, const ChartFigures& f, const ChartLocale& locale,
                      std::array<GraphData, 4>& graphs) {
    const bool cash = variant == 1;
    const auto legends = [cash](GraphData& graph) {
        if (cash) {
            WriteLegends(graph, {"Change in cash  ", "Ending cash  ", "Line of credit  "});
        } else {
            WriteLegends(graph, {"Assets  ", "Liabilities  ", "Equity  "});
        }
    };
    const auto values = [&f, cash](int m) -> std::array<Currency, 3> {
        if (cash) return {f.ChangeInCash[m], f.EndingCash[m], f.LineOfCredit[m]};
        return {f.TotalAssets[m], f.TotalLiabilities[m], f.Equity[m]};
    };
    std::array<std::array<Currency, 3>, 3> yearEnd{};  // [set][year]
    for (int k = 0; k < 3; ++k) {
        GraphData& graph = graphs[static_cast<std::size_t>(k)];
        legends(graph);
        StartYearGraph(graph, k, plan, locale);
        for (int n = 1; n <= 12; ++n) {
            const std::array<Currency, 3> v = values(FirstMonth(k) + n - 1);
            WritePoint(graph, n, {v[0].ToDouble(), v[1].ToDouble(), v[2].ToDouble()});
        }
        graph.SetCurrentSet(1);
        // The summary takes each year's twelfth month value rather than a sum over the year.
        const std::array<Currency, 3> end = values(FirstMonth(k) + 11);
        for (std::size_t s = 0; s < 3; ++s) yearEnd[s][static_cast<std::size_t>(k)] = end[s];
    }
    GraphData& summary = graphs[3];
    legends(summary);
    StartSummaryGraph(summary);
    WriteSummarySets(summary, yearEnd);
}

ChartContent BuildChart(const ChartInfo& chart, const PlanRecord& plan, const ChartFigures& figures,
                        const ChartLocale& locale, std::string_view currencySign) {
    ChartContent out;
    out.Chart = chart;
    // An empty chart caption falls back to the window's stored caption.
    out.Caption = std::string(chart.Caption.empty() ? ChartWindowDesignOf(chart.Window).StoredCaption : chart.Caption);
    out.HelpContextId = chart.HelpContextId;
    out.Title = std::string(chart.Title);
    // Fresh models from the design mean no points, legends or styles remain from a chart shown
    // before.
    out.Graphs = MakeWindowGraphs(chart.Window, currencySign);
    switch (chart.Window) {
        case ChartWindowId::ChtLine1:
            FillProjectionChart(chart.Variant, plan, figures, locale, out.Graphs);
            break;
        case ChartWindowId::ChtBrk1:
            FillBreakEvenChart(chart.Variant, plan, figures, locale, out.Graphs);
            break;
        case ChartWindowId::ChtPL:
            FillProfitLossChart(plan, figures, locale, out.Graphs);
            break;
        case ChartWindowId::ChtBar1:
            FillBalanceChart(chart.Variant, plan, figures, locale, out.Graphs);
            break;
        case ChartWindowId::ChtPie1:
            FillCategoryPieChart(chart.Variant, plan, figures, out.Graphs);
            break;
    }
    return out;
}

void PrepareExportGraph(const ChartInfo& chart, GraphData& graph, bool inColor) {
    graph.SetTextTarget(4);
    graph.SetTextSize(-60);
    // The profit and loss chart returns early, so its grey style is only DrawStyle 0 and
    // ApplyMonoStyle is never applied to it.
    if (chart.Window == ChartWindowId::ChtPL) {
        graph.SetCurrentSet(3);
        graph.SetLegend("Oper. income");
        graph.SetCurrentSet(1);
        if (!inColor) graph.SetDrawStyle(0);
        return;
    }
    if (!inColor) ApplyMonoStyle(chart.Window, graph);
}

}  // namespace cindral
