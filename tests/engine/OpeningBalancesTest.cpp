/*
 * Tests ComputeOpeningBalances, which turns a plan's start-up data into the opening balance sheet.
 * It covers cash raised to the minimum by a line-of-credit draw, inventory bought up to the policy
 * level, start-up loans split by when they fall due, assets placed on their lines, imported
 * account balances, equity and debt to equity. Each test edits the fixture's empty plan and calls
 * Compute, which recomputes from the current plan, so a loop may change the plan between calls.
 * One test also runs ComputeCashPlan to show that the cash plan reads the inventory policy the
 * same way.
 */
#include "engine/OpeningBalances.h"

#include "engine/CashPlan.h"
#include "engine/LoanMath.h"
#include "support/CurrencyText.h"
#include "support/EngineFixtures.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::MakeLoan;

using testing::Money;

class OpeningBalancesTest : public ::testing::Test {
protected:
    testing::EngineFixture f{testing::MakeEmptyPlan()};
    PlanRecord& plan = f.Plan();

    OpeningBalances Compute() { return ComputeOpeningBalances(f.Context()); }

    // Month-1 material cost of 6,000 and 45 days of inventory: a required level of 9,000.
    void KeepFortyFiveDays() {
        plan.MaintainInventory = 1;
        plan.InventoryInDays = 1;
        plan.InventoryDays = 45;
        plan.SalesCategories[2].MaterialCost = Money("2.5");
        // 2,400 units at 2.5 of material make the 6,000 month-1 cost, and 45 days is 1.5 months of
        // it, or 9,000.
        plan.SalesCategories[2].Amount[1] = 2400;
    }
};

TEST_F(OpeningBalancesTest, AnEmptyPlanHasNothing) {
    EXPECT_EQ(Compute(), OpeningBalances{});
}

// Cash of 10,000 falls 5,000 short of the minimum, and the shortfall is drawn on the line of
// credit. Debt to equity is 5,000 / 10,000 = 0.5.
TEST_F(OpeningBalancesTest, TheLineOfCreditRaisesCashToTheMinimum) {
    plan.CashInvestment = Money("10000");
    plan.MinimumCash = Money("15000");
    const OpeningBalances o = Compute();
    EXPECT_EQ(o.OpeningCash, Money("15000"));
    EXPECT_EQ(o.OpeningLineOfCredit, Money("5000"));
    EXPECT_EQ(o.StartupCashNeed, Money("15000"));
    EXPECT_EQ(o.OpeningEquity, Money("10000"));
    EXPECT_EQ(o.OpeningDebtToEquity, Money("0.5"));
    EXPECT_EQ(o.OpeningTotalAssets, Money("15000"));
    EXPECT_EQ(o.OpeningTotalLiabilities, Money("5000"));
    EXPECT_EQ(o.OpeningLiabilitiesAndEquity, Money("15000"));
    EXPECT_EQ(o.ContributedCash, Money("10000"));
}

// 2,000 already on the inventory row leaves 7,000 to buy. With supplier terms of 0 or 1 it is paid
// from the 20,000, leaving 13,000. From 2 up it is owed to suppliers and cash stays at 20,000.
TEST_F(OpeningBalancesTest, InventoryIsBoughtUpToTheRequiredLevel) {
    KeepFortyFiveDays();
    f.SetAccount(5, AccountOtherCurrentAsset, 2000, 1);
    plan.CashInvestment = Money("20000");
    const struct {
        Integer supplierTerms;
        const char *cash, *payables;
    } cases[] = {{0, "13000", "0"}, {1, "13000", "0"}, {2, "20000", "7000"}, {5, "20000", "7000"}};
    for (const auto& c : cases) {
        plan.SupplierTerms = c.supplierTerms;
        const OpeningBalances o = Compute();
        EXPECT_EQ(o.OpeningInventory, Money("9000")) << c.supplierTerms;
        EXPECT_EQ(o.OpeningCash, Money(c.cash)) << c.supplierTerms;
        EXPECT_EQ(o.OpeningPayables, Money(c.payables)) << c.supplierTerms;
        EXPECT_EQ(o.OpeningOtherCurrentAssets, Currency()) << "the inventory row is not another current asset";
    }
}

// 12,000 on hand exceeds the 9,000 level, so nothing is bought and the whole amount is kept.
TEST_F(OpeningBalancesTest, InventoryOnHandAboveTheLevelIsKept) {
    KeepFortyFiveDays();
    f.SetAccount(5, AccountOtherCurrentAsset, 12000, 1);
    const OpeningBalances o = Compute();
    EXPECT_EQ(o.OpeningInventory, Money("12000"));
    EXPECT_EQ(o.OpeningCash, Currency());
}

TEST_F(OpeningBalancesTest, InventoryPolicyIsReadTheSameWayEverywhere) {
    // A fixed amount when InventoryInDays is 0, days for any other value; kept only when
    // MaintainInventory is 1. The cash plan starts from the same level.
    plan.InventoryAmount = Money("4000");
    KeepFortyFiveDays();
    // The 4,000 fixed amount applies only when InventoryInDays is 0. A MaintainInventory of 0 or 2
    // keeps no inventory.
    const struct {
        Byte maintain, inDays;
        const char* level;
    } cases[] = {{1, 1, "9000"}, {1, 2, "9000"}, {1, 0, "4000"}, {0, 1, "0"}, {0, 0, "0"}, {2, 1, "0"}};
    for (const auto& c : cases) {
        plan.MaintainInventory = c.maintain;
        plan.InventoryInDays = c.inDays;
        EXPECT_EQ(Compute().OpeningInventory, Money(c.level)) << int{c.maintain} << " " << int{c.inDays};
        const CashPlan cash = ComputeCashPlan(f.Context());
        EXPECT_EQ(cash.KeepsInventory, c.maintain == 1);
        // The cash plan's month-1 ending inventory is nonzero exactly when inventory is kept.
        EXPECT_EQ(cash.Results.EndingInventoryByMonth[1].IsZero(), c.maintain != 1);
    }
}

TEST_F(OpeningBalancesTest, StartUpLoansAreSplitByWhenTheyFallDue) {
    struct Case {
        LoanLine loan;
        const char *notes, *current, *longTerm;
    };
    const LoanLine thirtySix = MakeLoan("Van", "10000", "12", 36, "332.1431");
    const Currency after12 = RemainingLoanBalance(Money("12"), Money("10000"), Money("332.1431"), 12);
    // A one-pay loan due within 12 months is a note payable, one due later is long-term, and one
    // with a term of 0 falls into no part. A standard loan shorter than a year is also a note, and
    // a negative term goes nowhere.
    const Case cases[] = {
        {MakeLoan("Bridge", "5000", "9", 12, "0", 1), "5000", "0", "0"},
        {MakeLoan("Bridge", "5000", "9", 13, "0", 1), "0", "0", "5000"},
        {MakeLoan("Bridge", "5000", "9", 0, "0", 1), "0", "0", "0"},
        {MakeLoan("Short", "1000", "12", 11, "96.1", 0), "1000", "0", "0"},
        {MakeLoan("Negative term", "1000", "12", -3, "96.1", 0), "0", "0", "0"},
    };
    for (const Case& c : cases) {
        plan.VendorFinancing[7] = c.loan;
        const OpeningBalances o = Compute();
        EXPECT_EQ(o.OpeningNotesPayable, Money(c.notes)) << c.loan.Term;
        EXPECT_EQ(o.OpeningCurrentMaturities, Money(c.current)) << c.loan.Term;
        EXPECT_EQ(o.OpeningLongTermDebt, Money(c.longTerm)) << c.loan.Term;
        // The opening vendor financing and total liabilities carry the full amount in every case.
        EXPECT_EQ(o.OpeningVendorFinancing, c.loan.Amount);
        EXPECT_EQ(o.OpeningTotalLiabilities, c.loan.Amount) << "counted in full whatever its parts";
    }
    plan.VendorFinancing[7] = thirtySix;
    const OpeningBalances o = Compute();
    // A 36-month loan keeps its balance after 12 payments as long-term debt, and the rest is due
    // within the year.
    EXPECT_EQ(o.OpeningLongTermDebt, after12);
    EXPECT_EQ(o.OpeningCurrentMaturities, Money("10000") - after12);
    EXPECT_EQ(o.OpeningNotesPayable, Currency());
}

TEST_F(OpeningBalancesTest, AssetsGoToTheirLinesAndPurchasesArePaidFromCash) {
    AssetLine supplies;
    supplies.Cost = Money("800");
    supplies.Category = 16;
    plan.ItemsPurchased[3] = supplies;
    AssetLine land;
    land.Cost = Money("50000");
    land.Category = 1;
    plan.ItemsTransferredIn[1] = land;
    AssetLine damaged;
    damaged.Cost = Money("100");
    damaged.Category = 99;
    plan.ItemsPurchased[4] = damaged;
    plan.CashInvestment = Money("2000");
    plan.LoansTransferredIn[1] = MakeLoan("Mortgage", "30000", "6", 120, "333.0615");
    // Supplies of category 16 and the item of category 99 both land in other assets, 900 in all,
    // paid from 2,000 of cash, which leaves 1,100. The transferred-in land and mortgage do not
    // touch cash.
    const OpeningBalances o = Compute();
    EXPECT_EQ(o.OpeningOtherAssets, Money("900"));
    EXPECT_EQ(o.OpeningLand, Money("50000"));
    EXPECT_EQ(o.OpeningCash, Money("1100"));
    EXPECT_EQ(o.AssetsTransferredIn, Money("50000"));
    EXPECT_EQ(o.DebtTransferredIn, Money("30000"));
    EXPECT_EQ(o.LessDebtTransferredIn, Money("-30000"));
    // Equity is 1,100 + 50,000 + 900 - 30,000 = 22,000, which gives debt to equity of 30,000 /
    // 22,000.
    EXPECT_EQ(o.OpeningEquity, Money("1100") + Money("50000") + Money("900") - Money("30000"));
    EXPECT_EQ(o.OpeningDebtToEquity, Money("30000") / Money("22000"));
}

TEST_F(OpeningBalancesTest, ImportedBalancesAndCreditBalances) {
    f.SetAccount(1, AccountBank, 3000);
    f.SetAccount(2, AccountReceivable, 1200);
    f.SetAccount(3, AccountOtherCurrentAsset, 450);
    f.SetAccount(4, AccountCreditCard, 300);
    f.SetAccount(5, AccountOtherCurrentLiability, 700, 0, 1);
    f.SetAccount(6, AccountOtherCurrentLiability, 250);
    f.SetAccount(7, AccountPayable, 900);
    plan.MinimumCash = Money("5000");
    plan.AdditionalFinancing[2] = MakeLoan("Bank", "1500", "0", 15, "100");
    const OpeningBalances o = Compute();
    // Cash is raised to the 5,000 minimum, and the 3,000 bank balance counts as contributed cash.
    EXPECT_EQ(o.OpeningCash, Money("5000"));
    EXPECT_EQ(o.OpeningReceivables, Money("1200"));
    EXPECT_EQ(o.OpeningOtherCurrentAssets, Money("450"));
    EXPECT_EQ(o.ContributedCash, Money("3000"));
    EXPECT_EQ(o.OpeningAccrued, Money("1150"));
    // Cash before the draw is 4,500; without the investment and the additional loan 3,000.
    EXPECT_EQ(o.OpeningLineOfCredit, Money("500") + Money("1000"));
    EXPECT_EQ(o.StartupCashNeed, Money("2000") + Money("1000"));
    EXPECT_EQ(o.OpeningTotalLiabilities, Money("1500") + Money("500") + Money("1000") + Money("1150"));
    // Whatever the parts, equity is what remains of total assets after total liabilities.
    EXPECT_EQ(o.OpeningEquity, o.OpeningTotalAssets - o.OpeningTotalLiabilities);
}

TEST_F(OpeningBalancesTest, DebtToEquityTestsEachSideForZero) {
    plan.CashInvestment = Money("400000000000000");
    plan.AdditionalFinancing[1] = MakeLoan("Bank", "400000000000000", "0", 1, "400000000000000");
    // Debt and equity of 400 trillion each still give a ratio of exactly 1.
    EXPECT_EQ(Compute().OpeningDebtToEquity, Money("1"));

    plan.CashInvestment = Currency();
    // The loan still brings in cash, but with no investment the equity is zero and the ratio is
    // reported as zero.
    EXPECT_EQ(Compute().OpeningDebtToEquity, Currency());  // no equity base
    plan.CashInvestment = Money("100");
    plan.AdditionalFinancing[1] = LoanLine{};
    EXPECT_EQ(Compute().OpeningDebtToEquity, Currency());  // no debt
}

}  // namespace
}  // namespace cindral
