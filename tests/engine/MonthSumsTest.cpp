/*
 * Tests the sums of plan figures over a range of forecast months, together with the payroll burden
 * factor and the yearly large-number check. The sums cover sales, cost of sales with material and
 * burdened labor, expenses, bad debts, amortization and depreciation. Most tests edit an empty
 * plan through the fixture and read it through an EngineContext taken earlier, which sees later
 * edits to the plan. The last test checks the sums month by month against the balance-sheet asset
 * lines.
 */
#include "engine/MonthSums.h"

#include "engine/AssetValues.h"
#include "engine/PlanRules.h"
#include "support/CurrencyText.h"
#include "support/EngineFixtures.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace cindral {
namespace {

using testing::Money;

class MonthSumsTest : public ::testing::Test {
protected:
    testing::EngineFixture f{testing::MakeEmptyPlan()};
    PlanRecord& plan = f.Plan();

    // Sets a sales row's unit price and gives every month the same unit count.
    void SetSalesRow(int row, const char* unitPrice, Long units) {
        SalesCategory& s = plan.SalesCategories[row];
        s.UnitPrice = Money(unitPrice);
        s.Amount.Fill(units);
    }
};

using RangeSum = std::function<Currency(const EngineContext&, int, int)>;

// Uses a rich plan so that each full-range sum is nonzero. Reversed ranges give zero, and a range
// reaching outside months 1 to 36 equals the full forecast.
TEST_F(MonthSumsTest, EmptyRangesGiveZeroAndRangesStayWithinTheForecast) {
    testing::EngineFixture rich(testing::MakeRichPlan());
    const EngineContext context = rich.Context();
    const std::pair<const char*, RangeSum> sums[] = {
        {"sales", SalesForMonths},
        {"cost of sales", CostOfSalesForMonths},
        {"material", MaterialCostForMonths},
        {"expenses", ExpensesForMonths},
        {"bad debts", BadDebtsForMonths},
        {"amortization", AmortizationForMonths},
        {"depreciation", DepreciationForMonths},
    };
    for (const auto& [name, sum] : sums) {
        EXPECT_EQ(sum(context, 13, 12), Currency()) << name;
        EXPECT_EQ(sum(context, 36, 1), Currency()) << name;
        EXPECT_NE(sum(context, 1, 36), Currency()) << name;
        EXPECT_EQ(sum(context, -4, 99), sum(context, 1, 36)) << name;
    }
}

TEST_F(MonthSumsTest, PayrollBurdenAppliesOnlyWithEmployees) {
    plan.ExpenseCategories[2].ExpenseType = ExpensePayroll;
    plan.ExpenseCategories[2].Amount.Fill(1000);
    plan.ExpenseCategories[3].ExpenseType = ExpenseAccount;
    plan.ExpenseCategories[3].Amount.Fill(250);
    SetSalesRow(1, "20", 10);
    plan.SalesCategories[1].LaborCost = Money("2");
    plan.PayrollTaxRate = Money("0.1");
    const EngineContext context = f.Context();

    // Without employees the burden factor is 1: expenses are 1,000 payroll + 250 = 1,250, and
    // labor is 2 × 10 units = 20.
    plan.HasEmployees = 0;
    EXPECT_EQ(PayrollBurden(plan), Money("1"));
    EXPECT_EQ(ExpensesForMonths(context, 1, 1), Money("1250"));
    EXPECT_EQ(CostOfSalesForMonths(context, 1, 1), Money("20"));

    // With employees the factor is 1 + 0.1. Payroll rises to 1,100 (1,350 of expenses in all,
    // 16,200 over twelve months) and labor rises to 22.
    plan.HasEmployees = 1;
    EXPECT_EQ(PayrollBurden(plan), Money("1.1"));
    EXPECT_EQ(ExpensesForMonths(context, 1, 1), Money("1350"));
    EXPECT_EQ(ExpensesForMonths(context, 1, 12), Money("16200"));
    EXPECT_EQ(CostOfSalesForMonths(context, 1, 1), Money("22"));
}

TEST_F(MonthSumsTest, CostOfSalesAddsMaterialBurdenedLaborAndOtherCost) {
    // Three units at 12.5 give sales of 37.5. Material is 3 × 3 = 9 a month, or 18 over two
    // months.
    SetSalesRow(4, "12.5", 3);
    plan.SalesCategories[4].MaterialCost = Money("3");
    plan.SalesCategories[4].LaborCost = Money("1.3333");
    plan.SalesCategories[4].OtherCost = Money("0.25");
    plan.HasEmployees = 1;
    plan.PayrollTaxRate = Money("0.0765");
    const EngineContext context = f.Context();
    EXPECT_EQ(SalesForMonths(context, 1, 1), Money("37.5"));
    EXPECT_EQ(MaterialCostForMonths(context, 1, 2), Money("18"));
    // 9 + round(1.0765 x 3.9999 = 4.30589235) + 0.75
    EXPECT_EQ(CostOfSalesForMonths(context, 1, 1), Money("14.0559"));
}

TEST_F(MonthSumsTest, BadDebtsAreTheUncollectedShareOfCreditSales) {
    SetSalesRow(1, "1", 10000);
    const EngineContext context = f.Context();
    const struct {
        const char *credit, *uncollectible, *badDebts;
    } cases[] = {{"0.5", "0.02", "100"}, {"0", "0.02", "0"}, {"0.5", "0", "0"}, {"1", "0.0333", "333"}};
    // Bad debts are sales × credit share × uncollectible share: 10,000 × 0.5 × 0.02 = 100 and
    // 10,000 × 1 × 0.0333 = 333. Either share at zero gives none.
    for (const auto& c : cases) {
        plan.CreditSalesShare = Money(c.credit);
        plan.UncollectibleShare = Money(c.uncollectible);
        EXPECT_EQ(BadDebtsForMonths(context, 1, 1), Money(c.badDebts)) << c.credit << " " << c.uncollectible;
    }
}

TEST_F(MonthSumsTest, AmortizationAddsTheYearlyEstimate) {
    AssetLine fees;
    fees.Cost = Money("6000");
    fees.Category = 15;  // legal & consulting fees, 5 years
    plan.ItemsTransferredIn[3] = fees;
    plan.AnnualAmortization[1] = Money("1200");
    const EngineContext context = f.Context();
    // The fees write off 6,000 over 5 years, 1,200 a year. The first year also carries the 1,200
    // estimate in AnnualAmortization[1], and the second does not. The amortized fees add nothing
    // to depreciation.
    EXPECT_EQ(AmortizationForMonths(context, 1, 12), Money("2400"));
    EXPECT_EQ(AmortizationForMonths(context, 13, 24), Money("1200"));
    EXPECT_EQ(DepreciationForMonths(context, 1, 36), Currency());
}

TEST_F(MonthSumsTest, LargeNumbersAreTestedYearByYear) {
    const EngineContext context = f.Context();
    EXPECT_FALSE(HasLargeNumbers(context));
    plan.SalesCategories[1].UnitPrice = Money("1");
    // Months 12 and 13 fall in different years, so 60 million in each stays within the limit.
    plan.SalesCategories[1].Amount[12] = 60'000'000;
    plan.SalesCategories[1].Amount[13] = 60'000'000;
    EXPECT_FALSE(HasLargeNumbers(context));
    plan.SalesCategories[2].UnitPrice = Money("1");
    plan.SalesCategories[2].Amount[1] = 39'999'999;
    EXPECT_FALSE(HasLargeNumbers(context));  // exactly 99,999,999
    // Year 1 now totals 100,000,000, one above the 99,999,999 that still passes.
    plan.SalesCategories[2].Amount[1] = 40'000'000;
    EXPECT_TRUE(HasLargeNumbers(context));

    testing::EngineFixture expenses(testing::MakeEmptyPlan());
    ExpenseCategory& payroll = expenses.Plan().ExpenseCategories[20];
    payroll.ExpenseType = ExpensePayroll;
    payroll.Amount[30] = 95'000'000;
    EXPECT_FALSE(HasLargeNumbers(expenses.Context()));
    expenses.Plan().HasEmployees = 1;
    expenses.Plan().PayrollTaxRate = Money("0.1");
    // The 95 million of payroll in month 30 passes alone but becomes 104.5 million with the 1.1
    // burden.
    EXPECT_TRUE(HasLargeNumbers(expenses.Context()));
}

// The balance-sheet asset lines fall by exactly what the statements charge, in both sets.
TEST(MonthSumsAgreeWithAssetValues, EveryMonthOfARichPlan) {
    // Runs once with the default country and once for the UK, each with its own rich plan.
    for (const char* country : {"", "UK"}) {
        testing::EngineFixture rich(testing::MakeRichPlan(country), country);
        const EngineContext context = rich.Context();
        const AssetWriteOff assets(context);
        for (int m = 1; m <= kForecastMonths; ++m) {
            const AssetWriteOff::Month movement = assets.ForMonth(m);
            const Currency purchases = movement.Added[0] + movement.Added[1] + movement.Added[2];
            auto total = [&](int month) {
                return NetLandAtMonth(context, month) + NetFixedAssetsAtMonth(context, month) +
                       NetOtherAssetsAtMonth(context, month);
            };
            // The opening asset total plus the month's purchases, less the closing total, must
            // exactly equal that month's depreciation plus amortization.
            EXPECT_EQ(total(m - 1) + purchases - total(m),
                      DepreciationForMonths(context, m, m) + AmortizationForMonths(context, m, m))
                << country << " month " << m;
        }
    }
}

}  // namespace
}  // namespace cindral
