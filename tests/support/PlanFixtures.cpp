/*
 * Builds fixture plan states: a default plan reset on the fixed fixture date, and a rich plan that
 * starts from it and fills every list from formulas of the line and month numbers, so each call
 * gives the same plan. The rich plan then fills the account rows and, last, copies the plan into
 * its snapshot.
 */
#include "support/PlanFixtures.h"

#include "model/PlanDefaults.h"

namespace cindral::testing {

std::unique_ptr<PlanState> MakeDefaultPlan(const std::string& countryCode) {
    auto state = MakePlanState();
    // A fixed clock makes whatever the reset reads from its clock come out the same on every run.
    ResetPlanToDefaults(*state, countryCode, FixedClock(kFixtureDate));
    return state;
}

namespace {

// Takes a raw value, unlike Currency::FromWhole, which the whole-unit amounts below use.
Currency Money(std::int64_t raw) {
    return Currency::FromRaw(raw);
}

}  // namespace

std::unique_ptr<PlanState> MakeRichPlan(const std::string& countryCode) {
    auto state = MakeDefaultPlan(countryCode);
    PlanRecord& p = state->Plan;
    const bool uk = countryCode == "UK";
    p.CompanyName = "Harbour Lane Bakery";
    p.LinkedCompanyName = "Harbour Lane Bakery Ltd";
    p.LinkedCompanyFile = "/home/owner/Books/harbour.dat";
    p.BusinessType = uk ? 0 : 1;
    p.StartYear = 2027;
    p.StartMonth = 4;
    p.TaxRate = Money(2100);
    p.MaintainInventory = 1;
    p.InventoryInDays = 1;
    p.InventoryDays = 45;
    p.SupplierTerms = 2;
    p.HasEmployees = 1;
    p.PayrollTaxRate = Money(1200);
    p.CreditSalesShare = Money(3000);
    p.UncollectibleShare = Money(200);
    p.CreditTerms = 2;
    p.InventoryPayables = Currency::FromWhole(1500);
    p.CreditLineRate = Money(900);
    p.CreditLineLimit = Currency::FromWhole(25000);
    p.MinimumCash = Currency::FromWhole(5000);
    p.OwnerDistribution = Currency::FromWhole(1500);
    p.CashInvestment = Currency::FromWhole(40000);
    p.HasPurchasesDuringOp = 1;
    p.HasLoansDuringOp = 1;

    for (int i = 1; i <= 20; ++i) {
        const auto n = std::to_string(i);
        AssetLine& t = p.ItemsTransferredIn[i];
        t.Description = "Transferred item " + n;
        t.Cost = Currency::FromWhole(500 + 100 * i);
        // Categories stay in 1..11 for the UK and 1..17 otherwise: for i = 11 under the UK, 1 + 11
        // % 11 = 1.
        t.Category = static_cast<Byte>(1 + i % (uk ? 11 : 17));
        AssetLine& b = p.ItemsPurchased[i];
        b.Description = "Oven " + n;
        b.Cost = Currency::FromWhole(1000 + 250 * i);
        b.Category = static_cast<Byte>(1 + (i + 3) % (uk ? 11 : 17));
        ProjectionAssetLine& d = p.ItemsPurchasedDuringOp[i];
        d.Description = "Later purchase " + n;
        d.Cost = Currency::FromWhole(800 + 50 * i);
        d.Category = static_cast<Byte>(1 + (i + 5) % (uk ? 11 : 17));
        // Months stay in 1..36: i = 1 gives 8, i = 5 gives 1 + 35 = 36, i = 20 gives 1 + 140 % 36
        // = 33.
        d.Month = static_cast<Byte>(1 + (i * 7) % 36);

        // Captures i and n by reference, so each call uses the current line. For i = 1 the
        // existing loan gets 2,100, a term of 25 and Money(61000); entries 7 and 14 get LoanType
        // 1, and every payment becomes an empty Currency.
        auto fillLoan = [&](LoanLine& l, const std::string& name, std::int64_t amount, int term,
                            std::int64_t ratePermille) {
            l.Description = name + " " + n;
            l.Amount = Currency::FromWhole(amount);
            l.Term = static_cast<Integer>(term);
            l.Rate = Money(ratePermille * 1000);
            l.LoanType = (i % 7 == 0) ? 1 : 0;
            l.Payment = Currency();
        };
        fillLoan(p.LoansTransferredIn[i], "Existing loan", 2000 + 100 * i, 24 + i, 60 + i);
        fillLoan(p.VendorFinancing[i], "Vendor loan", 1500 + 50 * i, 12 + i, 70 + i);
        fillLoan(p.AdditionalFinancing[i], "Bank loan", 5000 + 500 * i, 36 + i, 55 + i);
        fillLoan(p.FinancingDuringOp[i], "Later loan", 3000 + 100 * i, 24 + i, 65 + i);
        p.FinancingDuringOp[i].Month = static_cast<Byte>(1 + (i * 5) % 36);

        SalesCategory& s = p.SalesCategories[i];
        s.Description = "Product line " + n;
        // Every third row (i = 3, 6, ...) is priced by the unit with InDollars 0; the rest have
        // InDollars -1 and a unit price of one whole unit.
        s.InDollars = (i % 3 == 0) ? 0 : -1;
        s.UnitPrice = s.InDollars == 0 ? Money(12'5000 + 1000 * i) : Currency::FromWhole(1);
        s.MaterialCost = s.InDollars == 0 ? Money(3'0000) : Money(2500);
        s.LaborCost = s.InDollars == 0 ? Money(1'5000) : Money(1000);
        s.OtherCost = s.InDollars == 0 ? Money(5000) : Money(300);
        ExpenseCategory& e = p.ExpenseCategories[i];
        e.Description = "Expense " + n;
        e.ExpenseType = static_cast<Byte>(i % 3);
        for (int m = 1; m <= 36; ++m) {
            // For i = 2 and m = 3 the sales amount is 2000 + 111 = 2111 and the expense 600 + 33 =
            // 633; index 0 of each month array is left as it was.
            s.Amount[m] = 1000 * i + 37 * m;
            s.Blank[m] = 0;
            e.Amount[m] = 300 * i + 11 * m;
            e.Blank[m] = 0;
        }
    }
    p.AnnualAmortization[1] = Currency::FromWhole(100);
    p.AnnualDepreciation[1] = Currency::FromWhole(400);

    // Imported beginning balances and history.
    AccountRowTable& a = state->Accounts;
    // Both Amount[0] and Amount[1] get the balance.
    auto setRow = [&](int row, const char* name, Integer type, Long amount, Byte inventory = 0, Byte creditLine = 0) {
        AccountRow& r = a.Rows[row];
        r.Name = name;
        r.AccountType = type;
        r.Amount[0] = amount;
        r.Amount[1] = amount;
        r.IsInventory = inventory;
        r.IsCreditLine = creditLine;
    };
    setRow(1, "Business Checking", AccountBank, 12000);
    setRow(2, "Accounts Receivable", AccountReceivable, 3500);
    setRow(3, "Inventory Asset", AccountOtherCurrentAsset, 4200, 1);
    setRow(4, "Prepaid Insurance", AccountOtherCurrentAsset, 600);
    setRow(7, "Accounts Payable", AccountPayable, 2800);
    setRow(8, "Company Card", AccountCreditCard, 450);
    setRow(9, "Credit Lines", AccountOtherCurrentLiability, 1000, 0, 1);
    setRow(10, "Sales Tax Payable", AccountOtherCurrentLiability, 320);
    for (int h = 0; h < 5; ++h) {
        AccountRow& in = a.Rows[101 + h];
        in.Name = "Sales:Line " + std::to_string(h + 1);
        in.AccountType = AccountIncome;
        AccountRow& out = a.Rows[201 + h];
        out.Name = "Expenses:Item " + std::to_string(h + 1);
        out.AccountType = AccountExpense;
        Long sumIn = 0, sumOut = 0;
        // Twelve months 0..11 are filled and index 12 gets their integer average: for h = 0 the
        // income row sums to 24,660, giving 2,055, and the expense row to 6,330, giving 527 after
        // truncation.
        for (int m = 0; m < 12; ++m) {
            in.Amount[m] = 2000 + 100 * h + 10 * m;
            out.Amount[m] = 500 + 20 * h + 5 * m;
            sumIn += in.Amount[m];
            sumOut += out.Amount[m];
        }
        in.Amount[12] = sumIn / 12;
        out.Amount[12] = sumOut / 12;
    }

    state->AppendixText = "Appendix: supplier quotes and lease terms.";
    state->TitlePageInfo = "Harbour Lane Bakery\nBusiness plan";
    // Copied last, so the snapshot holds every value set above.
    state->Snapshot = state->Plan;
    return state;
}

}  // namespace cindral::testing
