/*
 * Turns the rich plan into one where each loan is paid off exactly and there are no imported
 * receivables, then saves that plan as its snapshot.
 */
#include "support/ForecastFixtures.h"

#include "engine/LoanCalculator.h"
#include "engine/PlanRules.h"
#include "support/PlanFixtures.h"

namespace cindral::testing {

void RepayLoansExactly(PlanRecord& plan) {
    auto repay = [](LoanLine& loan) {
        // One-pay loans keep their payment; any other loan gets what SolveLoanPayment finds for
        // its amount, rate and term.
        if (!IsOnePayLoan(loan))
            loan.Payment = SolveLoanPayment(loan.Amount, loan.Rate, Currency::FromWhole(loan.Term)).Value;
    };
    for (int i = 1; i <= 20; ++i) {
        repay(plan.LoansTransferredIn[i]);
        repay(plan.VendorFinancing[i]);
        repay(plan.AdditionalFinancing[i]);
        repay(plan.FinancingDuringOp[i]);
    }
}

std::unique_ptr<PlanState> MakeReconcilingPlan(const std::string& countryCode) {
    auto state = MakeRichPlan(countryCode);
    RepayLoansExactly(state->Plan);
    for (AccountRow& row : state->Accounts.Rows) {
        if (row.AccountType == AccountReceivable) row.Amount.Fill(0);
    }
    // Copied last, so the snapshot matches the plan as returned.
    state->Snapshot = state->Plan;
    return state;
}

}  // namespace cindral::testing
