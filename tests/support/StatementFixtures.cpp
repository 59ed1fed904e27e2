/*
 * Builds the two statement plans from a blank plan: the country's defaults with the rates, dated
 * months, unit prices and account rows cleared. Small helpers fill sales rows, expense rows, loan
 * lines and imported balances; each builder sets the company's answers, fills the rows and lines,
 * calls RepayLoansExactly once every loan is in place, and copies the plan into its snapshot last.
 * Only the UK plan imports balances.
 */
#include "support/StatementFixtures.h"

#include "support/ForecastFixtures.h"
#include "support/PlanFixtures.h"

#include <string>

namespace cindral::testing {

namespace {

Currency Whole(std::int64_t units) {
    return Currency::FromWhole(units);
}
Currency Parse(const char* text) {
    return Currency::Parse(text);
}

// A plan of the country's defaults with nothing entered: no rows, lines, balances or rates.
std::unique_ptr<PlanState> BlankPlan(const std::string& countryCode) {
    auto state = MakeDefaultPlan(countryCode);
    PlanRecord& p = state->Plan;
    p.TaxRate = Currency();
    p.UncollectibleShare = Currency();
    p.CreditSalesShare = Currency();
    // All 20 lines are cleared, so a row a builder does not touch carries no month or price.
    for (int i = 1; i <= 20; ++i) {
        p.ItemsPurchasedDuringOp[i].Month = 0;
        p.FinancingDuringOp[i].Month = 0;
        p.SalesCategories[i].UnitPrice = Currency();
    }
    ResetAccountRowTable(state->Accounts);
    return state;
}

void SetSales(SalesCategory& row, const char* description, bool dollars, Currency price, Currency material,
              Currency labor, Currency other) {
    row.Description = description;
    // A dollar row gets -1 and a unit row 0, as in MakeRichPlan.
    row.InDollars = dollars ? -1 : 0;
    row.UnitPrice = price;
    row.MaterialCost = material;
    row.LaborCost = labor;
    row.OtherCost = other;
}

void SetExpense(ExpenseCategory& row, const char* description, Byte type, Long amount) {
    row.Description = description;
    row.ExpenseType = type;
    // Every month 1..36 gets the same amount; a single month can be changed afterwards, as expense
    // row 6 is.
    for (int m = 1; m <= 36; ++m) row.Amount[m] = amount;
}

// The rate comes from Currency::Parse of its text and the amount from whole units; fields not set
// here keep a new LoanLine's values.
LoanLine Loan(const char* description, std::int64_t amount, const char* rate, int term, Byte type = 0) {
    LoanLine loan;
    loan.Description = description;
    loan.Amount = Whole(amount);
    loan.Rate = Parse(rate);
    loan.Term = static_cast<Integer>(term);
    loan.LoanType = type;
    return loan;
}

void SetBalance(AccountRowTable& accounts, int row, const char* name, Integer type, Long amount, Byte creditLine = 0) {
    AccountRow& r = accounts.Rows[row];
    r.Name = name;
    r.AccountType = type;
    // Amount[0] is set to 1 and the balance goes to Amount[1], unlike MakeRichPlan's rows, which
    // put it in both.
    r.Amount[0] = 1;
    r.Amount[1] = amount;
    r.IsCreditLine = creditLine;
}

}  // namespace

std::unique_ptr<PlanState> MakeStatementPlanUs() {
    auto state = BlankPlan("");
    PlanRecord& p = state->Plan;
    p.CompanyName = "Ridgeview Hardware";
    p.StartYear = 2026;
    p.StartMonth = 11;
    p.BusinessType = 0;
    p.TaxRate = Parse("0.25");
    p.CashInvestment = Whole(20000);
    p.MinimumCash = Whole(15000);
    p.CreditSalesShare = Parse("0.4");
    p.UncollectibleShare = Parse("0.025");
    p.CreditTerms = 2;  // Net 30
    p.MaintainInventory = 1;
    p.InventoryInDays = 1;
    p.InventoryDays = 30;
    p.SupplierTerms = 2;  // Net 30
    p.HasEmployees = 1;
    p.PayrollTaxRate = Parse("0.1");
    p.CreditLineRate = Parse("0.12");
    p.CreditLineLimit = Whole(10000);

    SetSales(p.SalesCategories[1], "Hand tools", true, Whole(1), Parse("0.4"), Parse("0.05"), Parse("0.02"));
    SetSales(p.SalesCategories[2], "Paint (gallons)", false, Parse("12.5"), Whole(6), Currency(), Parse("0.5"));
    // Row 3 has amounts but no description, and row 4 a description but no amounts.
    SetSales(p.SalesCategories[3], "", true, Whole(1), Currency(), Currency(), Currency());
    SetSales(p.SalesCategories[4], "Gift cards", true, Whole(1), Currency(), Currency(), Currency());
    for (int m = 1; m <= 36; ++m) {
        // Hand tools rise 500 a month, from 24,000 in month 1 to 41,500 in month 36.
        p.SalesCategories[1].Amount[m] = 24000 + 500 * (m - 1);
        // Paint is 400 gallons a month in months 1..12, 450 in 13..24 and 500 in 25..36.
        p.SalesCategories[2].Amount[m] = m <= 12 ? 400 : (m <= 24 ? 450 : 500);
        p.SalesCategories[3].Amount[m] = 1000;
    }
    SetExpense(p.ExpenseCategories[1], "Rent", ExpenseCash, 4500);
    SetExpense(p.ExpenseCategories[2], "Wages", ExpensePayroll, 12000);
    SetExpense(p.ExpenseCategories[3], "Utilities", ExpenseAccount, 800);
    SetExpense(p.ExpenseCategories[4], "Insurance", ExpenseCash, 0);
    SetExpense(p.ExpenseCategories[5], "", ExpenseCash, 150);
    SetExpense(p.ExpenseCategories[6], "", ExpenseCash, 0);
    // Row 6 has only months 1 and 2, +100 and -100, which sum to zero.
    p.ExpenseCategories[6].Amount[1] = 100;
    p.ExpenseCategories[6].Amount[2] = -100;

    p.ItemsPurchased[1].Description = "Store shelving";
    p.ItemsPurchased[1].Cost = Whole(8400);
    p.ItemsPurchased[1].Category = 10;  // office furniture: 84 months
    p.ItemsPurchased[2].Description = "Grand opening ads";
    p.ItemsPurchased[2].Cost = Whole(3000);
    p.ItemsPurchased[2].Category = 13;  // start-up advertising: amortized over 60 months
    p.HasItemsPurchased = 1;
    p.ItemsPurchasedDuringOp[1].Description = "Delivery van";
    p.ItemsPurchasedDuringOp[1].Cost = Whole(18000);
    p.ItemsPurchasedDuringOp[1].Category = 7;  // automobiles: 60 months
    p.ItemsPurchasedDuringOp[1].Month = 8;
    p.HasPurchasesDuringOp = 1;

    p.AdditionalFinancing[1] = Loan("Bank term loan", 24000, "12", 24);
    // Assigns through a LoanLine reference, so the element takes only what a LoanLine holds; the
    // month is set separately on the next line.
    static_cast<LoanLine&>(p.FinancingDuringOp[1]) = Loan("Van loan", 15000, "6", 36);
    p.FinancingDuringOp[1].Month = 8;
    p.HasLoansDuringOp = 1;
    // Called after every loan line is set and before the snapshot, so the snapshot holds what it
    // leaves.
    RepayLoansExactly(p);
    state->Snapshot = p;
    return state;
}

std::unique_ptr<PlanState> MakeStatementPlanUk() {
    auto state = BlankPlan("UK");
    PlanRecord& p = state->Plan;
    p.CompanyName = "Harbour Lane Joinery";
    p.StartYear = 2027;
    p.StartMonth = 4;
    p.BusinessType = 1;  // partnership: taxed, with drawings
    p.TaxRate = Parse("0.2");
    p.OwnerDistribution = Whole(1000);
    p.CashInvestment = Whole(10000);
    p.MinimumCash = Whole(8000);
    p.CreditSalesShare = Parse("0.7");
    p.UncollectibleShare = Parse("0.01");
    p.CreditTerms = 3;  // Net 60
    p.MaintainInventory = 1;
    // With InventoryInDays 0 the fixed InventoryAmount is filled instead of the days the US plan
    // uses.
    p.InventoryInDays = 0;
    p.InventoryAmount = Whole(15000);
    p.SupplierTerms = 2;  // Net 30
    p.HasEmployees = 1;
    p.PayrollTaxRate = Parse("0.138");
    p.CreditLineRate = Parse("0.1");
    p.CreditLineLimit = Whole(5000);

    SetSales(p.SalesCategories[1], "Kitchen fittings", false, Whole(850), Whole(300), Whole(120), Whole(30));
    SetSales(p.SalesCategories[2], "Repairs", true, Whole(1), Parse("0.1"), Parse("0.3"), Currency());
    for (int m = 1; m <= 36; ++m) {
        // Fittings sell 24 units a month in the first year, 28 in the second and 32 in the third.
        p.SalesCategories[1].Amount[m] = m <= 12 ? 24 : (m <= 24 ? 28 : 32);
        p.SalesCategories[2].Amount[m] = 6000;
    }
    SetExpense(p.ExpenseCategories[1], "Workshop rent", ExpenseCash, 2500);
    SetExpense(p.ExpenseCategories[2], "Staff wages", ExpensePayroll, 6000);
    SetExpense(p.ExpenseCategories[3], "Van running costs", ExpenseAccount, 600);
    SetExpense(p.ExpenseCategories[4], "Advertising", ExpenseCash, 400);

    p.ItemsTransferredIn[1].Description = "Workshop machinery";
    p.ItemsTransferredIn[1].Cost = Whole(12000);
    p.ItemsTransferredIn[1].Category = 6;  // plant and machinery: reducing balance over 5 years
    p.HasItemsTransferredIn = 1;
    p.ItemsPurchased[1].Description = "Shop fittings";
    p.ItemsPurchased[1].Cost = Whole(6000);
    p.ItemsPurchased[1].Category = 8;  // fixtures and fittings: 60 months
    p.ItemsPurchased[2].Description = "Trade website";
    p.ItemsPurchased[2].Cost = Whole(3000);
    p.ItemsPurchased[2].Category = 11;  // other assets: amortized over 60 months
    p.HasItemsPurchased = 1;
    p.ItemsPurchasedDuringOp[1].Description = "Second van";
    p.ItemsPurchasedDuringOp[1].Cost = Whole(18000);
    p.ItemsPurchasedDuringOp[1].Category = 7;  // motor vehicles: reducing balance over 5 years
    p.ItemsPurchasedDuringOp[1].Month = 14;
    p.HasPurchasesDuringOp = 1;

    p.LoansTransferredIn[1] = Loan("Machinery loan", 8000, "9", 30);
    p.HasLoansTransferredIn = 1;
    // Only this loan has LoanType 1.
    p.VendorFinancing[1] = Loan("Timber merchant", 5000, "10", 12, 1);
    p.HasVendorFinancing = 1;
    p.AdditionalFinancing[1] = Loan("Start-up bank loan", 20000, "8", 60);
    static_cast<LoanLine&>(p.FinancingDuringOp[1]) = Loan("Van finance", 16000, "7", 48);
    p.FinancingDuringOp[1].Month = 14;
    p.HasLoansDuringOp = 1;
    RepayLoansExactly(p);

    AccountRowTable& a = state->Accounts;
    // Rows 1..4 get balances; every other row stays as BlankPlan's reset left it.
    SetBalance(a, 1, "Current account", AccountBank, 4000);
    SetBalance(a, 2, "Debtors", AccountReceivable, 6000);
    SetBalance(a, 3, "Accruals", AccountOtherCurrentLiability, 1500);
    SetBalance(a, 4, "Business card", AccountCreditCard, 800);
    // Only the plan is copied; the account rows set above are not part of the snapshot.
    state->Snapshot = p;
    return state;
}

}  // namespace cindral::testing
