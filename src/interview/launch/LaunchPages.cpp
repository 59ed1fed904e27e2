/*
 * Decides, for each page of the start-up interview, what the window shows (prompt, control kind,
 * current value, account table, guidance file) and how the window's answer is written back into
 * the plan record and account rows. ShowLaunchPage tests the page's rule first and returns nothing
 * for a page that does not apply. Otherwise it fills a LaunchPageView through small setters that
 * each fill one control kind. SaveLaunchPage records the resume point and then stores the answer.
 * Some answers also clear lists or fields that depend on them, so that later pages whose rule now
 * fails hold no stale data. The cash need is kept in LaunchSession between showing pages 23 or 24
 * and storing page 23.
 */
#include "interview/launch/LaunchPages.h"

#include "interview/shell/QuestionEngine.h"
#include "model/Error.h"
#include "model/InterviewAnswers.h"
#include "model/LocalWording.h"
#include "model/PlanModified.h"

#include <algorithm>
#include <cstring>

namespace cindral {
namespace {

const char* const kDaysMask = "###0";
// Upper bound for the typed days of page 8; DaysFrom clamps into 0 to this value.
constexpr int kMaxInventoryDays = 1080;

// The masked box takes one character more than its mask, as the number box itself sets it.
void SetNumberBox(LaunchPageView& view, std::string prompt, const char* mask, Currency value) {
    view.Prompt = std::move(prompt);
    view.Control = LaunchControl::Amount;
    view.Mask = mask;
    // With kDaysMask "###0" the box takes 5 characters.
    view.MaxLength = static_cast<int>(std::strlen(mask)) + 1;
    view.Number = value;
}

void SetAmountBox(LaunchPageView& view, std::string prompt, Currency value) {
    SetNumberBox(view, std::move(prompt), kAmountMask, value);
}

void SetYesNo(LaunchPageView& view, std::string prompt, bool yes) {
    view.Prompt = std::move(prompt);
    view.Control = LaunchControl::YesNo;
    view.Yes = yes;
}

// Only tells the window which grid and list the page uses; filling the grid from the list and
// storing it back happen in the window, not here.
void SetGrid(LaunchPageView& view, LaunchGrid grid, LaunchList list) {
    view.Control = LaunchControl::ListGrid;
    view.AnswerGrid = grid;
    view.List = list;
}

void SetLoanCaptions(LaunchPageView& view, std::string amount, std::string term) {
    // Columns 3 and 6 get the page's wording; the other headers keep what the grid was given.
    view.GridCaptions = {{3, std::move(amount)}, {6, std::move(term)}};
}

void SetTable(LaunchPageView& view, const PlanState& state, AccountTableKind kind, const LaunchContext& context) {
    view.Table = BuildAccountTable(state.Accounts, kind, true, context.GroupSeparator);
}

void SetYears(LaunchPageView& view, std::string prompt, const IndexedArray<Currency, 1, 3>& years) {
    view.Prompt = std::move(prompt);
    view.Control = LaunchControl::YearValues;
    // view.Years is zero-based while the plan's arrays are indexed 1 to 3, hence the i - 1.
    for (int i = 1; i <= 3; ++i) view.Years[static_cast<std::size_t>(i - 1)] = years[i];
}

// Works out the cash need for pages 23 and 24; a failure leaves the need at 0 and tells the
// window why.
void RefreshCashNeed(LaunchPageView& view, const PlanState& state, const LaunchContext& context,
                     LaunchSession& session) {
    try {
        session.CashNeed = ComputeCashNeed(state, context.CountryCode);
    } catch (const Error& error) {
        session.CashNeed = Currency();
        // The window shows this text on the page; with CashNeed at 0 page 24's rule (investment
        // below need) fails for any non-negative investment.
        view.Warning = error.what();
    }
}

void ZeroYears(IndexedArray<Currency, 1, 3>& years) {
    for (int i = 1; i <= 3; ++i) years[i] = Currency();
}

// A typed amount: 0 when it cannot be read or is below 0.
Currency AmountOrZero(const std::optional<Currency>& typed) {
    const Currency amount = typed.value_or(Currency());
    return amount < Currency() ? Currency() : amount;
}

// Rounds to whole days and clamps, so 1500 gives 1080, -3 gives 0 and an unreadable box gives 0.
Integer DaysFrom(const std::optional<Currency>& typed) {
    const std::int64_t days = typed ? typed->RoundToWhole() : 0;
    return static_cast<Integer>(std::clamp<std::int64_t>(days, 0, kMaxInventoryDays));
}

void StoreYears(IndexedArray<Currency, 1, 3>& years, const LaunchAnswer& answer) {
    for (int i = 1; i <= 3; ++i) years[i] = answer.Years[static_cast<std::size_t>(i - 1)].value_or(Currency());
}

Currency PayablesTotal(const PlanState& state) {
    return Currency::FromWhole(SumBalanceOfType(state.Accounts, state.Plan, AccountPayable));
}

// Page 2: the assets brought in become one "FIXED" and one "OTHER" line; estimates of an asset
// type without a balance are zeroed.
void RebuildItemsTransferredIn(PlanState& state) {
    PlanRecord& plan = state.Plan;
    // The two lines follow the account balances, whose edits mark the plan changed themselves:
    // rebuilding them from the same balances is no edit.
    const bool unedited = plan.ItemsTransferredIn == state.Snapshot.ItemsTransferredIn;
    ClearAssetList(plan.ItemsTransferredIn);
    AssetLine& fixed = plan.ItemsTransferredIn[1];
    fixed.Description = "FIXED";
    fixed.Cost = Currency::FromWhole(SumBalanceOfType(state.Accounts, plan, AccountFixedAsset));
    fixed.Category = 1;
    AssetLine& other = plan.ItemsTransferredIn[2];
    other.Description = "OTHER";
    other.Cost = Currency::FromWhole(SumBalanceOfType(state.Accounts, plan, AccountOtherAsset));
    other.Category = 14;
    // Same zeroing as when pages 10 and 11 are passed over, so the estimates never outlive the
    // balance they depend on.
    if (!HasBalanceOfType(state.Accounts, AccountOtherAsset)) ZeroYears(plan.AnnualAmortization);
    if (!HasBalanceOfType(state.Accounts, AccountFixedAsset)) ZeroYears(plan.AnnualDepreciation);
    // Moving the snapshot along with the list keeps the rebuild from counting as a change; a list
    // already edited keeps its old snapshot and stays changed.
    if (unedited) state.Snapshot.ItemsTransferredIn = plan.ItemsTransferredIn;
}

void SaveLiabilityBalances(const LaunchAnswer& answer, PlanState& state) {
    PlanRecord& plan = state.Plan;
    // An inventory share that was the whole accounts-payable total follows the new total.
    const bool followsTotal = plan.InventoryPayables > Currency() && plan.InventoryPayables == PayablesTotal(state);
    if (SaveAccountBalances(state.Accounts, answer.Balances)) state.PlanChanged = true;
    // Page 22's loan list only applies with a long-term liability balance, so it is emptied when
    // that balance is gone.
    if (!HasBalanceOfType(state.Accounts, AccountLongTermLiability)) ClearLoanList(plan.LoansTransferredIn);
    if (followsTotal) plan.InventoryPayables = PayablesTotal(state);
    ClampInventoryPayables(state.Accounts, plan);
}

}  // namespace

std::optional<LaunchPageView> ShowLaunchPage(int page, PlanState& state, const LaunchContext& context,
                                             LaunchSession& session) {
    PlanRecord& plan = state.Plan;
    LaunchPageView view;
    // Pages whose rule needs the cash need work it out before the rule is tested.
    if (page == 23 || page == 24) RefreshCashNeed(view, state, context, session);
    // Only pages 1 to 29 can pass; any other number returns nothing.
    if (!LaunchPageApplies(page, state, session.CashNeed)) {
        // The estimates of an asset type without a balance are zeroed whenever their page is
        // passed over.
        if (page == 10) ZeroYears(plan.AnnualAmortization);
        if (page == 11) ZeroYears(plan.AnnualDepreciation);
        return std::nullopt;
    }

    view.HelpId = LaunchHelpId(page);
    view.AnswerKind = LaunchAnswerKind(page);
    const std::string& sign = context.CurrencySign;
    switch (page) {
        case 2:
            view.Control = LaunchControl::AccountList;
            view.AnswerGrid = AccountListGrid;
            view.Accounts = ListAccounts(state.Accounts, kFirstAssetType, kLastAssetType);
            break;
        case 3:
            SetTable(view, state, AccountTableKind::Bank, context);
            SetAmountBox(view, "Minimum bank balance (" + sign + "):", plan.MinimumCash);
            break;
        case 4:
            SetYesNo(view, "Maintain inventory?", plan.MaintainInventory == 1);
            break;
        case 5:
            view.Prompt = "Inventory accounts:";
            view.Control = LaunchControl::Checklist;
            view.Checklist = InventoryChecklist(state.Accounts);
            break;
        case 6:
            view.Prompt = "Supplier payment terms:";
            view.Control = LaunchControl::List;
            view.Items = SupplierTermsList();
            // A stored value outside the list's range shows no entry picked rather than an index
            // the list lacks.
            view.SelectedIndex = plan.SupplierTerms >= 0 && plan.SupplierTerms < static_cast<int>(view.Items.size())
                                     ? plan.SupplierTerms
                                     : -1;
            break;
        case 7:
            SetYesNo(view, "Fixed inventory level?", plan.InventoryInDays == 0);
            break;
        case 8:
            SetNumberBox(view, "Inventory on-hand (days):", kDaysMask, Currency::FromWhole(plan.InventoryDays));
            break;
        case 9:
            // The inventory table, and the guidance file 39 (page 9 + 30) that places it, are used
            // only when an inventory balance exists. Otherwise the plain page-9 text is used.
            if (HasInventoryBalance(state.Accounts, plan)) {
                view.TextFileOffset = 30;
                SetTable(view, state, AccountTableKind::Inventory, context);
            }
            SetAmountBox(view, "Inventory on-hand (" + sign + "):", plan.InventoryAmount);
            break;
        case 10:
            SetTable(view, state, AccountTableKind::OtherAssets, context);
            SetYears(view, LocalizeWording("Estimated annual amortization:", context.CountryCode),
                     plan.AnnualAmortization);
            break;
        case 11:
            SetTable(view, state, AccountTableKind::FixedAssets, context);
            SetYears(view, "Estimated annual depreciation:", plan.AnnualDepreciation);
            break;
        case 12:
            SetYesNo(view, "Purchase beginning assets?", plan.HasItemsPurchased == 1);
            break;
        case 13:
            SetGrid(view, IHaveGrid, LaunchList::ItemsPurchased);
            view.GridCaptions = {{3, "Total Cost"}};
            break;
        case 14:
            SetYesNo(view, "Vendor financing?", plan.HasVendorFinancing == 1);
            break;
        case 15:
            SetGrid(view, LoanTblGrid, LaunchList::VendorFinancing);
            SetLoanCaptions(view, "Amount Financed", "Term (Months)");
            break;
        case 16:
            view.Control = LaunchControl::AccountList;
            view.AnswerGrid = AccountListGrid;
            view.Accounts = ListAccounts(state.Accounts, kFirstLiabilityType, kLastLiabilityType);
            break;
        case 17:
            SetTable(view, state, AccountTableKind::Payables, context);
            SetAmountBox(view, "Accounts payable for Inventory (" + sign + "):", plan.InventoryPayables);
            break;
        case 18:
        case 19:
            // Pages 18 and 19 share the credit-line checklist; only 19, the one shown when credit
            // card balances exist, adds the credit card table.
            if (page == 19) SetTable(view, state, AccountTableKind::CreditCards, context);
            view.Prompt = "Line of credit accounts:";
            view.Control = LaunchControl::Checklist;
            view.Checklist = CreditLineChecklist(state.Accounts);
            break;
        case 20:
            SetTable(view, state, AccountTableKind::CreditLines, context);
            SetAmountBox(view, "Line of credit limit (" + sign + "):", plan.CreditLineLimit);
            break;
        case 21:
            SetTable(view, state, AccountTableKind::CreditLines, context);
            view.Prompt = "Line of credit interest rate (%):";
            view.Control = LaunchControl::Percent;
            view.Number = plan.CreditLineRate;
            view.MaxLength = kPercentBoxLength;
            break;
        case 22:
            SetTable(view, state, AccountTableKind::LongTermLoans, context);
            SetGrid(view, LoanTblGrid, LaunchList::LoansTransferredIn);
            SetLoanCaptions(view, "Remaining Balance", "Months Remaining");
            break;
        case 23:
            SetAmountBox(view, "Cash investment (" + sign + "):", plan.CashInvestment);
            // A need of 0 or less shows no amount and switches to guidance file 33 (page 23 + 10).
            if (session.CashNeed > Currency()) {
                view.AmountText = FormatSignedAmount(session.CashNeed, sign, context.GroupSeparator);
            } else {
                view.TextFileOffset = 10;
            }
            break;
        case 24:
            // Page 24 applies only when the investment is below the need, so this shows the
            // positive shortfall: a need of 50000 and an investment of 20000 show 30000.
            view.AmountText = FormatSignedAmount(session.CashNeed - plan.CashInvestment, sign, context.GroupSeparator);
            SetGrid(view, LoanTblGrid, LaunchList::AdditionalFinancing);
            SetLoanCaptions(view, "Amount Financed", "Term (Months)");
            break;
        case 25:
            SetYesNo(view, "Purchase assets during projection?", plan.HasPurchasesDuringOp == 1);
            break;
        case 26:
            SetGrid(view, FutureItemsGrid, LaunchList::ItemsPurchasedDuringOp);
            break;
        case 27:
            SetYesNo(view, "Secure loans during projection?", plan.HasLoansDuringOp == 1);
            break;
        case 28:
            SetGrid(view, FutureLoansGrid, LaunchList::FinancingDuringOp);
            break;
        // Only pages 1 and 29 get here; they stay text pages with no control.
        default:
            break;
    }
    // Set after the switch because pages 9 and 23 change TextFileOffset inside it.
    view.GuidanceFile = LaunchGuidanceFile(page, view.TextFileOffset, context.IsUk());
    return view;
}

void SaveLaunchPage(int page, const LaunchAnswer& answer, PlanState& state, const LaunchSession& session) {
    PlanRecord& plan = state.Plan;
    // Runs before the switch, so grid pages and text pages, which store nothing here, still move
    // the resume point.
    SetInterviewResumePoint(state, page);
    switch (page) {
        case 2:
            if (SaveAccountBalances(state.Accounts, answer.Balances)) state.PlanChanged = true;
            RebuildItemsTransferredIn(state);
            break;
        case 3:
            plan.MinimumCash = AmountOrZero(answer.Amount);
            break;
        case 4:
            if (answer.Yes) {
                plan.MaintainInventory = 1;
            } else {
                plan.MaintainInventory = 0;
                plan.InventoryInDays = 0;
                plan.InventoryAmount = Currency();
                plan.InventoryDays = 0;
                ClampInventoryPayables(state.Accounts, plan);
            }
            break;
        case 5:
            if (SaveInventoryMarks(state.Accounts, answer.Ticks)) state.PlanChanged = true;
            break;
        case 6:
            if (answer.SelectedIndex >= 0 && answer.SelectedIndex < static_cast<int>(SupplierTermsList().size())) {
                plan.SupplierTerms = static_cast<Integer>(answer.SelectedIndex);
            }
            break;
        case 7:
            // Yes stores 0, which makes page 8 fail its rule and page 9 apply; No stores 1, which
            // does the reverse.
            plan.InventoryInDays = answer.Yes ? 0 : 1;
            break;
        case 8:
            plan.InventoryDays = DaysFrom(answer.Amount);
            break;
        case 9:
            plan.InventoryAmount = AmountOrZero(answer.Amount);
            break;
        case 10:
            StoreYears(plan.AnnualAmortization, answer);
            break;
        case 11:
            StoreYears(plan.AnnualDepreciation, answer);
            break;
        case 12:
            if (answer.Yes) {
                plan.HasItemsPurchased = 1;
            } else {
                plan.HasItemsPurchased = 0;
                ClearAssetList(plan.ItemsPurchased);
                ClearLoanList(plan.VendorFinancing);
            }
            break;
        case 14:
            if (answer.Yes) {
                plan.HasVendorFinancing = 1;
            } else {
                plan.HasVendorFinancing = 0;
                ClearLoanList(plan.VendorFinancing);
            }
            break;
        case 16:
            SaveLiabilityBalances(answer, state);
            break;
        case 17:
            plan.InventoryPayables = AmountOrZero(answer.Amount);
            ClampInventoryPayables(state.Accounts, plan);
            break;
        case 18:
        case 19:
            if (SaveCreditLineMarks(state.Accounts, answer.Ticks)) state.PlanChanged = true;
            // Mirrors page 16's rule: page 22's list is emptied once no long-term liability
            // balance remains.
            if (!HasBalanceOfType(state.Accounts, AccountLongTermLiability)) ClearLoanList(plan.LoansTransferredIn);
            break;
        case 20:
            plan.CreditLineLimit = AmountOrZero(answer.Amount);
            break;
        case 21:
            // The percent box gives a fraction, stored as is in the money type.
            plan.CreditLineRate = Currency::FromDouble(answer.Percent);
            break;
        case 23:
            plan.CashInvestment = AmountOrZero(answer.Amount);
            // Compared with the need worked out when page 23 was shown; when it is covered, page
            // 24 no longer applies, so its loan list is emptied.
            if (plan.CashInvestment >= session.CashNeed) ClearLoanList(plan.AdditionalFinancing);
            break;
        case 25:
            plan.HasPurchasesDuringOp = answer.Yes ? 1 : 0;
            if (!answer.Yes) ClearProjectionAssetList(plan.ItemsPurchasedDuringOp);
            break;
        case 27:
            plan.HasLoansDuringOp = answer.Yes ? 1 : 0;
            if (!answer.Yes) ClearProjectionLoanList(plan.FinancingDuringOp);
            break;
        default:
            // Pages 1 and 29 store nothing; the grid pages store their grid through the window.
            break;
    }
}

}  // namespace cindral
