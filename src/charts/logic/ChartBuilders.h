#pragma once

#include "charts/logic/ChartFigures.h"
#include "charts/logic/ChartTable.h"
#include "charts/logic/GraphData.h"
#include "model/PlanRecord.h"

#include <array>
#include <string>
#include <string_view>

namespace cindral {

// The abbreviated month names the year charts are labelled with (the program keeps the English
// ones on every desktop).
struct ChartLocale {
    std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
};

// One chart as its builder leaves it: the window's four charts filled (Year 1, Year 2, Year 3,
// the summary), the title panel's caption (ending in " ( )" until a view is chosen), the help
// topic and the title of its picture in the plan document.
struct ChartContent {
    ChartInfo Chart;
    std::string Caption;
    int HelpContextId = 0;
    std::string Title;
    std::array<GraphData, 4> Graphs;
};

// Builds a chart from the plan and the engine's figures (the figures of the run its window
// needs, EngineRunOf). The four charts start from the window's design every time, so nothing
// of an earlier chart in the same window remains.
ChartContent BuildChart(const ChartInfo& chart, const PlanRecord& plan, const ChartFigures& figures,
                        const ChartLocale& locale = {}, std::string_view currencySign = "$");

// The builders' own steps, filling the four charts of their window.
// Income (variant 0) or expense (1) projection: one set, the sheet's monthly total.
void FillProjectionChart(int variant, const PlanRecord& plan, const ChartFigures& figures, const ChartLocale& locale,
                         std::array<GraphData, 4>& graphs);
// Break-even income (0: income against the seven costs) or cash (1: receipts against cash
// required) analysis: two sets, yearly totals in the summary.
void FillBreakEvenChart(int variant, const PlanRecord& plan, const ChartFigures& figures, const ChartLocale& locale,
                        std::array<GraphData, 4>& graphs);
// Income, gross profit, operating income and net income; a set that equals the one before it
// in every month of the plan is drawn dashed over it, in its own colour.
void FillProfitLossChart(const PlanRecord& plan, const ChartFigures& figures, const ChartLocale& locale,
                         std::array<GraphData, 4>& graphs);
// Financial position (0) or cash summary (1): three sets, the year-end values in the summary.
void FillBalanceChart(int variant, const PlanRecord& plan, const ChartFigures& figures, const ChartLocale& locale,
                      std::array<GraphData, 4>& graphs);
// Income (0) or expenses (1) by category: one pie a period.
void FillCategoryPieChart(int variant, const PlanRecord& plan, const ChartFigures& figures,
                          std::array<GraphData, 4>& graphs);

// Readies the chart of a plan picture: the profit and loss chart's short legend of set 3
// ("Oper. income") and, when plan charts are not in colour, the grey style (the profit and
// loss chart's DrawStyle 0, the window's DrawMono for the others).
void PrepareExportGraph(const ChartInfo& chart, GraphData& graph, bool inColor);

// The label of a pie slice: the item's name and its share ("Rent-12.5%"); the share is
// rounded to four decimals first and shown to one decimal, halves away from zero.
std::string SliceLabel(const std::string& name, Currency share);

}  // namespace cindral
