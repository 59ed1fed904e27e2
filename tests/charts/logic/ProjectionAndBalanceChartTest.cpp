// The income and expense projection chart and the financial position and cash summary charts:
// month labels from the start month, monthly points, the summary of year totals or year-end
// values, legends and captions.
#include "ChartTestPlans.h"

#include "charts/logic/GraphFill.h"
#include "engine/BalanceSheet.h"
#include "engine/LoanMath.h"
#include "engine/MonthSums.h"
#include "support/ForecastFixtures.h"

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

// Each plan is built with a start month, and every label list below is rotated from that month.
TEST(ProjectionChart, MonthLabelsStartWithThePlansStartMonth) {
    const std::vector<std::string> november{"Nov", "Dec", "Jan", "Feb", "Mar", "Apr",
                                            "May", "Jun", "Jul", "Aug", "Sep", "Oct"};
    const std::vector<std::string> july{"Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
                                        "Jan", "Feb", "Mar", "Apr", "May", "Jun"};
    // The start months 11 and 7 check the wrap past December: a November start runs Nov…Oct, so
    // "Jan" falls third.
    for (const auto& [start, expected] : {std::pair{11, november}, {7, july}}) {
        const auto plan = ChartPlan(start);
        const ChartContent chart = Build(0, plan->Plan, {});
        // Graphs 0 to 2 are the three plan years month by month, so each one shows the same twelve
        // labels in the same rotated order.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Labels(chart.Graphs[static_cast<std::size_t>(k)]), expected) << start;
        // The fourth graph is the summary: one point per plan year.
        EXPECT_EQ(Labels(chart.Graphs[3]), (std::vector<std::string>{"Year 1", "Year 2", "Year 3"}));
    }
    // The locale's month names are used.
    ChartLocale locale;
    // ShortMonthNames is indexed from zero, so slot 0 is January; with a start month of 1 the
    // first label of the second year's graph is January.
    locale.ShortMonthNames[0] = "janv.";
    const auto plan = ChartPlan(1);
    EXPECT_EQ(BuildChart(ChartInfoOf(0), plan->Plan, {}, locale).Graphs[1].Label(1), "janv.");
}

// Sales rows give units times price per month, and an expense row flagged as payroll is multiplied
// by PayrollBurden.
TEST(ProjectionChart, IncomeIsUnitsTimesPriceAndExpensesCarryThePayrollBurden) {
    auto plan = ChartPlan(1);
    PlanRecord& p = plan->Plan;
    SetSalesRow(p, 1, "Widgets", "25", 10);   // 250 a month
    SetSalesRow(p, 2, "Service", "1", 1000);  // in dollars
    // Month 14 is the second month of year two: 250 + 2000 = 2250 instead of the usual 1250.
    p.SalesCategories[2].Amount[14] = 2000;
    SetSalesRow(p, 21, "Beyond row 20", "1", 99999);  // never reaches the chart
    SetExpenseRow(p, 1, "Rent", 0, 500);
    // The third argument marks this row as the payroll row; with a burden of 1.15 its 1000 becomes
    // 1150.
    SetExpenseRow(p, 2, "Wages", 2, 1000);
    p.HasEmployees = 1;
    p.PayrollTaxRate = Money("0.15");
    ChartFigures figures;
    figures.PayrollBurden = Money("1.15");

    const ChartContent income = Build(0, p, figures);
    // Point indexes start at 1, so Value(1, 1) is set 1 in the first month: 250 + 1000.
    EXPECT_DOUBLE_EQ(income.Graphs[0].Value(1, 1), 1250.0);
    EXPECT_DOUBLE_EQ(income.Graphs[1].Value(1, 2), 2250.0);  // month 14
    // Year two's total is eleven normal months plus month 14: 12 × 1250 + the 1000 extra.
    EXPECT_DOUBLE_EQ(income.Graphs[3].Value(1, 2), 12 * 1250.0 + 1000.0);
    // Each projection graph has a single series.
    EXPECT_EQ(income.Graphs[0].SetCount(), 1);
    EXPECT_EQ(income.Caption, "       Income Projection ( )");
    EXPECT_EQ(income.HelpContextId, 101);

    const ChartContent expenses = Build(1, p, figures);
    // Point 12 of the third graph is month 36: rent 500 plus wages 1000 × 1.15.
    EXPECT_DOUBLE_EQ(expenses.Graphs[2].Value(1, 12), 500.0 + 1150.0);
    EXPECT_DOUBLE_EQ(expenses.Graphs[3].Value(1, 3), 12 * 1650.0);
    EXPECT_EQ(expenses.Caption, "      Expense Projection ( )");

    // Without employees the payroll row adds its amount unchanged.
    figures.PayrollBurden = Money("1");
    // With a burden of 1 the wages row adds 1000 unchanged, so month 1 is 500 + 1000.
    EXPECT_DOUBLE_EQ(Build(1, p, figures).Graphs[0].Value(1, 1), 1500.0);
}

// Chart code 1 is the expense chart; a plan with no rows must still give every point, all zero.
TEST(ProjectionChart, AnEmptyPlanDrawsZeros) {
    const auto plan = ChartPlan(3);
    const ChartContent chart = Build(1, plan->Plan, {});
    for (const GraphData& graph : chart.Graphs) {
        for (int p = 1; p <= graph.PointCount(); ++p) EXPECT_EQ(graph.Value(1, p), 0.0);
    }
    // The summary graph keeps its three year points even when every value is zero.
    EXPECT_EQ(chart.Graphs[3].PointCount(), 3);
}

// Balance figures run from month 0, the opening month, while cash figures start at month 1. Assets
// and liabilities grow by 1 a month, so any month's value can be read straight off the data.
ChartFigures BalanceFigures() {
    ChartFigures f;
    for (int m = 0; m <= 36; ++m) {
        f.TotalAssets[m] = Currency::FromWhole(1000 + m);
        f.TotalLiabilities[m] = Currency::FromWhole(500 + m);
        f.Equity[m] = Currency::FromWhole(500);
    }
    for (int m = 1; m <= 36; ++m) {
        f.ChangeInCash[m] = Currency::FromWhole(m * 10);
        f.EndingCash[m] = Currency::FromWhole(m * 100);
        f.LineOfCredit[m] = Currency();
    }
    return f;
}

TEST(BalanceChart, SummariesAreTheValuesOfMonthsTwelveTwentyFourAndThirtySix) {
    const auto plan = ChartPlan(1);
    const ChartFigures f = BalanceFigures();

    const ChartContent position = Build(3, plan->Plan, f);
    EXPECT_EQ(position.Caption, "      Financial Position ( )");
    EXPECT_EQ(position.HelpContextId, 84);
    for (const GraphData& graph : position.Graphs) {
        EXPECT_EQ(graph.Legend(1), "Assets  ");
        EXPECT_EQ(graph.Legend(2), "Liabilities  ");
        EXPECT_EQ(graph.Legend(3), "Equity  ");
    }
    // The first point is month 1 (1001), so the opening month 0 (1000) is never drawn.
    EXPECT_DOUBLE_EQ(position.Graphs[0].Value(1, 1), 1001.0);  // month 1, not the opening month
    // Set 2 is liabilities; point 12 of the third year is month 36: 500 + 36.
    EXPECT_DOUBLE_EQ(position.Graphs[2].Value(2, 12), 536.0);
    for (int year = 1; year <= 3; ++year) {
        // Each summary point is the value at the year's last month: for year 2, month 24 gives
        // 1000 + 24.
        EXPECT_DOUBLE_EQ(position.Graphs[3].Value(1, year), 1000.0 + 12 * year);
        EXPECT_DOUBLE_EQ(position.Graphs[3].Value(2, year), 500.0 + 12 * year);
    }

    const ChartContent cash = Build(4, plan->Plan, f);
    EXPECT_EQ(cash.Caption, "      Cash Summary ( )");
    EXPECT_EQ(cash.HelpContextId, 87);
    for (const GraphData& graph : cash.Graphs) {
        EXPECT_EQ(graph.Legend(1), "Change in cash  ");
        EXPECT_EQ(graph.Legend(2), "Ending cash  ");
        EXPECT_EQ(graph.Legend(3), "Line of credit  ");
        // Each cash graph starts with set 1 as its current set.
        EXPECT_EQ(graph.CurrentSet(), 1);
    }
    // The change in cash of the year's last month alone, not of the whole year.
    EXPECT_DOUBLE_EQ(cash.Graphs[3].Value(1, 2), 240.0);
    EXPECT_DOUBLE_EQ(cash.Graphs[3].Value(2, 2), 2400.0);
    // A line of credit never drawn is still a set of zeros.
    EXPECT_EQ(cash.Graphs[3].SetCount(), 3);
    EXPECT_DOUBLE_EQ(cash.Graphs[3].Value(3, 3), 0.0);
}

}  // namespace
}  // namespace cindral::testing

namespace cindral::testing {
namespace {

// The figures the builders read are the engine's month-range sums and results of single months.
TEST(ChartFigures, AgreeWithTheEnginesSumsAndResults) {
    // A plan whose figures reconcile, so the engine produces nonzero interest among other results.
    const EngineFixture fixture(MakeReconcilingPlan());
    const EngineContext context = fixture.Context();
    // The BalanceSheet run fills every figure the line, pie and balance charts read.
    const ChartFigures f = ComputeChartFigures(context, ChartEngineRun::BalanceSheet);
    const BalanceSheet sheet = ComputeBalanceSheet(context);
    bool anyInterest = false;
    // The sampled months cover each year and the months on both sides of a year boundary.
    for (const int m : {1, 7, 13, 24, 36}) {
        EXPECT_EQ(f.Sales[m], SalesForMonths(context, m, m)) << m;
        EXPECT_EQ(f.CostOfSales[m], CostOfSalesForMonths(context, m, m)) << m;
        EXPECT_EQ(f.Expenses[m], ExpensesForMonths(context, m, m)) << m;
        EXPECT_EQ(f.BadDebts[m], BadDebtsForMonths(context, m, m)) << m;
        EXPECT_EQ(f.Amortization[m], AmortizationForMonths(context, m, m)) << m;
        EXPECT_EQ(f.Depreciation[m], DepreciationForMonths(context, m, m)) << m;
        // Interest depends on the cash plan's results, so it is compared against the balance
        // sheet's own cash results.
        EXPECT_EQ(f.Interest[m], InterestForMonths(context, sheet.Cash.Results, m, m)) << m;
        EXPECT_EQ(f.EndingCash[m], sheet.Cash.Results.EndingCashByMonth[m]) << m;
        EXPECT_EQ(f.Equity[m], sheet.Results.EquityByMonth[m]) << m;
        anyInterest = anyInterest || !f.Interest[m].IsZero();
    }
    // This guards against the interest comparison passing only because every value is zero.
    EXPECT_TRUE(anyInterest);
    // The pies' run computes the cash plan alone, with the same results.
    const ChartFigures cashOnly = ComputeChartFigures(context, ChartEngineRun::CashPlan);
    EXPECT_EQ(cashOnly.EstimatedTaxes[12], f.EstimatedTaxes[12]);
    EXPECT_EQ(cashOnly.Interest[30], f.Interest[30]);
    // A line chart needs no engine run, a pie chart needs only the cash plan, and the profit and
    // loss window needs the full balance sheet.
    EXPECT_EQ(EngineRunOf(ChartWindowId::ChtLine1), ChartEngineRun::None);
    EXPECT_EQ(EngineRunOf(ChartWindowId::ChtPie1), ChartEngineRun::CashPlan);
    EXPECT_EQ(EngineRunOf(ChartWindowId::ChtPL), ChartEngineRun::BalanceSheet);
}

}  // namespace
}  // namespace cindral::testing
