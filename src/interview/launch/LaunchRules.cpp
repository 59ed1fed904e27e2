/*
 * Holds the fixed tables and rules behind the interview pages: help ids, answer kinds, when each
 * page applies, the guidance file name, which loan list a page checks, and the owners' cash need.
 * LaunchPageApplies reads only the plan record, the account balances and the cash need passed in,
 * so the question index can call it without side effects. ComputeCashNeed runs the opening-balance
 * engine on the current plan. RebuildInterviewAnswers is the one-time reset that
 * InterviewRebuildDue gates; it sets the done flag so it does not come due again.
 */
#include "interview/launch/LaunchPages.h"

#include "engine/EngineContext.h"
#include "engine/OpeningBalances.h"
#include "interview/shell/QuestionEngine.h"
#include "model/InterviewAnswers.h"
#include "platform/help/HelpIds.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace cindral {
namespace {

bool Has(const PlanState& state, Integer type) {
    return HasBalanceOfType(state.Accounts, type);
}

}  // namespace

const std::vector<std::string>& SupplierTermsList() {
    static const std::vector<std::string> list{"Cash (No Credit)", "Less than 30 days", "Net 30", "Net 60", "Net 90",
                                               "Net 120"};
    return list;
}

int LaunchHelpId(int page) {
    // Indexed directly by page number; entry 0 pads the array so page n sits at index n.
    static constexpr std::array<int, LaunchPageCount + 1> helpIds = {
        0,
        help::kInterviewWelcome,      // page 1
        help::kBeginningAssets,       // page 2
        help::kMinimumBankBalance,    // page 3
        help::kMaintainInventory,     // page 4
        help::kMaintainInventory,     // page 5
        help::kSupplierTerms,         // page 6
        help::kFixedInventoryLevel,   // page 7
        help::kInventoryLevel,        // page 8
        help::kInventoryLevel,        // page 9
        help::kAmortizationEstimate,  // page 10
        help::kDepreciationEstimate,  // page 11
        help::kBeginningPurchases,    // page 12
        help::kBeginningPurchases,    // page 13
        help::kVendorFinancing,       // page 14
        help::kVendorFinancing,       // page 15
        help::kBeginningLiabilities,  // page 16
        help::kBeginningLiabilities,  // page 17
        help::kLineOfCredit,          // page 18
        help::kLineOfCreditCards,     // page 19
        help::kLineOfCredit,          // page 20
        help::kLineOfCredit,          // page 21
        help::kLongTermLoans,         // page 22
        help::kCashInvestment,        // page 23
        help::kAdditionalLoans,       // page 24
        help::kProjectionPurchases,   // page 25
        help::kProjectionPurchases,   // page 26
        help::kProjectionLoans,       // page 27
        help::kProjectionLoans,       // page 28
        help::kInterviewComplete,     // page 29
    };
    // Any page outside 1 to 29 gets help id 0.
    return page >= 1 && page <= LaunchPageCount ? helpIds[static_cast<std::size_t>(page)] : 0;
}

int LaunchAnswerKind(int page) {
    switch (page) {
        case 1:
        case 29:
            return NoAnswer;
        case 2:
        case 5:
        case 13:
        case 15:
        case 16:
        case 18:
        case 19:
        case 22:
        case 24:
        case 26:
        case 28:
            // Pages with a grid, account list or checklist get the tall answer area; every other
            // page from 2 to 28 gets the single-line one.
            return TallAnswer;
        default:
            return SingleAnswer;
    }
}

bool LaunchPageApplies(int page, const PlanState& state, Currency cashNeed) {
    const PlanRecord& plan = state.Plan;
    const bool inventory = plan.MaintainInventory != 0;
    // Pages 18 and 19 each need one of these liability balances. Exactly one of the two applies
    // then, picked by whether a credit card balance exists.
    const bool currentOrLongTerm = Has(state, AccountOtherCurrentLiability) || Has(state, AccountLongTermLiability);
    switch (page) {
        case 5:
            return inventory && Has(state, AccountOtherCurrentAsset);
        case 6:
        case 7:
            return inventory;
        case 8:
            return inventory && plan.InventoryInDays != 0;
        case 9:
            // With inventory kept, pages 8 and 9 are exclusive: InventoryInDays 0 shows page 9
            // only, 1 shows page 8 only.
            return inventory && plan.InventoryInDays != 1;
        case 10:
            return Has(state, AccountOtherAsset);
        case 11:
            return Has(state, AccountFixedAsset);
        case 13:
        case 14:
            return plan.HasItemsPurchased != 0;
        case 15:
            return plan.HasItemsPurchased != 0 && plan.HasVendorFinancing != 0;
        case 17:
            return inventory && Has(state, AccountPayable);
        case 18:
            return !Has(state, AccountCreditCard) && currentOrLongTerm;
        case 19:
            return Has(state, AccountCreditCard) && currentOrLongTerm;
        case 21:
            return plan.CreditLineLimit > Currency() || SumCreditBalances(state.Accounts) > 0;
        case 22:
            return Has(state, AccountLongTermLiability);
        case 24:
            // A cash need of 0 or below never shows this page for a non-negative investment.
            return plan.CashInvestment < cashNeed;
        case 26:
            return plan.HasPurchasesDuringOp != 0;
        case 28:
            return plan.HasLoansDuringOp != 0;
        default:
            // Pages without a rule, such as 1, 2, 3, 4, 12, 16 and 29, always apply; numbers
            // outside 1 to 29 never do.
            return page >= 1 && page <= LaunchPageCount;
    }
}

std::string LaunchGuidanceFile(int page, int textFileOffset, bool uk) {
    // Page 9 with offset 30 gives 39: "LAUNCH39.UKF" in the UK, "LAUNCH39.WTF" elsewhere. Page 5
    // with no offset gives "LAUNCH05.WTF".
    const int number = page + textFileOffset;
    static constexpr std::array<int, 13> ukNumbers = {1, 2, 7, 9, 10, 13, 14, 15, 22, 24, 26, 28, 39};
    const bool ukText = uk && std::find(ukNumbers.begin(), ukNumbers.end(), number) != ukNumbers.end();
    char digits[16];
    // "%02d" pads to two digits so numbers below 10 still give eight-character names.
    std::snprintf(digits, sizeof digits, "%02d", number);
    return "LAUNCH" + std::string(digits) + (ukText ? ".UKF" : ".WTF");
}

std::optional<LoanListCode> LaunchLoanCheck(int page) {
    switch (page) {
        case 15:
            return LoanListCode::VendorFinancing;
        case 22:
            return LoanListCode::LoansTransferredIn;
        case 24:
            return LoanListCode::AdditionalFinancing;
        case 28:
            return LoanListCode::FinancingDuringOp;
        default:
            return std::nullopt;
    }
}

Currency ComputeCashNeed(const PlanState& state, const std::string& countryCode) {
    const EngineEnvironment environment(countryCode);
    const OpeningBalances opening = ComputeOpeningBalances(MakeEngineContext(state, environment));
    // Credit balances lower the need, so the result can be 0 or negative. Page 23 then shows no
    // amount and page 24 does not apply.
    return opening.StartupCashNeed - Currency::FromWhole(SumCreditBalances(state.Accounts));
}

bool InterviewRebuildDue(const PlanRecord& plan, int page) {
    return plan.InterviewImportDone == 0 && page > 1;
}

void RebuildInterviewAnswers(PlanState& state, const std::function<void(AccountRowTable&)>& fetchBalanceRows) {
    // Set first, so InterviewRebuildDue is false from here on even if a later step throws.
    state.Plan.InterviewImportDone = 1;
    ResetInterviewAnswers(state.Plan);

    // The copy is taken before fetching, so the comparison below catches changes from the fetched
    // rows and from the added category rows alike.
    const auto before = std::make_unique<AccountRowTable>(state.Accounts);
    if (fetchBalanceRows) {
        ClearBalanceRows(state.Accounts);
        fetchBalanceRows(state.Accounts);
    }
    // Runs in both branches; without a fetch function this is the only step that can change the
    // account rows.
    EnsureBalanceCategoryRows(state.Accounts);
    if (!(state.Accounts == *before)) state.PlanChanged = true;
}

}  // namespace cindral
