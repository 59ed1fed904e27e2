// The break-even charts and the profit and loss chart: the costs that take income to net
// income, yearly totals, and the sets drawn in another set's style when they coincide.
#include "ChartTestPlans.h"

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

// Month 5 of the break-even example: sales 10,000 and costs that add up to 8,200.
ChartFigures BreakEvenMonth() {
    // Only month 5 is set, so every other point of year 1 stays zero.
    ChartFigures f;
    f.Sales[5] = Money("10000");
    f.CostOfSales[5] = Money("4000");
    f.Expenses[5] = Money("3000");
    f.Depreciation[5] = Money("500");
    f.Amortization[5] = Money("100");
    f.BadDebts[5] = Money("200");
    f.Interest[5] = Money("150");
    f.EstimatedTaxes[5] = Money("250");
    return f;
}

TEST(BreakEvenChart, IncomeAgainstTheSevenCostsOfTheMonth) {
    const auto plan = ChartPlan(1);
    const ChartContent chart = Build(5, plan->Plan, BreakEvenMonth());
    const GraphData& year1 = chart.Graphs[0];
    EXPECT_DOUBLE_EQ(year1.Value(1, 5), 10000.0);
    EXPECT_DOUBLE_EQ(year1.Value(2, 5), 8200.0);
    EXPECT_DOUBLE_EQ(year1.Value(2, 4), 0.0);
    // The fourth graph holds yearly totals; point 1 is year 1, which only month 5 fills.
    EXPECT_DOUBLE_EQ(chart.Graphs[3].Value(2, 1), 8200.0);
    EXPECT_EQ(year1.Legend(1), "Income");
    EXPECT_EQ(year1.Legend(2), "COGS+Expenses");
    EXPECT_EQ(chart.Caption, "      Break-even Income Analysis ( )");
    EXPECT_EQ(chart.HelpContextId, 86);
}

// Only months 25 to 36 are filled, so year 3 alone has data: receipts total 366 and cash required
// 732, which makes receipts half the required total.
TEST(BreakEvenChart, CashAnalysisSetsReceiptsAgainstCashRequired) {
    const auto plan = ChartPlan(1);
    ChartFigures f;
    for (int m = 25; m <= 36; ++m) {
        f.CashReceipts[m] = Currency::FromWhole(m);
        f.CashRequired[m] = Currency::FromWhole(2 * m);
    }
    const ChartContent chart = Build(6, plan->Plan, f);
    double year3 = 0;
    for (int p = 1; p <= 12; ++p) year3 += chart.Graphs[2].Value(2, p);
    EXPECT_DOUBLE_EQ(chart.Graphs[3].Value(2, 3), year3);
    EXPECT_DOUBLE_EQ(chart.Graphs[3].Value(1, 3), year3 / 2);
    for (const GraphData& graph : chart.Graphs) {
        EXPECT_EQ(graph.Legend(1), "Cash");
        EXPECT_EQ(graph.Legend(2), "Cash required");
    }
    EXPECT_EQ(chart.Caption, "      Break-even Cash Analysis ( )");
    EXPECT_EQ(chart.HelpContextId, 121);
}

// Figures with sales in every month; cost of sales, taxes and interest as the case sets them.
ChartFigures ProfitLossFigures() {
    // Month 14, for example, has sales of 1014.
    ChartFigures f;
    for (int m = 1; m <= 36; ++m) {
        f.Sales[m] = Currency::FromWhole(1000 + m);
        f.Expenses[m] = Money("300");
        f.Depreciation[m] = Money("10");
    }
    return f;
}

// CostOfSalesMonth gets a cost of sales of 0.0001; TaxesOrInterest puts interest of 15 in month
// 36; the last two fields say whether set 2 or set 4 is expected dashed.
struct StyleCase {
    const char* Name;
    int CostOfSalesMonth;  // 0: none
    bool TaxesOrInterest;
    bool GrossOnIncome;
    bool NetOnOperating;
};

class ProfitLossStyles : public ::testing::TestWithParam<StyleCase> {};

// A set lying on the set before it keeps its own colour and is drawn dashed, so that both show.
TEST_P(ProfitLossStyles, CoincidingSetsKeepTheirColoursAndTheLaterIsDashed) {
    const StyleCase& c = GetParam();
    const auto plan = ChartPlan(1);
    ChartFigures f = ProfitLossFigures();
    // One month with a tiny cost of sales makes gross differ from income, and the test expects set
    // 2 not dashed in any of the four graphs, even in years where gross still equals income.
    if (c.CostOfSalesMonth != 0) f.CostOfSales[c.CostOfSalesMonth] = Money("0.0001");
    if (c.TaxesOrInterest) f.Interest[36] = Money("15");
    const ChartContent chart = Build(2, plan->Plan, f);
    const GraphData fresh = MakeWindowGraphs(ChartWindowId::ChtPL)[0];
    for (const GraphData& graph : chart.Graphs) {
        // Every graph keeps the slot colours of a fresh profit and loss window; only the patterns
        // change.
        for (int set = 1; set <= 4; ++set) EXPECT_EQ(graph.SlotColorOf(set), fresh.SlotColorOf(set)) << c.Name;
        EXPECT_EQ(graph.SlotPatternOf(1), 0);
        EXPECT_EQ(graph.SlotPatternOf(2), c.GrossOnIncome ? 1 : 0) << c.Name;
        EXPECT_EQ(graph.SlotPatternOf(3), 0);
        EXPECT_EQ(graph.SlotPatternOf(4), c.NetOnOperating ? 1 : 0) << c.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfitLossStyles,
                         ::testing::Values(StyleCase{"no cost of sales, no taxes or interest", 0, false, true, true},
                                           StyleCase{"cost of sales in month 30 only", 30, false, false, true},
                                           StyleCase{"interest in month 36", 0, true, true, false}));

TEST(ProfitLossChart, SetsAndYearTotals) {
    // The plan starts in November, so year 2's point 1 is labelled Nov and point 2 is plan month
    // 14.
    const auto plan = ChartPlan(11);
    ChartFigures f = ProfitLossFigures();
    f.CostOfSales[14] = Money("200");
    f.BadDebts[14] = Money("5");
    f.Amortization[14] = Money("1");
    f.EstimatedTaxes[14] = Money("40");
    f.Interest[14] = Money("4");
    const ChartContent chart = Build(2, plan->Plan, f);
    const GraphData& year2 = chart.Graphs[1];
    EXPECT_DOUBLE_EQ(year2.Value(1, 2), 1014.0);
    EXPECT_DOUBLE_EQ(year2.Value(2, 2), 814.0);
    // Operating income deducts 316 = 300 expenses + 10 depreciation + 5 bad debts + 1
    // amortization, giving 498; net then deducts 44 = 40 taxes + 4 interest.
    EXPECT_DOUBLE_EQ(year2.Value(3, 2), 814.0 - 316.0);
    EXPECT_DOUBLE_EQ(year2.Value(4, 2), 498.0 - 44.0);
    double net = 0;
    for (int p = 1; p <= 12; ++p) net += year2.Value(4, p);
    EXPECT_DOUBLE_EQ(chart.Graphs[3].Value(4, 2), net);
    EXPECT_EQ(year2.Label(1), "Nov");
    // The window's own caption and legends; no legend written by the builder.
    EXPECT_EQ(chart.Caption, "      Profit && Loss ( )");
    EXPECT_EQ(chart.HelpContextId, 83);
    EXPECT_EQ(chart.Title, "Profit & Loss");
    EXPECT_EQ(year2.Legend(3), "Operating  income");
}

TEST(ProfitLossChart, AnExportedPictureShowsTheShortLegendAndGoesGreyByDrawStyle) {
    const auto plan = ChartPlan(1);
    ChartContent chart = Build(2, plan->Plan, ProfitLossFigures());
    // A copy is prepared, so the chart's own graph keeps the window's legend.
    GraphData exported = chart.Graphs[1];
    // With the last argument false the profit and loss picture goes grey through draw style 0 and
    // keeps its slot colours; true gives draw style 1.
    PrepareExportGraph(chart.Chart, exported, false);
    EXPECT_EQ(exported.Legend(3), "Oper. income");
    EXPECT_EQ(exported.DrawStyle(), 0);
    EXPECT_EQ(exported.SlotColorOf(1), chart.Graphs[1].SlotColorOf(1));
    EXPECT_EQ(exported.TextTarget(), 4);
    EXPECT_EQ(exported.TextSize(), -60);
    // The chart on screen keeps the window's legend.
    EXPECT_EQ(chart.Graphs[1].Legend(3), "Operating  income");

    GraphData coloured = chart.Graphs[0];
    PrepareExportGraph(chart.Chart, coloured, true);
    EXPECT_EQ(coloured.DrawStyle(), 1);

    // The other charts take the window's grey style.
    ChartContent bars = Build(3, plan->Plan, {});
    // The bar chart goes grey by writing black into slot 3 and leaves draw style 1; only the graph
    // passed in is changed, as the untouched year 3 graph shows.
    PrepareExportGraph(bars.Chart, bars.Graphs[3], false);
    EXPECT_EQ(bars.Graphs[3].SlotColorOf(3), ChartColors::Black);
    EXPECT_EQ(bars.Graphs[3].DrawStyle(), 1);
    EXPECT_EQ(bars.Graphs[2].SlotColorOf(3), ChartColors::OwnSlotColor(3));
}

}  // namespace
}  // namespace cindral::testing
