/*
 * Checks ComputeCashPlan one behaviour at a time on a plan that starts empty: when sales are
 * collected, when expenses, inventory and suppliers are paid, how loans split into interest and
 * principal, how the business type sets income tax and owner distributions, how the line of credit
 * holds the minimum cash, and when capital purchases leave cash. Each test writes fields through
 * `plan`, which refers to the fixture's record, then calls Compute, which builds a fresh CashPlan
 * from the fixture's context. A test can therefore change the plan and compute again. Months 1 to
 * 36 are the forecast, and index 0 of the purchase series holds the start-up purchase.
 */
#include "engine/CashPlan.h"

#include "engine/LoanMath.h"
#include "support/CurrencyText.h"
#include "support/EngineFixtures.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::MakeLoan;

using testing::Money;

class CashPlanTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so plan edits never carry over from
    // one test to the next.
    testing::EngineFixture f{testing::MakeEmptyPlan()};
    // Must stay declared after f: members initialise in declaration order, so moving this above f
    // would bind the reference to a fixture not yet built.
    PlanRecord& plan = f.Plan();

    // Rebuilds the whole cash plan from the plan as it stands on every call, which is what lets a
    // test edit the plan between two calls.
    CashPlan Compute() { return ComputeCashPlan(f.Context()); }

    // A sales row in money: `sales` a month, with a material cost of `material` per unit of money.
    void SellEveryMonth(Long sales, const char* material = "0") {
        // Only category slot 1 is used. With a unit price of 1, the amount sold equals the money
        // sold, so 1,000 units are 1,000 of sales, and a material of 0.4 costs 400.
        SalesCategory& row = plan.SalesCategories[1];
        row.UnitPrice = Money("1");
        row.MaterialCost = Money(material);
        // Sets the same amount in every month of the row; a test that needs one month to differ
        // overwrites it afterwards, as month 35 is below.
        row.Amount.Fill(sales);
    }
};

TEST_F(CashPlanTest, CreditSalesAreCollectedAfterTheCustomersTerms) {
    SellEveryMonth(1000);
    plan.SalesCategories[1].Amount[35] = 5000;
    plan.CreditSalesShare = Money("0.5");
    plan.UncollectibleShare = Money("0.02");
    f.SetAccount(2, AccountReceivable, 900);

    plan.CreditTerms = 1;  // "Less than 30 days": collected in the month of the sale
    // Sales of 1,000 a month are half on credit, 2 % of which is never collected, and 900 of
    // receivables are open at the start. With terms of 1, month 1 takes 500 in cash, 490 of its
    // own credit sale and all of the 900: 1,890. Month 2 gets only the 990.
    CashPlan cash = Compute();
    EXPECT_EQ(cash.Results.CashReceiptsByMonth[1], Money("1890"));
    EXPECT_EQ(cash.Results.CashReceiptsByMonth[2], Money("990"));
    // Month 35 is 2,500 in cash plus 98 % of its 2,500 on credit, 2,450.
    EXPECT_EQ(cash.Results.CashReceiptsByMonth[35], Money("4950"));

    plan.CreditTerms = 3;  // "Net 60"
    // Under Net 60 each credit sale arrives two months later, and the opening 900 is spread over
    // months 1 and 2. Month 1 is 500 + 450, month 3 is 500 + 490 from month 1, and month 35 is
    // 2,500 + 490 from month 33.
    cash = Compute();
    EXPECT_EQ(cash.Results.CashReceiptsByMonth[1], Money("950"));
    EXPECT_EQ(cash.Results.CashReceiptsByMonth[2], Money("950"));
    EXPECT_EQ(cash.Results.CashReceiptsByMonth[3], Money("990"));
    EXPECT_EQ(cash.Results.CashReceiptsByMonth[35], Money("2990"));
    EXPECT_EQ(cash.Results.CashReceiptsByMonth[36], Money("990"));  // month 35's credit sale comes after the forecast

    plan.CreditSalesShare = Currency();
    // With no credit sales every sale is cash in its month, yet the opening receivables still come
    // in at 450 a month over months 1 and 2 under these terms.
    cash = Compute();
    EXPECT_EQ(cash.Results.CashReceiptsByMonth[1], Money("1450"));
    EXPECT_EQ(cash.Results.CashReceiptsByMonth[3], Money("1000"));
}

TEST_F(CashPlanTest, ExpensesOnAccountArePaidTheMonthAfter) {
    plan.HasEmployees = 1;
    plan.PayrollTaxRate = Money("0.1");
    ExpenseCategory& onAccount = plan.ExpenseCategories[1];
    onAccount.ExpenseType = ExpenseAccount;
    onAccount.Amount[1] = 300;
    onAccount.Amount[36] = 999;
    ExpenseCategory& payroll = plan.ExpenseCategories[2];
    payroll.ExpenseType = ExpensePayroll;
    payroll.Amount[1] = 1000;
    plan.ExpenseCategories[3].Amount[36] = 50;
    // Payroll of 1,000 carries 10 % payroll tax and is paid in its own month (1,100), while the
    // 300 on account waits for month 2. The 999 on account in month 36 would fall in month 37, so
    // month 36 pays only the 50 of category 3, whose type is left at its default.
    const CashPlan cash = Compute();
    EXPECT_EQ(cash.Lines.ExpensePayments[1], Money("1100"));
    EXPECT_EQ(cash.Lines.ExpensePayments[2], Money("300"));
    EXPECT_EQ(cash.Lines.ExpensePayments[36], Money("50"));
    EXPECT_EQ(cash.Results.CashRequiredByMonth[2], Money("300"));
}

TEST_F(CashPlanTest, WithoutInventoryMaterialIsPaidAsCostOfSales) {
    SellEveryMonth(1000, "0.4");
    plan.SalesCategories[1].LaborCost = Money("0.1");
    plan.SalesCategories[1].OtherCost = Money("0.05");
    // The 5,000 is ignored while MaintainInventory is unset: nothing is bought or held. Material,
    // labour and other cost are paid as cost of sales in the month: 1,000 × (0.4 + 0.1 + 0.05) =
    // 550.
    plan.InventoryAmount = Money("5000");
    const CashPlan cash = Compute();
    for (int m : {0, 1, 36}) EXPECT_EQ(cash.Results.InventoryPurchasesByMonth[m], Currency());
    EXPECT_EQ(cash.Results.EndingInventoryByMonth[12], Currency());
    EXPECT_EQ(cash.Lines.InventoryPayments[1], Currency());
    EXPECT_EQ(cash.Lines.CashCostOfSales[1], Money("550"));
    EXPECT_FALSE(cash.KeepsInventory);
}

TEST_F(CashPlanTest, AFixedInventoryLevelIsKeptByBuyingWhatIsUsed) {
    SellEveryMonth(2000, "0.5");
    plan.MaintainInventory = 1;
    plan.InventoryAmount = Money("5000");
    plan.CashInvestment = Money("10000");
    // Material is 2,000 × 0.5 = 1,000 a month. The 5,000 level is bought before month 1 out of the
    // 10,000 invested, leaving 5,000 of opening cash. Each month then buys back the 1,000 used
    // and, with no supplier terms, pays it in the same month; material goes through inventory, so
    // no cash cost of sales remains.
    const CashPlan cash = Compute();
    EXPECT_EQ(cash.Opening.OpeningInventory, Money("5000"));
    EXPECT_EQ(cash.Opening.OpeningCash, Money("5000"));  // the start-up purchase was paid from cash
    EXPECT_EQ(cash.Results.InventoryPurchasesByMonth[0], Currency());
    for (int m : {1, 2, 20, 36}) {
        EXPECT_EQ(cash.Results.InventoryPurchasesByMonth[m], Money("1000")) << m;
        EXPECT_EQ(cash.Results.EndingInventoryByMonth[m], Money("5000")) << m;
        EXPECT_EQ(cash.Lines.InventoryPayments[m], Money("1000")) << m;
        EXPECT_EQ(cash.Lines.CashCostOfSales[m], Currency()) << m;
    }
}

TEST_F(CashPlanTest, InventoryInDaysFollowsNextMonthsMaterialCost) {
    plan.MaintainInventory = 1;
    // With InventoryInDays the level is that many days of the next month's material, counted at 30
    // days a month, so 45 days is 1.5 months of material.
    plan.InventoryInDays = 1;
    plan.InventoryDays = 45;
    SalesCategory& row = plan.SalesCategories[1];
    row.UnitPrice = Money("1");
    row.MaterialCost = Money("1");
    for (int m = 1; m <= 36; ++m) row.Amount[m] = 1000 * (m % 3 + 1);  // 2000, 3000, 1000, ...
    const CashPlan cash = Compute();
    EXPECT_EQ(cash.Opening.OpeningInventory, Money("3000"));  // 45 days of month 1's 2,000
    // Month 1 uses 2,000 and needs 45 days of month 2's 3,000: buys 3,500.
    EXPECT_EQ(cash.Results.InventoryPurchasesByMonth[1], Money("3500"));
    // 4,500 is 1.5 × month 2's 3,000: the opening 3,000, less 2,000 used, plus 3,500 bought.
    EXPECT_EQ(cash.Results.EndingInventoryByMonth[1], Money("4500"));
    // Month 2 uses 3,000, leaving 1,500, the level for month 3's 1,000: nothing bought.
    EXPECT_EQ(cash.Results.InventoryPurchasesByMonth[2], Currency());
    EXPECT_EQ(cash.Results.EndingInventoryByMonth[2], Money("1500"));
    // Month 36 (1,000 of material) takes its own material cost as the next month's.
    EXPECT_EQ(cash.Results.EndingInventoryByMonth[35], Money("1500"));
    // Month 35 ends at 1,500, the level for month 36's 1,000. Month 36 uses that 1,000, leaving
    // 500, and buys 1,000 to be back at 1.5 × its own 1,000.
    EXPECT_EQ(cash.Results.InventoryPurchasesByMonth[36], Money("1000"));
    EXPECT_EQ(cash.Results.EndingInventoryByMonth[36], Money("1500"));
}

TEST_F(CashPlanTest, AnOpeningInventoryAboveTheLevelIsUsedUpFirst) {
    SellEveryMonth(1000, "1");
    plan.MaintainInventory = 1;
    plan.InventoryAmount = Money("5000");
    // This account gives an opening inventory of 10,000, twice the 5,000 level. At 1,000 of
    // material a month nothing is bought until the excess is used: 5,000 remain at the end of
    // month 5, and month 6 buys its 1,000.
    f.SetAccount(3, AccountOtherCurrentAsset, 10000, 1);
    const CashPlan cash = Compute();
    for (int m = 1; m <= 5; ++m) EXPECT_EQ(cash.Results.InventoryPurchasesByMonth[m], Currency()) << m;
    EXPECT_EQ(cash.Results.EndingInventoryByMonth[5], Money("5000"));
    EXPECT_EQ(cash.Results.InventoryPurchasesByMonth[6], Money("1000"));
}

TEST_F(CashPlanTest, SupplierTermsDelayInventoryPayments) {
    plan.MaintainInventory = 1;
    plan.InventoryAmount = Money("5000");
    plan.SupplierTerms = 3;  // "Net 60"
    plan.InventoryPayables = Money("1000");
    f.SetAccount(3, AccountOtherCurrentAsset, 1200, 1);
    SellEveryMonth(1000, "1");
    plan.SalesCategories[1].Amount[1] = 1500;
    // The 1,200 on hand is below the 5,000 level, so 3,800 is bought at start-up and owed with the
    // 1,000 of existing payables, 4,800 in all. Net 60 pays each purchase two months later: the
    // start-up purchase in month 2, month 1's 1,500 in month 3 and month 2's 1,000 in month 4. The
    // existing payables are paid 500 in each of months 1 and 2.
    const CashPlan cash = Compute();
    EXPECT_EQ(cash.Opening.OpeningPayables, Money("4800"));
    EXPECT_EQ(cash.Results.InventoryPurchasesByMonth[0], Money("3800"));
    EXPECT_EQ(cash.Lines.InventoryPayments[1], Money("500"));                  // half of the payables owed
    EXPECT_EQ(cash.Lines.InventoryPayments[2], Money("3800") + Money("500"));  // the start-up purchase
    EXPECT_EQ(cash.Lines.InventoryPayments[3], Money("1500"));                 // month 1's purchase
    EXPECT_EQ(cash.Lines.InventoryPayments[4], Money("1000"));
}

TEST_F(CashPlanTest, LoansPayInterestAndPrincipalByTheirOwnMonths) {
    // A one-pay loan: 1 % interest a month (12 % a year) on 10,000, and the whole 10,000 back in
    // month 6, its term.
    plan.LoansTransferredIn[1] = MakeLoan("Bridge", "10000", "12", 6, "0", 1);
    // A term of 0 with a payment of 350 adds neither interest nor principal: month 1's interest is
    // the bridge's 100 alone.
    plan.LoansTransferredIn[2] = MakeLoan("Paid off", "4000", "9", 0, "350");
    ProjectionLoanLine later;
    // Only the LoanLine part is assigned, so the projection-only Month is set on its own. The van
    // is borrowed and first paid in month 5.
    static_cast<LoanLine&>(later) = MakeLoan("Van", "10000", "12", 12, "888.49");
    later.Month = 5;
    plan.FinancingDuringOp[9] = later;
    const CashPlan cash = Compute();
    const CashPlanLines& l = cash.Lines;
    EXPECT_EQ(l.Interest[1], Money("100"));
    EXPECT_EQ(l.Principal[1], Currency());
    EXPECT_EQ(l.Principal[4], Currency());
    EXPECT_EQ(l.NewDebt[4], Currency());
    EXPECT_EQ(l.NewDebt[5], Money("10000"));
    // The van's first interest is 1 % of the present value of its twelve payments of 888.49
    // (10,000.0238), rounded to 100.0002. Its principal is the payment less that interest,
    // 788.4898.
    EXPECT_EQ(l.Interest[5], Money("100") + Money("100.0002"));
    EXPECT_EQ(l.Principal[5], Money("788.4898"));
    // Month 6 repays the bridge's 10,000 plus the van's second payment, less that payment's
    // 92.1153 of interest.
    EXPECT_EQ(l.Principal[6], Money("10000") + Money("888.49") - Money("92.1153"));
    EXPECT_EQ(l.Interest[7], LoanInterestForMonth(Money("12"), 12, Money("888.49"), 3));
    // Month 16 is the van's twelfth and last payment: 1 % of 888.49 / 1.01 is 8.7969. Nothing is
    // owed from month 17.
    EXPECT_EQ(l.Interest[16], Money("8.7969"));
    EXPECT_EQ(l.Interest[17], Currency());
    // Debt flow nets the new van loan against the van's payment and the bridge's interest.
    EXPECT_EQ(l.DebtFlow[5], Money("10000") - Money("888.49") - Money("100"));
    // Cash required counts the van payment plus the bridge interest: 888.49 + 100.
    EXPECT_EQ(cash.Results.CashRequiredByMonth[5], Money("988.49"));
}

// The one-pay loans' interest is rounded loan by loan, as the statements' interest is: two loans
// of 3,400 at 7.4 % owe 20.96666… each, 20.9667 rounded, 41.9334 together, the same figure as
// InterestForMonths gives.
TEST_F(CashPlanTest, OnePayInterestIsRoundedLoanByLoanAsTheStatementsAddItUp) {
    plan.LoansTransferredIn[1] = MakeLoan("Note A", "3400", "7.4", 6, "0", 1);
    plan.VendorFinancing[1] = MakeLoan("Note B", "3400", "7.4", 6, "0", 1);
    const CashPlan cash = Compute();
    EXPECT_EQ(cash.Lines.Interest[1], Money("41.9334"));
    EXPECT_EQ(cash.Lines.Interest[6], Money("41.9334"));
    EXPECT_EQ(InterestForMonths(f.Context(), cash.Results, 1, 1), Money("41.9334"));
    // Each note is repaid whole in month 6, its term, and owes no interest after.
    EXPECT_EQ(cash.Lines.Principal[6], Money("6800"));
    EXPECT_EQ(cash.Lines.Interest[7], Currency());
}

TEST_F(CashPlanTest, LossesEarnACreditAgainstLaterTaxes) {
    SellEveryMonth(1000);
    plan.ExpenseCategories[1].Amount[2] = 3000;
    plan.TaxRate = Money("0.2");
    plan.BusinessType = 0;
    // Month 2 loses 2,000 (1,000 sold less 3,000 spent). At 20 % that earns a credit of 400, which
    // covers the 200 due in each of months 3 and 4, so tax resumes in month 5.
    CashPlan cash = Compute();
    EXPECT_TRUE(cash.PaysIncomeTax);
    const char* taxes[] = {"200", "0", "0", "0", "200", "200"};
    for (int m = 1; m <= 6; ++m) EXPECT_EQ(cash.Results.EstimatedTaxesByMonth[m], Money(taxes[m - 1])) << m;
    // Month 1 has no costs or expenses, so the tax is its only operating cash out.
    EXPECT_EQ(cash.Lines.OperatingCashOut[1], Money("200"));

    plan.BusinessType = 6;  // a sole proprietor pays no income tax through the business
    cash = Compute();
    EXPECT_FALSE(cash.PaysIncomeTax);
    EXPECT_EQ(cash.Results.EstimatedTaxesByMonth[1], Currency());
}

TEST_F(CashPlanTest, TheBusinessTypeChoosesTaxAndDistribution) {
    SellEveryMonth(1000);
    plan.TaxRate = Money("0.1");
    plan.OwnerDistribution = Money("250");
    // An empty country uses the fixture's default. The table shows that tax and distribution are
    // set independently: UK types 1 and 2 are taxed and still distribute, while types 3 and 7 with
    // no country do neither.
    const struct {
        const char* country;
        Integer type;
        bool taxed;
        const char* distribution;
    } cases[] = {{"", 0, true, "0"},     {"", 1, false, "250"},  {"", 2, false, "250"}, {"", 3, false, "0"},
                 {"", 6, false, "250"},  {"", 7, false, "0"},    {"CA", 0, true, "0"},  {"UK", 0, true, "0"},
                 {"UK", 1, true, "250"}, {"UK", 2, true, "250"}, {"UK", 3, false, "0"}, {"UK", 4, false, "0"}};
    for (const auto& c : cases) {
        // A new fixture is built for each case because the country is fixed when a fixture is
        // built. Only the sales, tax rate and distribution are copied from `plan`.
        testing::EngineFixture g(testing::MakeEmptyPlan(), c.country);
        g.Plan().SalesCategories = plan.SalesCategories;
        g.Plan().TaxRate = plan.TaxRate;
        g.Plan().OwnerDistribution = plan.OwnerDistribution;
        g.Plan().BusinessType = c.type;
        const CashPlan cash = ComputeCashPlan(g.Context());
        EXPECT_EQ(cash.PaysIncomeTax, c.taxed) << c.country << " " << c.type;
        EXPECT_EQ(cash.Results.EstimatedTaxesByMonth[3], c.taxed ? Money("100") : Currency())
            << c.country << " " << c.type;
        EXPECT_EQ(cash.MonthlyDistribution, Money(c.distribution)) << c.country << " " << c.type;
        EXPECT_EQ(cash.Lines.Distribution[3], Money(c.distribution));
        // Month 3 has 1,000 of sales and nothing else. The change in cash is therefore 1,000, less
        // 100 of tax (10 %) when taxed, less the 250 distribution when it is paid.
        EXPECT_EQ(cash.Results.ChangeInCashByMonth[3],
                  Money("1000") - cash.Results.EstimatedTaxesByMonth[3] - Money(c.distribution));
    }
}

TEST_F(CashPlanTest, TheLineOfCreditKeepsCashAtTheMinimum) {
    SellEveryMonth(1000);
    plan.ExpenseCategories[1].Amount[3] = 6000;
    plan.CashInvestment = Money("1000");
    plan.MinimumCash = Money("1000");
    plan.CreditLineRate = Money("0.12");
    plan.CreditLineLimit = Money("4000");
    // Cash starts at the 1,000 invested and grows by 1,000 a month, to 3,000 at the end of month
    // 2. Month 3 loses 5,000, leaving −2,000 before borrowing, so 3,000 is drawn to get back to
    // the 1,000 minimum.
    CashPlan cash = Compute();
    const CashPlanResults& r = cash.Results;
    EXPECT_EQ(r.EndingCashByMonth[2], Money("3000"));  // above the minimum with nothing owed: nothing repaid
    EXPECT_EQ(r.LineOfCreditByMonth[2], Currency());
    EXPECT_EQ(r.ChangeInCashByMonth[3], Money("-5000"));
    EXPECT_EQ(cash.Lines.CashBeforeBorrowing[3], Money("-2000"));
    EXPECT_EQ(cash.Lines.LineOfCreditActivity[3], Money("3000"));
    EXPECT_EQ(r.EndingCashByMonth[3], Money("1000"));
    EXPECT_EQ(r.EndingCashByMonth[3] - r.EndingCashByMonth[2], r.ChangeInCashByMonth[3] + Money("3000"));
    EXPECT_EQ(r.LineOfCreditByMonth[3], Money("3000"));
    // Interest is 1 % a month (12 % a year) on the previous month's balance: 30 on 3,000. It is
    // paid through the cash plan's interest line.
    EXPECT_EQ(r.LineOfCreditInterestByMonth[4], Money("30"));
    EXPECT_EQ(cash.Lines.Interest[4], Money("30"));
    // Month 4's surplus of 1,000, less the 30 of interest, repays 970. That leaves 2,030 owed and
    // cash held at the minimum; month 5's interest is 1 % of 2,030.
    EXPECT_EQ(cash.Lines.LineOfCreditActivity[4], Money("-970"));
    EXPECT_EQ(r.LineOfCreditByMonth[4], Money("2030"));
    EXPECT_EQ(r.LineOfCreditInterestByMonth[5], Money("20.3"));
    EXPECT_EQ(cash.Lines.BeginningCash[5], Money("1000"));
    EXPECT_EQ(cash.ExceededMonth, 0);
    EXPECT_EQ(LineOfCreditNote(cash), "");

    const struct {
        const char* limit;
        int month;
    } limits[] = {{"0", 3}, {"2999.9999", 3}, {"3000", 0}};
    for (const auto& c : limits) {
        plan.CreditLineLimit = Money(c.limit);
        EXPECT_EQ(Compute().ExceededMonth, c.month) << c.limit;
    }
    plan.CreditLineLimit = Money("0");
    // The note starts with a space and is empty while the limit holds.
    EXPECT_EQ(LineOfCreditNote(Compute()), " exceeded in Month 3");

    plan.MinimumCash = Money("20000");  // a draw of 19,000 at the start
    plan.CreditLineLimit = Money("4000");
    cash = Compute();
    // A 20,000 minimum against 1,000 of cash needs 19,000 before month 1, which is over the 4,000
    // limit. The plan flags this at start-up and reports it as month 1.
    EXPECT_TRUE(cash.ExceededAtStartUp);
    EXPECT_EQ(cash.ExceededMonth, 1);
    EXPECT_EQ(LineOfCreditNote(cash), " exceeded at Start-Up");
}

TEST_F(CashPlanTest, PurchasesDuringTheProjectionAreCapitalSpending) {
    ProjectionAssetLine oven;
    oven.Cost = Money("7500");
    oven.Category = 8;
    oven.Month = 9;
    plan.ItemsPurchasedDuringOp[4] = oven;
    // Slot 4 already holds its own copy, with month 9, so changing the month here affects only
    // slot 5.
    oven.Month = 40;  // outside the forecast: never bought
    plan.ItemsPurchasedDuringOp[5] = oven;
    const CashPlan cash = Compute();
    // Capital spending is an outflow and so negative. With no other activity it is month 9's whole
    // net flow.
    EXPECT_EQ(cash.Lines.CapitalSpending[9], Money("-7500"));
    EXPECT_EQ(cash.Lines.NetFlow[9], Money("-7500"));
    // Year 1 covers months 1 to 12 and takes month 9's purchase; the month-40 copy falls in no
    // year.
    EXPECT_EQ(YearTotal(cash.Lines.CapitalSpending, 1), Money("-7500"));
    EXPECT_EQ(YearTotal(cash.Lines.CapitalSpending, 3), Currency());
}

}  // namespace
}  // namespace cindral
