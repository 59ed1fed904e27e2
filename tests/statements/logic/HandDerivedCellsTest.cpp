// Cells of the fixture plans' statements worked out by hand from the plans' figures, apart
// from the program's own output that the golden tables hold.
#include "logic/GoldenReport.h"
#include "statements/logic/BalanceSheetReport.h"
#include "statements/logic/CashPlanReport.h"
#include "statements/logic/ProfitLossReport.h"
#include "statements/logic/ProjectionReport.h"
#include "support/CurrencyText.h"
#include "support/EngineFixtures.h"
#include "support/StatementFixtures.h"

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

namespace layout = ReportGridLayout;
constexpr int Year(int y) {
    return layout::YearColumn(y);
}
constexpr int Month(int m) {
    return layout::MonthColumn(m);
}

class UsPlanByHand : public ::testing::Test {
protected:
    EngineFixture plan{MakeStatementPlanUs(), ""};
};

class UkPlanByHand : public ::testing::Test {
protected:
    EngineFixture plan{MakeStatementPlanUk(), "UK"};
};

TEST_F(UsPlanByHand, ProfitAndLoss) {
    const Report pl = BuildProfitLossReport(plan.Context());
    // Month 1 sales: hand tools 24,000 + paint 400 gallons x 12.50 + the undescribed row 1,000.
    EXPECT_EQ(CellValue(pl, Month(1), 2), Money("30000"));
    // Material 24,000 x 0.40 + 400 x 6.00; labor 24,000 x 0.05 x burden 1.10; other
    // 24,000 x 0.02 + 400 x 0.50.
    EXPECT_EQ(CellValue(pl, Month(1), 4), Money("12000"));
    EXPECT_EQ(CellValue(pl, Month(1), 5), Money("1320"));
    EXPECT_EQ(CellValue(pl, Month(1), 6), Money("680"));
    EXPECT_EQ(CellValue(pl, Month(1), 7), Money("14000"));
    EXPECT_EQ(CellValue(pl, Month(1), 8), Money("16000"));
    // Payroll wages 12,000 x 1.10 every month; the year is twelve of them.
    EXPECT_EQ(pl.Table.Text(Month(1), 11), "13,200 ");
    EXPECT_EQ(pl.Table.Text(Year(2), 11), "158,400 ");
    // Bad debts: 30,000 x 40 % on credit x 2.5 % never collected.
    EXPECT_EQ(CellValue(pl, Month(1), 30), Money("300"));
    // Shelving 8,400 over 84 months; from month 8 the van, 18,000 over 60 months, too.
    EXPECT_EQ(CellValue(pl, Month(7), 32), Money("100"));
    EXPECT_EQ(CellValue(pl, Month(8), 32), Money("400"));
    EXPECT_EQ(CellValue(pl, Year(1), 32), Money("2700"));  // 12 x 100 + 5 x 300
    // Advertising 3,000 amortized over 60 months.
    EXPECT_EQ(CellValue(pl, Year(3), 31), Money("600"));
    // Interest of the first month: the bank loan's 24,000 at 1 % a month.
    EXPECT_EQ(CellValue(pl, Month(1), 35), Money("240"));
    // Net income of month 1: 16,000 less 4,500 + 13,200 + 800 + 150 + 100 of expenses, 300 bad
    // debts, 50 amortization and 100 depreciation, less 240 interest; a loss, no tax.
    EXPECT_EQ(CellValue(pl, Month(1), 38), Money("-3440"));
    EXPECT_EQ(pl.Table.Text(Month(1), 38), "(3,440)");
    // The first year is a loss, so its losses carry into year 2 and no tax is due there.
    EXPECT_EQ(pl.Table.Text(Year(1), 37), "0 ");
}

TEST_F(UsPlanByHand, CashPlan) {
    const Report cash = BuildCashPlanReport(plan.Context());
    // Month 1: 60 % of 30,000 is paid in cash; credit sales come in a month later, less the
    // 2.5 % never collected: month 2 = 60 % x 30,500 + 97.5 % x 40 % x 30,000.
    EXPECT_EQ(CellValue(cash, Month(1), 2), Money("18000"));
    EXPECT_EQ(CellValue(cash, Month(2), 2), Money("30000"));
    // The opening inventory (month 1's material, 12,000, for 30 days) is paid in month 1 on
    // Net 30; month 1's purchase up to month 2's material (9,800 + 2,400) in month 2.
    EXPECT_EQ(CellValue(cash, Month(1), 4), Money("12000"));
    EXPECT_EQ(CellValue(cash, Month(2), 4), Money("12200"));
    // Labor and other costs are paid as they fall: 1,320 + 680.
    EXPECT_EQ(CellValue(cash, Month(1), 5), Money("2000"));
    // Rent, wages, the undescribed rows; utilities on account are paid the month after.
    EXPECT_EQ(CellValue(cash, Month(1), 6), Money("17950"));
    EXPECT_EQ(CellValue(cash, Month(2), 6), Money("18550"));  // + 800 utilities - 100 - 100
    // The bank loan: 1,129.7633 a month, 240 of it interest in month 1.
    EXPECT_EQ(cash.Table.Text(Month(1), 14), "(240)");
    EXPECT_EQ(cash.Table.Text(Month(1), 13), "(890)");
    // Opening cash: 20,000 invested + 24,000 borrowed - 8,400 shelving - 3,000 advertising.
    EXPECT_EQ(CellValue(cash, Month(1), 20), Money("32600"));
    EXPECT_EQ(CellValue(cash, Year(1), 20), Money("32600"));
    // The van (18,000) and its loan (15,000) in month 8.
    EXPECT_EQ(CellValue(cash, Month(8), 10), Money("-18000"));
    EXPECT_EQ(CellValue(cash, Month(8), 12), Money("15000"));
    // Below the 15,000 minimum the line of credit fills the gap; it passes its 10,000 limit in
    // the fifth month (1,397 + 3,774 + 3,554 + 3,332 = 12,057).
    EXPECT_EQ(CellValue(cash, Month(2), 23), Money("15000"));
    EXPECT_EQ(cash.Table.Text(1, 26), " exceeded in Month 5");
    // Year 2 begins with year 1's ending cash.
    EXPECT_EQ(CellValue(cash, Year(2), 20), CellValue(cash, Month(12), 23));
}

TEST_F(UsPlanByHand, BalanceSheet) {
    const Report bal = BuildBalanceSheetReport(plan.Context());
    // Credit sales of month 1 outstanding: 12,000 less 2.5 %.
    EXPECT_EQ(CellValue(bal, Month(1), 5), Money("11700"));
    // Inventory is topped up to the next month's material cost.
    EXPECT_EQ(CellValue(bal, Month(1), 6), Money("12200"));
    EXPECT_EQ(CellValue(bal, Month(1), 10), Money("8300"));  // 8,400 - 100
    EXPECT_EQ(CellValue(bal, Month(1), 11), Money("2950"));  // 3,000 - 50
    // Payables: month 1's inventory bought on Net 30 and the utilities on account.
    EXPECT_EQ(CellValue(bal, Month(1), 16), Money("13000"));
    // The loan after one payment, split into what falls due within a year and the rest: the
    // payment that repays it is 240 / (1 - 1.01^-24) = 1,129.7633, so 24,000 - 889.7633 is left.
    EXPECT_EQ(CellValue(bal, Month(1), 19) + CellValue(bal, Month(1), 22), Money("23110.2367"));
    EXPECT_EQ(CellValue(bal, Month(1), 4), CellValue(BuildCashPlanReport(plan.Context()), Month(1), 23));
}

TEST_F(UsPlanByHand, Projections) {
    const Report income = BuildProjectionReport(plan.Context(), 0);
    EXPECT_EQ(CellValue(income, Month(1), 3), Money("5000"));   // 400 gallons x 12.50
    EXPECT_EQ(CellValue(income, Year(2), 3), Money("67500"));   // 12 x 450 x 12.50
    EXPECT_EQ(CellValue(income, Year(1), 2), Money("321000"));  // 12 x 24,000 + 500 x (0 + ... + 11)
    const Report expense = BuildProjectionReport(plan.Context(), 1);
    EXPECT_EQ(CellValue(expense, Month(1), 3), Money("13200"));   // wages x 1.10
    EXPECT_EQ(CellValue(expense, Month(2), 22), Money("18550"));  // 4,500 + 13,200 + 800 + 150 - 100
}

TEST_F(UkPlanByHand, ProfitAndLoss) {
    const Report pl = BuildProfitLossReport(plan.Context());
    EXPECT_EQ(pl.Table.Text(1, 5), "   Labour");
    EXPECT_EQ(pl.Table.Text(1, 31), "   Amortisation");
    // 24 fittings at 850 and 6,000 of repairs.
    EXPECT_EQ(CellValue(pl, Month(1), 2), Money("26400"));
    // Labour: (24 x 120 + 6,000 x 0.30) x (1 + 13.8 %) = 4,680 x 1.138.
    EXPECT_EQ(CellValue(pl, Month(1), 5), Money("5325.84"));
    EXPECT_EQ(pl.Table.Text(Month(1), 5), "5,326 ");
    EXPECT_EQ(CellValue(pl, Month(1), 11), Money("6828"));  // wages 6,000 x 1.138
    // Machinery 12,000 written down by a fifth a year (2,400, then 1,920), fittings 6,000
    // over 60 months, the van bought in month 14 by a fifth of 18,000 in its first year.
    EXPECT_EQ(CellValue(pl, Month(1), 32), Money("300"));   // 200 + 100
    EXPECT_EQ(CellValue(pl, Month(13), 32), Money("260"));  // 160 + 100
    EXPECT_EQ(CellValue(pl, Month(14), 32), Money("560"));  // 160 + 100 + 300
    EXPECT_EQ(CellValue(pl, Month(1), 31), Money("50"));    // website 3,000 over 60 months
    // Interest of month 1: machinery loan 8,000 at 9 %, bank loan 20,000 at 8 %, supplier
    // loan 5,000 at 10 % (a twelfth each), the card's 800 on the line of credit at 10 %.
    EXPECT_EQ(pl.Table.Text(Month(1), 35), "242 ");  // 60 + 133.33 + 41.67 + 6.67
    // A partnership pays tax: 20 % of the month's profit before tax.
    const Currency beforeTax = CellValue(pl, Month(1), 36);
    EXPECT_EQ(CellValue(pl, Month(1), 37), beforeTax * Money("0.2"));
    EXPECT_FALSE(pl.Table.IsRowHidden(37));
}

TEST_F(UkPlanByHand, CashPlan) {
    const Report cash = BuildCashPlanReport(plan.Context());
    // Month 1: 30 % of 26,400 in cash and half of the 6,000 of imported debtors (Net 60).
    EXPECT_EQ(CellValue(cash, Month(1), 2), Money("10920"));
    // The opening stock of 15,000 is paid in month 1; then month 1's use (24 x 300 + 600).
    EXPECT_EQ(CellValue(cash, Month(1), 4), Money("15000"));
    EXPECT_EQ(CellValue(cash, Month(2), 4), Money("7800"));
    // 10,000 invested + 4,000 at the bank + 5,000 supplier loan + 20,000 bank loan
    // - 6,000 fittings - 3,000 website.
    EXPECT_EQ(CellValue(cash, Month(1), 20), Money("30000"));
    EXPECT_EQ(cash.Table.Text(Month(1), 18), "(1,000)");
    EXPECT_EQ(cash.Table.Text(Year(3), 18), "(12,000)");
    // The one-pay supplier loan is repaid with the twelfth payment.
    EXPECT_LT(CellValue(cash, Month(12), 13), Money("-5000"));
    EXPECT_EQ(cash.Table.Text(1, 26), " exceeded in Month 2");
}

TEST_F(UkPlanByHand, BalanceSheet) {
    const Report bal = BuildBalanceSheetReport(plan.Context());
    EXPECT_EQ(bal.Table.Text(1, 20), "     Accrude liabilities");
    EXPECT_EQ(CellValue(bal, Month(1), 20), Money("1500"));   // the imported accruals
    EXPECT_EQ(CellValue(bal, Month(1), 18), Money("5000"));   // the supplier loan, due in 12 months
    EXPECT_EQ(CellValue(bal, Year(1), 18), Money("0"));       // and repaid in month 12
    EXPECT_EQ(CellValue(bal, Month(1), 6), Money("15000"));   // the fixed stock level
    EXPECT_EQ(CellValue(bal, Month(1), 10), Money("17700"));  // 12,000 - 200 + 6,000 - 100
}

}  // namespace
}  // namespace cindral::testing
