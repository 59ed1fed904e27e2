// The income and expense projections.
#include "logic/GoldenReport.h"
#include "statements/logic/ProjectionReport.h"
#include "support/EngineFixtures.h"

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

namespace layout = ReportGridLayout;

TEST(ProjectionReport, IncomeIsPriceTimesUnits) {
    EngineFixture f(MakeEmptyPlan());
    SalesCategory& s = f.Plan().SalesCategories[2];
    s.Description = "Widgets";
    s.InDollars = 0;
    // 12.5 x 10 units = 125 in month 1. As the only sale, it is also the total and the year
    // figure.
    s.UnitPrice = Currency::Parse("12.5");
    s.MaterialCost = Currency::FromWhole(5);  // not deducted
    s.Amount[1] = 10;
    // The second argument selects the report: 0 for income, 1 for expenses.
    const Report report = BuildProjectionReport(f.Context(), 0);
    EXPECT_EQ(report.Title, "      Income Projection (Year 1)");
    EXPECT_EQ(report.DocumentTitle, "Income Projection");
    EXPECT_EQ(report.HelpContextId, 72);
    EXPECT_EQ(report.Table.Text(1, 1), "Income Category");
    EXPECT_EQ(report.Table.Text(1, 22), "Total Income");
    // Category n sits on row n + 1, so category 2 is on row 3. Row 22 holds the total.
    EXPECT_EQ(report.Table.Text(1, 3), "Widgets");
    EXPECT_EQ(report.Table.Text(layout::MonthColumn(1), 3), "125 ");
    EXPECT_EQ(report.Table.Text(layout::MonthColumn(1), 22), "125 ");
    EXPECT_EQ(report.Table.Text(layout::YearColumn(1), 22), "125 ");
}

TEST(ProjectionReport, PayrollExpensesCarryTheBurdenOnlyWithEmployees) {
    EngineFixture f(MakeEmptyPlan());
    PlanRecord& p = f.Plan();
    ExpenseCategory& wages = p.ExpenseCategories[1];
    wages.Description = "Wages";
    wages.ExpenseType = ExpensePayroll;
    for (int m = 1; m <= 36; ++m) wages.Amount[m] = 1000;
    p.PayrollTaxRate = Currency::Parse("0.2");
    p.HasEmployees = 0;
    // Without employees, payroll shows as entered. With employees it becomes 1,000 x 1.2 = 1,200.
    EXPECT_EQ(BuildProjectionReport(f.Context(), 1).Table.Text(layout::MonthColumn(1), 2), "1,000 ");
    p.HasEmployees = 1;
    const Report report = BuildProjectionReport(f.Context(), 1);
    EXPECT_EQ(report.Table.Text(layout::MonthColumn(1), 2), "1,200 ");
    EXPECT_EQ(report.Title, "      Expense Projection (Year 1)");
    EXPECT_EQ(report.DocumentTitle, "Expense Projection");
    EXPECT_EQ(report.HelpContextId, 73);
    EXPECT_EQ(report.Table.Text(1, 1), "Expense Category");
    EXPECT_EQ(report.Table.Text(1, 22), "Total Expenses");
}

TEST(ProjectionReport, CategoryRowsAndTheTotalRow) {
    EngineFixture f(MakeEmptyPlan());
    PlanRecord& p = f.Plan();
    p.SalesCategories[1].UnitPrice = Currency::FromWhole(1);
    p.SalesCategories[1].Amount[5] = 700;             // amounts, no description
    p.SalesCategories[2].Description = "Gift cards";  // a description, no amounts
    Report report = BuildProjectionReport(f.Context(), 0);
    // A category row shows if it has a description or an amount. The category with amounts but no
    // description keeps an empty caption, and the described category with no amounts shows a zero
    // year total.
    EXPECT_EQ(report.Table.VisibleRows(), (std::vector<int>{1, 2, 3, 22, 23}));
    EXPECT_EQ(report.Table.Text(1, 2), "");
    EXPECT_EQ(report.Table.Text(layout::YearColumn(1), 3), "0 ");

    // Every category hidden: the total row stays.
    p.SalesCategories[1].Amount[5] = 0;
    p.SalesCategories[2].Description = "";
    report = BuildProjectionReport(f.Context(), 0);
    // Rows 1, 22 and 23 stay visible even with every category row hidden, and the total reads "0 "
    // in year 3 as well.
    EXPECT_EQ(report.Table.VisibleRows(), (std::vector<int>{1, 22, 23}));
    EXPECT_EQ(report.Table.Text(layout::YearColumn(3), 22), "0 ");
}

}  // namespace
}  // namespace cindral::testing
