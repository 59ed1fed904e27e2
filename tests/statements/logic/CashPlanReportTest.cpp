// The rows and captions of the cash plan that follow from what a plan holds.
#include "logic/GoldenReport.h"
#include "statements/logic/CashPlanReport.h"
#include "support/EngineFixtures.h"

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

namespace layout = ReportGridLayout;

// A plan that only spends: 1,000 of cash expenses a month out of an investment of 100,000;
// no sales costs, inventory, loans, purchases, distribution or line of credit; BusinessType
// 7 pays no tax.
EngineFixture ExpensesOnly() {
    EngineFixture f(MakeEmptyPlan());
    PlanRecord& p = f.Plan();
    p.StartMonth = 1;
    p.StartYear = 2025;
    p.CashInvestment = Currency::FromWhole(100000);
    p.ExpenseCategories[1].Description = "Rent";
    for (int m = 1; m <= 36; ++m) p.ExpenseCategories[1].Amount[m] = 1000;
    return f;
}

TEST(CashPlanReport, ExpensesOnlyShowOneOperatingLine) {
    EngineFixture f = ExpensesOnly();
    const Report report = BuildCashPlanReport(f.Context());
    EXPECT_EQ(report.Table.VisibleRows(), (std::vector<int>{1, 2, 6, 9, 19, 20, 23, 24}));
    EXPECT_EQ(report.Table.Text(1, 6), "Operating cash expenses");
}

TEST(CashPlanReport, ATaxedBusinessKeepsTheGroupWithItsTaxRow) {
    EngineFixture f = ExpensesOnly();
    f.Plan().BusinessType = 0;  // pays tax, at a rate of 0: the row stays with zeros
    const Report report = BuildCashPlanReport(f.Context());
    EXPECT_EQ(report.Table.VisibleRows(), (std::vector<int>{1, 2, 3, 6, 7, 8, 9, 19, 20, 23, 24}));
    EXPECT_EQ(report.Table.Text(1, 6), "  Cash expenses");
    EXPECT_EQ(report.Table.Text(layout::YearColumn(1), 7), "0 ");
}

TEST(CashPlanReport, WithoutInventoryMaterialIsACostOfSales) {
    EngineFixture f = ExpensesOnly();
    SalesCategory& s = f.Plan().SalesCategories[1];
    s.UnitPrice = Currency::FromWhole(1);
    s.MaterialCost = Currency::Parse("0.4");
    for (int m = 1; m <= 36; ++m) s.Amount[m] = 5000;
    const Report report = BuildCashPlanReport(f.Context());
    EXPECT_TRUE(report.Table.IsRowHidden(4));
    EXPECT_FALSE(report.Table.IsRowHidden(5));
    EXPECT_EQ(report.Table.Text(1, 5), "  Cost of sales");
    EXPECT_EQ(report.Table.Text(layout::MonthColumn(1), 5), "2,000 ");
    EXPECT_EQ(report.Table.Text(1, 6), "  Other expenses");  // not alone in its group
}

TEST(CashPlanReport, ACentAmountKeepsItsRowThoughItShowsZero) {
    EngineFixture f = ExpensesOnly();
    SalesCategory& s = f.Plan().SalesCategories[1];
    s.UnitPrice = Currency::FromWhole(1);
    s.OtherCost = Currency::Parse("0.0004");
    s.Amount[1] = 1000;  // 0.40 of other costs in month 1
    const Report report = BuildCashPlanReport(f.Context());
    EXPECT_FALSE(report.Table.IsRowHidden(5));
    EXPECT_EQ(report.Table.Text(layout::MonthColumn(1), 5), "0 ");
    EXPECT_EQ(CellValue(report, layout::MonthColumn(1), 5), Currency::Parse("0.4"));
}

TEST(CashPlanReport, ALoanWithoutPurchasesShowsDebtService) {
    EngineFixture f = ExpensesOnly();
    f.Plan().AdditionalFinancing[1] = MakeLoan("Bank", "12000", "12", 12, "1066.1854");
    const Report report = BuildCashPlanReport(f.Context());
    for (int row : {10, 16, 12}) EXPECT_TRUE(report.Table.IsRowHidden(row)) << row;
    for (int row : {11, 13, 14, 15, 17}) EXPECT_FALSE(report.Table.IsRowHidden(row)) << row;
    EXPECT_EQ(report.Table.Text(1, 17), "Net cash after debt service");
    EXPECT_EQ(report.Table.Text(layout::MonthColumn(1), 14), "(120)");  // 12,000 at 1 % a month
}

TEST(CashPlanReport, TheLineOfCreditNoteNamesTheFirstMonthAboveTheLimit) {
    EngineFixture f = ExpensesOnly();
    PlanRecord& p = f.Plan();
    p.CashInvestment = Currency();
    p.CreditLineLimit = Currency::FromWhole(2500);
    // 1,000 a month borrowed: 1,000, 2,000, 3,000 - the limit is passed in month 3.
    Report report = BuildCashPlanReport(f.Context());
    EXPECT_FALSE(report.Table.IsRowHidden(25));
    EXPECT_FALSE(report.Table.IsRowHidden(26));
    EXPECT_EQ(report.Table.Text(1, 25), " NOTE:  Line of credit");
    EXPECT_EQ(report.Table.Text(1, 26), " exceeded in Month 3");
    EXPECT_FALSE(report.Table.IsRowHidden(22));

    // An opening draw above the limit is noted at start-up, whatever follows.
    p.MinimumCash = Currency::FromWhole(3000);
    report = BuildCashPlanReport(f.Context());
    EXPECT_EQ(report.Table.Text(1, 26), " exceeded at Start-Up");

    // Never above the limit: no note.
    p.MinimumCash = Currency();
    p.CreditLineLimit = Currency::FromWhole(100000);
    report = BuildCashPlanReport(f.Context());
    EXPECT_TRUE(report.Table.IsRowHidden(25));
    EXPECT_TRUE(report.Table.IsRowHidden(26));
}

TEST(CashPlanReport, YearCellsOfTheCashRows) {
    EngineFixture f = ExpensesOnly();
    const Report report = BuildCashPlanReport(f.Context());
    // Beginning cash: the year's first month; ending cash: the year's last month.
    EXPECT_EQ(report.Table.Text(layout::YearColumn(1), 20), "100,000 ");
    EXPECT_EQ(report.Table.Text(layout::YearColumn(2), 20), "88,000 ");
    EXPECT_EQ(report.Table.Text(layout::YearColumn(3), 23), "64,000 ");
    EXPECT_EQ(report.Table.Text(layout::YearColumn(2), 19), "(12,000)");
}

}  // namespace
}  // namespace cindral::testing
