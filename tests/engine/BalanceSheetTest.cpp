/*
 * Checks the monthly balance sheet computed from a plan. Receivables and payables stay outstanding
 * according to the credit and supplier terms. Loans are split among long-term liabilities, current
 * maturities and notes payable. Month zero comes from the opening balances. Each test edits an
 * empty plan through the fixture and recomputes with Compute, so one test can compare several
 * settings. The last tests check the accounting identities on a rich plan, and that cash plan,
 * opening balances and balance sheet agree however they are computed.
 */
#include "engine/BalanceSheet.h"

#include "engine/LoanMath.h"
#include "engine/OpeningBalances.h"
#include "support/CurrencyText.h"
#include "support/EngineFixtures.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::MakeLoan;

using testing::Money;

class BalanceSheetTest : public ::testing::Test {
protected:
    testing::EngineFixture f{testing::MakeEmptyPlan()};
    PlanRecord& plan = f.Plan();

    BalanceSheet Compute() { return ComputeBalanceSheet(f.Context()); }

    // Every month sells the given count at a price of 1, all of it on credit.
    void SellOnCredit(Long sales) {
        SalesCategory& row = plan.SalesCategories[1];
        row.UnitPrice = Money("1");
        row.Amount.Fill(sales);
        plan.CreditSalesShare = Money("1");
    }
};

TEST_F(BalanceSheetTest, ReceivablesStayOutstandingUntilTheyAreCollected) {
    SellOnCredit(1000);
    f.SetAccount(2, AccountReceivable, 900);
    // Sales of 1000 stay owed terms − 1 months. The imported 900 runs off evenly over the same
    // months. Under Net 120 that is 675, 450 and 225 on top of the growing sales, so month 1 is
    // 1000 + 675 = 1675.
    const struct {
        Byte terms;
        const char *month1, *month2, *month3, *month4;
    } cases[] = {
        {1, "0", "0", "0", "0"},              // collected within the month, imports included
        {2, "1000", "1000", "1000", "1000"},  // Net 30: the imports run off in month 1
        {3, "1450", "2000", "2000", "2000"},  // Net 60
        {4, "1600", "2300", "3000", "3000"},  // Net 90: imports add 600, 300, 0
        {5, "1675", "2450", "3225", "4000"},  // Net 120
    };
    for (const auto& c : cases) {
        plan.CreditTerms = c.terms;
        const BalanceSheetLines lines = Compute().Lines;
        EXPECT_EQ(lines.Receivables[1], Money(c.month1)) << int{c.terms};
        EXPECT_EQ(lines.Receivables[2], Money(c.month2)) << int{c.terms};
        EXPECT_EQ(lines.Receivables[3], Money(c.month3)) << int{c.terms};
        EXPECT_EQ(lines.Receivables[4], Money(c.month4)) << int{c.terms};
    }
}

// Half of 1000 is sold on credit, less 10% uncollectible, which gives 450 a month. The imported
// 1000 is reduced the same way and halved under Net 60, so month 1 holds 450 + 450.
TEST_F(BalanceSheetTest, ReceivablesAreNetOfTheUncollectibleShare) {
    SellOnCredit(1000);
    plan.CreditSalesShare = Money("0.5");
    plan.UncollectibleShare = Money("0.1");
    plan.CreditTerms = 3;
    f.SetAccount(2, AccountReceivable, 1000);
    const BalanceSheet sheet = Compute();
    EXPECT_EQ(sheet.Lines.Receivables[1], Money("450") + Money("450"));
    EXPECT_EQ(sheet.Lines.Receivables[2], Money("900"));
    EXPECT_EQ(sheet.Results.ReceivablesByMonth[2], Money("900"));
}

TEST_F(BalanceSheetTest, PayablesFollowTheSupplierTerms) {
    plan.MaintainInventory = 1;
    plan.InventoryAmount = Money("5000");
    plan.InventoryPayables = Money("1000");
    SalesCategory& row = plan.SalesCategories[1];
    row.UnitPrice = Money("1");
    row.MaterialCost = Money("1");
    row.Amount.Fill(1000);
    ExpenseCategory& onAccount = plan.ExpenseCategories[5];
    onAccount.ExpenseType = ExpenseAccount;
    onAccount.Amount[2] = 400;

    // Under terms 1 nothing carried into month 1 stays owed, yet the 400 expense on account still
    // shows in month 2.
    plan.SupplierTerms = 1;
    BalanceSheetLines lines = Compute().Lines;
    EXPECT_EQ(lines.AccountsPayable[1], Currency());  // the payables owed are paid in month 1
    EXPECT_EQ(lines.AccountsPayable[2], Money("400"));
    EXPECT_EQ(lines.AccountsPayable[3], Currency());

    plan.SupplierTerms = 3;  // "Net 60": the start-up purchase of 5,000 is owed until month 2
    lines = Compute().Lines;
    EXPECT_EQ(lines.AccountsPayable[1], Money("5000") + Money("1000") + Money("500"));
    EXPECT_EQ(lines.AccountsPayable[2], Money("1000") + Money("1000") + Money("0") + Money("400"));
    // Once the start-up and imported amounts are gone, month 3 holds two months of material at
    // 1000.
    EXPECT_EQ(lines.AccountsPayable[3], Money("2000"));
}

// For months 1–11, the long-term part is what will still be owed twelve months on, and current
// maturities take the rest. From month 12 the whole balance becomes notes payable, and after the
// last payment in month 24 every loan line is zero.
TEST_F(BalanceSheetTest, AStartUpLoanMovesFromLongTermToNotes) {
    plan.VendorFinancing[1] = MakeLoan("Truck", "10000", "12", 24, "470.74");
    const BalanceSheet sheet = Compute();
    const BalanceSheetLines& l = sheet.Lines;
    for (int m = 1; m <= 11; ++m) {
        const Currency balance = RemainingLoanBalance(Money("12"), Money("10000"), Money("470.74"), m);
        const Currency longTerm = RemainingLoanBalance(Money("12"), Money("10000"), Money("470.74"), m + 12);
        EXPECT_EQ(l.LongTermLiabilities[m], longTerm) << m;
        EXPECT_EQ(l.CurrentMaturities[m], balance - longTerm) << m;
        EXPECT_EQ(l.NotesPayable[m], Currency()) << m;
    }
    for (int m = 12; m <= 24; ++m) {
        EXPECT_EQ(l.NotesPayable[m], RemainingLoanBalance(Money("12"), Money("10000"), Money("470.74"), m)) << m;
        EXPECT_EQ(l.LongTermLiabilities[m] + l.CurrentMaturities[m], Currency()) << m;
    }
    EXPECT_EQ(l.NotesPayable[24], Currency());
    EXPECT_EQ(l.NotesPayable[25] + l.CurrentMaturities[25] + l.LongTermLiabilities[25], Currency());
}

// The trailing 1 is passed as the loan's last argument. The whole 5000 is long-term through month
// 7, then a note for months 8–19, and gone in month 20.
TEST_F(BalanceSheetTest, OnePayLoansAreNotesInTheirLastYear) {
    plan.AdditionalFinancing[3] = MakeLoan("Bridge", "5000", "9", 20, "0", 1);
    const BalanceSheetLines l = Compute().Lines;
    EXPECT_EQ(l.LongTermLiabilities[7], Money("5000"));
    EXPECT_EQ(l.NotesPayable[7], Currency());
    EXPECT_EQ(l.NotesPayable[8], Money("5000"));
    EXPECT_EQ(l.NotesPayable[19], Money("5000"));
    EXPECT_EQ(l.NotesPayable[20], Currency());
}

// Month 10 already takes one payment: interest is 100 at 12% a year on 10000, so 788.49 of
// principal is repaid, leaving 9211.51. The last of 12 payments falls in month 21.
TEST_F(BalanceSheetTest, AProjectionLoanCountsFromItsMonth) {
    ProjectionLoanLine later;
    static_cast<LoanLine&>(later) = MakeLoan("Van", "10000", "12", 12, "888.49");
    later.Month = 10;
    plan.FinancingDuringOp[1] = later;
    const BalanceSheetLines l = Compute().Lines;
    for (int m = 1; m <= 9; ++m) EXPECT_EQ(l.TotalLiabilities[m], Currency()) << m;
    EXPECT_EQ(l.NotesPayable[10], Money("9211.51"));
    EXPECT_EQ(l.NotesPayable[21], Currency());
}

TEST_F(BalanceSheetTest, MonthZeroComesFromTheOpeningBalances) {
    f.SetAccount(1, AccountBank, 5000);
    f.SetAccount(2, AccountReceivable, 1200);
    f.SetAccount(3, AccountOtherCurrentAsset, 300);
    f.SetAccount(4, AccountOtherCurrentLiability, 250);
    plan.MaintainInventory = 1;
    plan.InventoryAmount = Money("2000");
    plan.SupplierTerms = 2;
    plan.VendorFinancing[1] = MakeLoan("Van", "10000", "12", 12, "888.49");
    AssetLine van;
    van.Cost = Money("10000");
    van.Category = 7;
    plan.ItemsPurchased[1] = van;
    const BalanceSheet sheet = Compute();
    const OpeningBalances& o = sheet.Cash.Opening;
    const BalanceSheetResults& r = sheet.Results;
    EXPECT_EQ(r.ReceivablesByMonth[0], Currency());
    // At month zero the current assets are only opening cash and inventory. The 1200 of
    // receivables still counts in total assets, so the total is 18500.
    EXPECT_EQ(r.CurrentAssetsByMonth[0], o.OpeningCash + o.OpeningInventory);
    EXPECT_EQ(r.TotalAssetsByMonth[0], o.OpeningTotalAssets);
    EXPECT_EQ(r.TotalAssetsByMonth[0], Money("5000") + Money("1200") + Money("2000") + Money("300") + Money("10000"));
    EXPECT_EQ(r.TotalLiabilitiesByMonth[0], o.OpeningTotalLiabilities);
    EXPECT_EQ(r.EquityByMonth[0], o.OpeningEquity);
    // The 2000 is the inventory amount. The 12-month loan is due in full within the year, so it is
    // all current.
    EXPECT_EQ(r.CurrentLiabilitiesByMonth[0], Money("2000") + Money("10000"));
    EXPECT_EQ(r.InventoryByMonth[0], Money("2000"));
    // The accrued liabilities and other current assets stand still every month.
    EXPECT_EQ(sheet.Lines.AccruedLiabilities[36], Money("250"));
    EXPECT_EQ(sheet.Lines.OtherCurrentAssets[36], Money("300"));
}

// On the rich plan, every month must keep assets equal to liabilities plus equity. Each Results
// series must repeat its report line, and the cash, inventory and credit-line figures must match
// the cash plan inside the sheet.
TEST_F(BalanceSheetTest, ResultsAreTheReportsLinesOfEveryMonth) {
    testing::EngineFixture rich(testing::MakeRichPlan());
    const BalanceSheet sheet = ComputeBalanceSheet(rich.Context());
    const BalanceSheetLines& l = sheet.Lines;
    const BalanceSheetResults& r = sheet.Results;
    for (int m = 1; m <= 36; ++m) {
        EXPECT_EQ(r.TotalAssetsByMonth[m], l.TotalAssets[m]);
        EXPECT_EQ(l.TotalAssets[m], l.Cash[m] + l.Receivables[m] + l.Inventory[m] + l.OtherCurrentAssets[m] +
                                        l.Land[m] + l.FixedAssets[m] + l.OtherAssets[m]);
        EXPECT_EQ(l.FixedAssetsNet[m], l.FixedAssets[m] + l.Land[m]);
        EXPECT_EQ(r.CurrentAssetsByMonth[m], l.TotalCurrentAssets[m]);
        EXPECT_EQ(r.CurrentLiabilitiesByMonth[m], l.TotalCurrentLiabilities[m]);
        EXPECT_EQ(r.TotalLiabilitiesByMonth[m], l.TotalLiabilities[m]);
        EXPECT_EQ(r.EquityByMonth[m], l.Equity[m]);
        EXPECT_EQ(l.TotalLiabilitiesAndEquity[m], l.TotalAssets[m]);
        EXPECT_EQ(r.InventoryByMonth[m], sheet.Cash.Results.EndingInventoryByMonth[m]);
        EXPECT_EQ(l.Cash[m], sheet.Cash.Results.EndingCashByMonth[m]);
        EXPECT_EQ(l.LineOfCredit[m], sheet.Cash.Results.LineOfCreditByMonth[m]);
    }
    EXPECT_NE(l.FixedAssets[36], Currency());
    EXPECT_NE(l.OtherAssets[36], Currency());
}

// Computing the cash plan, the opening balances or the sheet on its own must give what the full
// balance sheet holds, and a second run must repeat the first.
TEST(Forecast, IsTheSameForEveryReader) {
    testing::EngineFixture rich(testing::MakeRichPlan("UK"), "UK");
    const EngineContext context = rich.Context();
    const BalanceSheet whole = ComputeBalanceSheet(context);
    EXPECT_EQ(ComputeCashPlan(context).Results, whole.Cash.Results);
    EXPECT_EQ(ComputeOpeningBalances(context), whole.Cash.Opening);
    EXPECT_EQ(ComputeBalanceSheet(context).Results, whole.Results);
}

}  // namespace
}  // namespace cindral
