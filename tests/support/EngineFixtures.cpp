/*
 * Builds engine test plans by blanking parts of the default plan that each case must then set
 * itself. It also makes loan lines from text amounts and writes one imported balance row of a
 * fixture's plan.
 */
#include "support/EngineFixtures.h"

#include "support/PlanFixtures.h"

namespace cindral::testing {

std::unique_ptr<PlanState> MakeEmptyPlan() {
    auto state = MakeDefaultPlan();
    PlanRecord& p = state->Plan;
    p.TaxRate = Currency();
    p.UncollectibleShare = Currency();
    p.CreditTerms = 1;
    p.BusinessType = 7;
    for (int i = 1; i <= 20; ++i) {
        p.ItemsPurchasedDuringOp[i].Month = 0;
        p.FinancingDuringOp[i].Month = 0;
        p.SalesCategories[i].UnitPrice = Currency();
    }
    ResetAccountRowTable(state->Accounts);
    return state;
}

LoanLine MakeLoan(const char* description, const char* amount, const char* rate, int term, const char* payment,
                  Byte loanType) {
    LoanLine loan;
    loan.Description = description;
    loan.Amount = Currency::Parse(amount);
    loan.Rate = Currency::Parse(rate);
    loan.Term = static_cast<Integer>(term);
    loan.Payment = Currency::Parse(payment);
    loan.LoanType = loanType;
    return loan;
}

void EngineFixture::SetAccount(int row, Integer type, Long amount, Byte inventory, Byte creditLine) {
    AccountRow& r = State->Accounts.Rows[row];
    r.AccountType = type;
    // Only Amount[1] is written; the row's other amount slots keep what they held.
    r.Amount[1] = amount;
    r.IsInventory = inventory;
    r.IsCreditLine = creditLine;
}

}  // namespace cindral::testing
