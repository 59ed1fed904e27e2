// The income and expenses by category pies: slices of the items above zero, their labels and
// shares, the total pie's point count and the no-data point.
#include "ChartTestPlans.h"

#include "charts/logic/PieLabels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace cindral::testing {
namespace {

TEST(CategoryPieChart, SliceLabelsRoundTheShareToFourDecimalsFirst) {
    EXPECT_EQ(SliceLabel("Rent", Money("0.125")), "Rent-12.5%");
    EXPECT_EQ(SliceLabel("Cat07", Money("0.08")), "Cat07-8.0%");
    EXPECT_EQ(SliceLabel("A", Money("1") / Money("3")), "A-33.3%");
    EXPECT_EQ(SliceLabel("B", Money("2") / Money("3")), "B-66.7%");
    EXPECT_EQ(SliceLabel("C", Money("0.0125")), "C-1.3%");
    EXPECT_EQ(SliceLabel("D", Money("1")), "D-100.0%");
    EXPECT_EQ(SliceLabel("E", Money("1.25")), "E-125.0%");
}

TEST(CategoryPieChart, IncomeSlicesAreNamedAndShared) {
    auto plan = ChartPlan(1);
    PlanRecord& p = plan->Plan;
    SetSalesRow(p, 1, "  Rent  ", "1", 100);
    SetSalesRow(p, 3, "", "1", 100);
    SetSalesRow(p, 4, "Free", "0", 500);  // units at no price: no slice
    SetSalesRow(p, 5, "Later", "1", 0);
    for (int m = 13; m <= 24; ++m) p.SalesCategories[5].Amount[m] = 200;  // Year 2 only
    const ChartContent chart = Build(7, p, {});
    EXPECT_EQ(Labels(chart.Graphs[0]), (std::vector<std::string>{"Rent-50.0%", "Cat03-50.0%"}));
    EXPECT_EQ(Labels(chart.Graphs[1]), (std::vector<std::string>{"Rent-25.0%", "Cat03-25.0%", "Later-50.0%"}));
    EXPECT_DOUBLE_EQ(chart.Graphs[1].Value(1, 3), 0.5);
    // The total pie starts with the largest year's count and has every item above zero.
    EXPECT_EQ(chart.Graphs[3].PointCount(), 3);
    EXPECT_EQ(chart.Graphs[3].Label(3), "Later-25.0%");
    EXPECT_DOUBLE_EQ(chart.Graphs[3].Value(1, 1), 3600.0 / 9600.0);
    EXPECT_EQ(chart.Graphs[0].NoDataMark(), 0);
    EXPECT_EQ(chart.Caption, "      Income by Category ( )");
    EXPECT_EQ(chart.HelpContextId, 88);
}

TEST(CategoryPieChart, ExpensesAddTheFiveFurtherLinesAndThePayrollBurden) {
    auto plan = ChartPlan(1);
    PlanRecord& p = plan->Plan;
    SetExpenseRow(p, 1, "Wages", 2, 1000);
    SetExpenseRow(p, 7, "", 0, 115);
    ChartFigures f;
    f.PayrollBurden = Money("1.15");
    for (int m = 1; m <= 36; ++m) f.EstimatedTaxes[m] = Money("115");
    const ChartContent chart = Build(8, p, f);
    // 13,800 wages, 1,380 row 7, 1,380 taxes a year.
    EXPECT_EQ(Labels(chart.Graphs[0]), (std::vector<std::string>{"Wages-83.3%", "Cat07-8.3%", "Estimated taxes-8.3%"}));
    EXPECT_DOUBLE_EQ(chart.Graphs[3].Value(1, 1), 41400.0 / 49680.0);
    EXPECT_EQ(chart.Caption, "      Expenses by Category ( )");
    EXPECT_EQ(chart.HelpContextId, 89);
}

TEST(CategoryPieChart, PeriodsWithoutDataShowTheInsufficientDataPoint) {
    auto plan = ChartPlan(1);
    const ChartContent empty = Build(7, plan->Plan, {});
    for (const GraphData& graph : empty.Graphs) {
        EXPECT_EQ(Labels(graph), std::vector<std::string>{"Insufficient Data"});
        EXPECT_EQ(graph.Value(1, 1), 0.0);
        EXPECT_EQ(graph.NoDataMark(), 1);
    }
    // An expense pie has data as soon as one of the further lines is above zero.
    ChartFigures f;
    f.BadDebts[2] = Money("5");
    const ChartContent expenses = Build(8, plan->Plan, f);
    EXPECT_EQ(Labels(expenses.Graphs[0]), std::vector<std::string>{"Bad debts-100.0%"});
    EXPECT_EQ(Labels(expenses.Graphs[1]), std::vector<std::string>{"Insufficient Data"});
}

TEST(CategoryPieChart, NegativeItemsLowerTheTotalAndATotalNotAboveZeroShowsNoData) {
    auto plan = ChartPlan(1);
    PlanRecord& p = plan->Plan;
    SetSalesRow(p, 1, "Sales", "1", 100);
    SetSalesRow(p, 2, "Returns", "1", -20);
    const ChartContent lowered = Build(7, p, {});
    EXPECT_EQ(Labels(lowered.Graphs[0]), std::vector<std::string>{"Sales-125.0%"});
    // A positive item whose period total is zero or below: no division, the no-data point.
    SetSalesRow(p, 2, "Returns", "1", -100);
    const ChartContent zero = Build(7, p, {});
    EXPECT_EQ(Labels(zero.Graphs[0]), std::vector<std::string>{"Insufficient Data"});
    SetSalesRow(p, 2, "Returns", "1", -300);
    EXPECT_EQ(Labels(Build(7, p, {}).Graphs[3]), std::vector<std::string>{"Insufficient Data"});
}

// Labels beside the slices: large slices apart from each other; the small ones, and a slice
// whose middle is close to a larger labelled one's, go to the legend.
TEST(PieLabels, SmallAndCrowdedSlicesAreNamedInTheLegend) {
    struct Case {
        std::vector<double> Values;
        std::vector<bool> Beside;
    };
    const std::vector<Case> cases = {
        {{50, 50}, {true, true}},
        {{100}, {true}},
        {{0, 0}, {false, false}},
        {{97, 3}, {true, false}},  // 3 % is too small
        // Six slices of 5 %, 18 degrees apart: every other one is named in the legend.
        {{70, 5, 5, 5, 5, 5, 5}, {true, true, false, true, false, true, false}},
        {{90, -5, 10}, {true, false, true}},  // nothing drawn for a value below zero
    };
    for (const Case& c : cases) EXPECT_EQ(PieLabelsBeside(c.Values), c.Beside) << ::testing::PrintToString(c.Values);
}

// The bakery's first-year expenses: wages, rent, payroll taxes and marketing are named beside
// their slices, and every two labels stand at least the gap apart.
TEST(PieLabels, TheBakerysExpensesKeepTheirLabelsApart) {
    const std::vector<double> values = {150000, 62400, 18000, 18195, 7680, 15400, 3000,
                                        5400,   3420,  7440,  2220,  1140, 1450};
    const std::vector<bool> beside = PieLabelsBeside(values);
    EXPECT_TRUE(beside[0]);
    EXPECT_TRUE(beside[1]);
    double total = 0;
    for (double v : values) total += v;
    std::vector<double> middles;
    double start = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double span = values[i] / total * 360;
        if (beside[i]) middles.push_back(start + span / 2);
        start += span;
    }
    for (std::size_t a = 0; a < middles.size(); ++a) {
        for (std::size_t b = a + 1; b < middles.size(); ++b) {
            const double apart = std::fabs(middles[a] - middles[b]);
            EXPECT_GE(std::min(apart, 360 - apart), kPieLabelGapDegrees);
        }
    }
    EXPECT_LT(middles.size(), values.size());  // some are named in the legend
}

// The expenses pie of a plan with sixteen expense rows and interest: more slices than slot
// colours. No two slices look alike, in colour or in grey, so that every legend entry names one
// slice; greys closer than a tenth of the scale count as alike.
TEST(PieLabels, EverySliceOfALargePieLooksItsOwnInColourAndInGrey) {
    auto plan = ChartPlan(1);
    PlanRecord& p = plan->Plan;
    for (int row = 1; row <= 16; ++row) SetExpenseRow(p, row, row == 4 ? "Insurance" : "", 0, 100 + row);
    ChartFigures f;
    for (int m = 1; m <= 36; ++m) f.Interest[m] = Money("50");
    for (int m = 1; m <= 36; ++m) f.BadDebts[m] = Money("20");
    for (const int style : {1, 0}) {
        SCOPED_TRACE(style == 0 ? "grey" : "colour");
        ChartContent chart = Build(8, p, f);
        GraphData& graph = chart.Graphs[0];
        graph.SetDrawStyle(style);
        ASSERT_EQ(graph.PointCount(), 18);
        const std::vector<int> hatches = PieSliceHatches(graph);
        ASSERT_EQ(hatches.size(), 18U);
        for (int a = 1; a <= graph.PointCount(); ++a) {
            for (int b = a + 1; b <= graph.PointCount(); ++b) {
                const ChartColors::Rgb x = graph.DrawnColorOf(a);
                const ChartColors::Rgb y = graph.DrawnColorOf(b);
                const bool alike = std::abs(x.R - y.R) + std::abs(x.G - y.G) + std::abs(x.B - y.B) < 60;
                EXPECT_FALSE(alike &&
                             hatches[static_cast<std::size_t>(a - 1)] == hatches[static_cast<std::size_t>(b - 1)])
                    << graph.Label(a) << " and " << graph.Label(b);
            }
        }
        // The first slices keep their plain colours.
        EXPECT_EQ(hatches[0], 0);
        EXPECT_EQ(hatches[1], 0);
    }
}

}  // namespace
}  // namespace cindral::testing
