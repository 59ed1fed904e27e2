/*
 * Checks the launch interview pages: the per-page tables (help ids, answer kinds, guidance file
 * names), which pages apply to a plan, what showing a page returns and what saving an answer
 * writes into the plan. LaunchWalk stands in for the widget side of QuestionEngine. The engine
 * asks it to show a page and treats a false result as a page to pass over, then has it save the
 * page's answer on leaving. Tests either drive the engine with Start, Next, Previous and Jump, or
 * call ShowLaunchPage and SaveLaunchPage directly with the walk's shared LaunchSession. Showing a
 * page can fill that session, as page 23 does with CashNeed, before the matching save runs.
 */
#include "interview/launch/LaunchPages.h"

#include "LaunchFixtures.h"
#include "interview/shell/QuestionEngine.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace cindral {
namespace {

using testing::ClearAccounts;
using testing::SetAccount;

// Builds a context with an empty first field, "$" and ","; other tests put "UK" or "CA" in the
// first field to get the country-dependent guidance files and prompts, and prompts show the symbol
// as "($)".
LaunchContext UsLaunch() {
    return LaunchContext{"", "$", ","};
}

// The interview without widgets: the engine walks the pages' rules over a plan, storing the
// answers given for each page (an empty answer for the others).
class LaunchWalk : public QuestionPageOps {
public:
    // Holds a reference to the plan state, so the state must outlive the walk.
    LaunchWalk(PlanState& state, LaunchContext context = UsLaunch()) : state_(state), context_(std::move(context)) {}
    void ResetAnswerControls() override {}
    // Keeps only the last percent; it stays -1 until the engine reports progress.
    void SetProgress(int percent) override { progress = percent; }
    // Returning false makes the engine pass the page over. The rebuild check runs before the page
    // is built, so the shown values already come from the rebuilt answers.
    bool ShowQuestionContent(int n) override {
        if (InterviewRebuildDue(state_.Plan, n)) {
            ++rebuilds;
            RebuildInterviewAnswers(state_);
        }
        // Keeping the view lets SaveAnswer and AnswerShown replay what the page showed; it is
        // nullopt for a passed-over page.
        view = ShowLaunchPage(n, state_, context_, session);
        return view.has_value();
    }
    void LoadQuestionGuidance(int) override {}
    void ArrangeAnswerArea() override {}
    void SaveAnswer(int n) override {
        // Uses the scripted answer for this page if a test set one, otherwise the page's shown
        // values unchanged, so walking past unscripted pages stores what they already held.
        SaveLaunchPage(n, answers.contains(n) ? answers[n] : AnswerShown(), state_, session);
    }
    void LeaveForward() override { ++leftForward; }
    void LeaveBackward() override { ++leftBackward; }

    // The answer the page shows unchanged.
    LaunchAnswer AnswerShown() const {
        LaunchAnswer a;
        if (!view) return a;
        a.Amount = view->Number;
        a.Percent = view->Number.ToDouble();
        a.Yes = view->Yes;
        a.SelectedIndex = view->SelectedIndex;
        for (const ChecklistItem& item : view->Checklist) a.Ticks.emplace_back(item.Row, item.Checked);
        for (const AccountListLine& line : view->Accounts) a.Balances.emplace_back(line.Row, line.Balance);
        for (std::size_t i = 0; i < 3; ++i) a.Years[i] = view->Years[i];
        return a;
    }

    // Scripted answers keyed by page number; a later assignment for the same page replaces the
    // earlier one.
    std::map<int, LaunchAnswer> answers;
    std::optional<LaunchPageView> view;
    LaunchSession session;
    int progress = -1;
    int rebuilds = 0;
    int leftForward = 0;
    int leftBackward = 0;

private:
    PlanState& state_;
    LaunchContext context_;
};

LaunchAnswer Yes(bool yes) {
    LaunchAnswer a;
    a.Yes = yes;
    return a;
}

LaunchAnswer Amount(long long whole) {
    LaunchAnswer a;
    a.Amount = Currency::FromWhole(whole);
    return a;
}

// Each test starts from a default plan with every account cleared and the balance category rows
// present, so it only adds the accounts its case needs through SetAccount.
struct LaunchPages : ::testing::Test {
    LaunchPages() {
        ClearAccounts(*state);
        EnsureBalanceCategoryRows(state->Accounts);
    }
    PlanState& S() { return *state; }
    PlanRecord& P() { return state->Plan; }

    // Declared before walk and engine so it is built first; walk keeps a reference to it and
    // engine keeps the walk.
    std::unique_ptr<PlanState> state = testing::MakeDefaultPlan();
    LaunchWalk walk{*state};
    QuestionEngine engine{walk, LaunchPageCount};
};

// Both tables are indexed by page - 1 and hold one entry per page; streaming the page number names
// the page that differs.
TEST_F(LaunchPages, PageTableHelpIdsAndAnswerKinds) {
    const std::vector<int> help{27,  106, 107, 33,  33, 109, 34, 36, 36, 11, 110, 111, 111, 112, 112,
                                113, 113, 16,  115, 16, 16,  32, 44, 22, 48, 48,  49,  49,  56};
    const std::vector<int> kinds{2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 2};
    for (int page = 1; page <= LaunchPageCount; ++page) {
        EXPECT_EQ(LaunchHelpId(page), help[static_cast<std::size_t>(page - 1)]) << page;
        EXPECT_EQ(LaunchAnswerKind(page), kinds[static_cast<std::size_t>(page - 1)]) << page;
    }
}

// The file number is page plus offset, so 9 + 30 gives LAUNCH39 and 23 + 10 gives LAUNCH33. The UK
// flag selects .UKF only for some pages: 1, 2, 9, 13, 22, 24 and 28 switch, while 23, 29 and the
// 23 + 10 text stay .WTF.
TEST(LaunchGuidanceFile, NamesWithOffsetsAndUkVariants) {
    struct Case {
        int page, offset;
        bool uk;
        const char* file;
    };
    for (const Case& c : std::vector<Case>{{3, 0, false, "LAUNCH03.WTF"},
                                           {1, 0, true, "LAUNCH01.UKF"},
                                           {2, 0, true, "LAUNCH02.UKF"},
                                           {9, 0, true, "LAUNCH09.UKF"},
                                           {9, 30, true, "LAUNCH39.UKF"},
                                           {9, 30, false, "LAUNCH39.WTF"},
                                           {23, 10, true, "LAUNCH33.WTF"},
                                           {23, 0, true, "LAUNCH23.WTF"},
                                           {24, 0, true, "LAUNCH24.UKF"},
                                           {13, 0, true, "LAUNCH13.UKF"},
                                           {22, 0, true, "LAUNCH22.UKF"},
                                           {22, 0, false, "LAUNCH22.WTF"},
                                           {28, 0, true, "LAUNCH28.UKF"},
                                           {29, 0, true, "LAUNCH29.WTF"}}) {
        EXPECT_EQ(LaunchGuidanceFile(c.page, c.offset, c.uk), c.file) << c.page << "+" << c.offset;
    }
}

// Starting on page 1 reports 0, page 2 reports 3 and the last page, 29, reports 100.
TEST_F(LaunchPages, ProgressOfTheWalk) {
    engine.Start(1);
    EXPECT_EQ(walk.progress, 0);
    engine.Jump(2);
    EXPECT_EQ(walk.progress, 3);
    engine.Jump(29);
    EXPECT_EQ(walk.progress, 100);
}

// With no inventory and no asset balances, pages 5 to 11 are passed over in both directions: Next
// from 4 lands on 12 and Previous from 12 returns to 4.
TEST_F(LaunchPages, WithoutInventoryOrAssetsPagesFiveToElevenArePassedOver) {
    P().MaintainInventory = 0;
    engine.Start(4);
    engine.Next();
    EXPECT_EQ(engine.QuestionNumber(), 12);
    engine.Previous();
    EXPECT_EQ(engine.QuestionNumber(), 4);
}

// The answer to page 7 is saved when Next leaves it. No (days) leads to page 8, Yes (a fixed
// amount) leads to page 9.
TEST_F(LaunchPages, FixedInventoryLevelChoosesBetweenDaysAndAmount) {
    P().MaintainInventory = 1;
    engine.Start(7);
    walk.answers[7] = Yes(false);  // measured in days
    engine.Next();
    EXPECT_EQ(engine.QuestionNumber(), 8);
    engine.Next();
    EXPECT_EQ(engine.QuestionNumber(), 12);  // 9 is passed over, and 10 and 11 without asset balances

    // Jumping back and replacing the scripted answer shows the branch follows the answer saved
    // last.
    engine.Jump(7);
    walk.answers[7] = Yes(true);  // a fixed amount
    engine.Next();
    EXPECT_EQ(engine.QuestionNumber(), 9);
}

// InterviewImportDone set to 0 makes the first page after the welcome rebuild the answers. The
// rebuild sets the flag to 1 and zeroes MinimumCash, so later pages do not rebuild again.
TEST_F(LaunchPages, RebuildRunsOnceOnTheFirstPageAfterTheWelcome) {
    P().InterviewImportDone = 0;
    P().MinimumCash = Currency::FromWhole(900);
    SetAccount(S(), 50, "Checking", AccountBank, 4000);
    engine.Start(1);
    EXPECT_EQ(walk.rebuilds, 0);
    engine.Next();
    EXPECT_EQ(walk.rebuilds, 1);
    EXPECT_EQ(P().InterviewImportDone, 1);
    EXPECT_EQ(P().MinimumCash, Currency());
    // Without an accounting-package session the balance rows are kept.
    EXPECT_EQ(S().Accounts.Rows[50].Amount[1], 4000);
    engine.Next();
    engine.Next();
    EXPECT_EQ(walk.rebuilds, 1);
}

// A direct rebuild puts the question flags back to their starting values (HasItemsPurchased 1,
// HasLoansDuringOp 0), blanks the financing rows with their month reset to 1, zeroes the
// depreciation estimates and sends the resume point back to page 1.
TEST_F(LaunchPages, RebuildResetsTheAnswersAndMayFetchRows) {
    P().HasItemsPurchased = 0;
    P().HasLoansDuringOp = 1;
    P().FinancingDuringOp[3].Description = "Van";
    P().FinancingDuringOp[3].Month = 7;
    P().AnnualDepreciation[2] = Currency::FromWhole(5);
    P().LastInterviewPage = 12;
    S().PlanChanged = false;
    RebuildInterviewAnswers(S());
    EXPECT_EQ(P().HasItemsPurchased, 1);
    EXPECT_EQ(P().HasLoansDuringOp, 0);
    EXPECT_TRUE(P().FinancingDuringOp[3].Description.IsBlank());
    EXPECT_EQ(P().FinancingDuringOp[3].Month, 1);
    EXPECT_EQ(P().AnnualDepreciation[2], Currency());
    EXPECT_EQ(P().LastInterviewPage, 1);
    EXPECT_FALSE(S().PlanChanged);  // the category rows were there already

    // With a fetch callback the rebuild hands the account row table to it, here filling row 1 with
    // a bank balance of 77. The fetched rows replace the earlier ones, so row 50 ends with type 0,
    // and PlanChanged becomes true.
    RebuildInterviewAnswers(S(), [](AccountRowTable& rows) {
        rows.Rows[1].Name = "Fetched";
        rows.Rows[1].AccountType = AccountBank;
        rows.Rows[1].Amount[0] = rows.Rows[1].Amount[1] = 77;
    });
    EXPECT_EQ(S().Accounts.Rows[1].Name.Trimmed(), "Fetched");
    EXPECT_EQ(S().Accounts.Rows[50].AccountType, 0);
    EXPECT_TRUE(S().PlanChanged);
}

// Pages 1 and 29 carry no answer, so the whole record, compared with ==, may differ from before
// only in LastInterviewPage.
TEST_F(LaunchPages, SavingTextPagesOnlyRecordsTheResumePoint) {
    for (const int page : {1, 29}) {
        P().LastInterviewPage = 5;
        const PlanRecord before = P();
        SaveLaunchPage(page, LaunchAnswer{}, S(), walk.session);
        PlanRecord expected = before;
        expected.LastInterviewPage = static_cast<Integer>(page);
        EXPECT_TRUE(P() == expected) << page;
    }
}

// Without asset balances, showing pages 10 and 11 returns nothing and also zeroes their
// amortization and depreciation estimates.
TEST_F(LaunchPages, PassingOverPagesTenAndElevenZeroesTheirEstimates) {
    P().AnnualAmortization[1] = Currency::FromWhole(100);
    P().AnnualDepreciation[3] = Currency::FromWhole(300);
    EXPECT_FALSE(ShowLaunchPage(10, S(), UsLaunch(), walk.session));
    EXPECT_FALSE(ShowLaunchPage(11, S(), UsLaunch(), walk.session));
    EXPECT_EQ(P().AnnualAmortization[1], Currency());
    EXPECT_EQ(P().AnnualDepreciation[3], Currency());
    // The question index asks the same rule without changing anything.
    P().AnnualAmortization[1] = Currency::FromWhole(100);
    EXPECT_FALSE(LaunchPageApplies(10, S(), Currency()));
    EXPECT_EQ(P().AnnualAmortization[1], Currency::FromWhole(100));
}

// Assets of 8000 and 12000 are shown. The appended (21, 2000) entry comes after row 21's shown
// 12000 and its 2000 is what counts, giving a FIXED cost of 8000 + 2000 = 10000. With no
// other-asset balance the OTHER line costs zero, row 3 stays blank, and only amortization is
// zeroed.
TEST_F(LaunchPages, PageTwoWritesTheTransferredInLinesAndZeroesEstimates) {
    SetAccount(S(), 20, "Equipment", AccountFixedAsset, 8000);
    SetAccount(S(), 21, "Vehicles", AccountFixedAsset, 12000);
    P().AnnualDepreciation[1] = Currency::FromWhole(900);
    P().AnnualAmortization[1] = Currency::FromWhole(50);
    const std::optional<LaunchPageView> view = ShowLaunchPage(2, S(), UsLaunch(), walk.session);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->AnswerGrid, AccountListGrid);
    S().PlanChanged = false;
    LaunchAnswer a;
    for (const AccountListLine& line : view->Accounts) a.Balances.emplace_back(line.Row, line.Balance);
    a.Balances.emplace_back(21, 2000);
    SaveLaunchPage(2, a, S(), walk.session);
    EXPECT_TRUE(S().PlanChanged);
    EXPECT_EQ(P().ItemsTransferredIn[1].Description.Trimmed(), "FIXED");
    EXPECT_EQ(P().ItemsTransferredIn[1].Cost, Currency::FromWhole(10000));
    EXPECT_EQ(P().ItemsTransferredIn[1].Category, 1);
    EXPECT_EQ(P().ItemsTransferredIn[2].Description.Trimmed(), "OTHER");
    EXPECT_EQ(P().ItemsTransferredIn[2].Cost, Currency());
    EXPECT_EQ(P().ItemsTransferredIn[2].Category, 14);
    EXPECT_TRUE(P().ItemsTransferredIn[3].Description.IsBlank());
    EXPECT_EQ(P().AnnualDepreciation[1], Currency::FromWhole(900));
    EXPECT_EQ(P().AnnualAmortization[1], Currency());
}

// Page 8 stores days clamped to 0..1080: 2000 becomes 1080, 1080 and 45 stay, -3 and an unreadable
// entry (nullopt) store 0.
TEST_F(LaunchPages, PageEightClampsTheDays) {
    for (const auto& [typed, stored] :
         std::vector<std::pair<std::optional<Currency>, int>>{{Currency::FromWhole(2000), 1080},
                                                              {Currency::FromWhole(1080), 1080},
                                                              {Currency::FromWhole(45), 45},
                                                              {Currency::FromWhole(-3), 0},
                                                              {std::nullopt, 0}}) {
        LaunchAnswer a;
        a.Amount = typed;
        SaveLaunchPage(8, a, S(), walk.session);
        EXPECT_EQ(P().InventoryDays, stored);
    }
}

// Each amount page is saved first with -5 and then with no amount; both store zero.
TEST_F(LaunchPages, AmountPagesStoreZeroForNegativeOrUnreadable) {
    for (const int page : {3, 9, 17, 20, 23}) {
        LaunchAnswer negative = Amount(-5);
        SaveLaunchPage(page, negative, S(), walk.session);
        SaveLaunchPage(page, LaunchAnswer{}, S(), walk.session);
    }
    EXPECT_EQ(P().MinimumCash, Currency());
    EXPECT_EQ(P().InventoryAmount, Currency());
    EXPECT_EQ(P().CreditLineLimit, Currency());
    EXPECT_EQ(P().CashInvestment, Currency());
}

// Answering No on page 4 clears the inventory flag, days, amount and inventory payables, while
// SupplierTerms keeps its 3.
TEST_F(LaunchPages, NoInventoryClearsTheLevelsAndPayablesButKeepsTerms) {
    P().MaintainInventory = 1;
    P().InventoryInDays = 1;
    P().InventoryDays = 40;
    P().InventoryAmount = Currency::FromWhole(700);
    P().InventoryPayables = Currency::FromWhole(300);
    P().SupplierTerms = 3;
    SaveLaunchPage(4, Yes(false), S(), walk.session);
    EXPECT_EQ(P().MaintainInventory, 0);
    EXPECT_EQ(P().InventoryInDays, 0);
    EXPECT_EQ(P().InventoryDays, 0);
    EXPECT_EQ(P().InventoryAmount, Currency());
    EXPECT_EQ(P().InventoryPayables, Currency());
    EXPECT_EQ(P().SupplierTerms, 3);
}

// With row 30 identified as inventory, page 9 uses guidance offset 30 (LAUNCH39), lists the
// account in a table, and the prompt takes the context's symbol.
TEST_F(LaunchPages, PageNineUsesTheInventoryTextAndTableWhenInventoryIsIdentified) {
    P().MaintainInventory = 1;
    SetAccount(S(), 30, "Stock", AccountOtherCurrentAsset, 4000, true);
    const LaunchContext uk{"UK", "\xC2\xA3", ","};
    std::optional<LaunchPageView> view = ShowLaunchPage(9, S(), uk, walk.session);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GuidanceFile, "LAUNCH39.UKF");
    ASSERT_TRUE(view->Table);
    EXPECT_EQ(view->Table->Lines[1].Name, "Stock");
    EXPECT_EQ(view->Prompt, "Inventory on-hand (\xC2\xA3):");
    // Without identified inventory: LAUNCH09 and no table.
    SaveLaunchPage(5, LaunchAnswer{{}, 0, false, -1, {{30, false}}, {}, {}}, S(), walk.session);
    view = ShowLaunchPage(9, S(), UsLaunch(), walk.session);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GuidanceFile, "LAUNCH09.WTF");
    EXPECT_FALSE(view->Table);
}

// One page 16 case: inventory payables before, the payables account total before and after the
// edit, and the payables expected afterwards.
struct PayablesCase {
    const char* name;
    long long payablesBefore;
    Long totalBefore;
    Long totalAfter;
    long long payablesAfter;
};

// Payables equal to the old total follow the new one (5000 to 7000). A part stays (3000) unless
// the new total is smaller, when it is cut to it (2000). A zero total clears it.
TEST_F(LaunchPages, InventoryPayablesFollowOrKeepWithinTheTotal) {
    for (const PayablesCase& c : std::vector<PayablesCase>{{"equal to the total follows it", 5000, 5000, 7000, 7000},
                                                           {"a part of the total stays", 3000, 5000, 7000, 3000},
                                                           {"a part is cut to a smaller total", 3000, 5000, 2000, 2000},
                                                           {"no payables balance clears it", 3000, 5000, 0, 0}}) {
        SCOPED_TRACE(c.name);
        P().MaintainInventory = 1;
        SetAccount(S(), 7, "Accounts Payable", AccountPayable, c.totalBefore);
        P().InventoryPayables = Currency::FromWhole(c.payablesBefore);
        LaunchAnswer a;
        a.Balances = {{7, c.totalAfter}};
        SaveLaunchPage(16, a, S(), walk.session);
        EXPECT_EQ(P().InventoryPayables, Currency::FromWhole(c.payablesAfter));
    }
    // Without inventory storing page 16 clears it.
    P().MaintainInventory = 0;
    P().InventoryPayables = Currency::FromWhole(10);
    SaveLaunchPage(16, LaunchAnswer{}, S(), walk.session);
    EXPECT_EQ(P().InventoryPayables, Currency());
}

// Page 17 caps the typed payables at the 6000 account total: 9000 stores 6000 and 2500 stays.
// FromRaw(5000), zero and an unreadable entry all store 0.
TEST_F(LaunchPages, PageSeventeenKeepsPayablesWithinTheTotal) {
    P().MaintainInventory = 1;
    SetAccount(S(), 7, "Accounts Payable", AccountPayable, 6000);
    for (const auto& [typed, stored] :
         std::vector<std::pair<std::optional<Currency>, long long>>{{Currency::FromWhole(9000), 6000},
                                                                    {Currency::FromWhole(2500), 2500},
                                                                    {Currency::FromRaw(5000), 0},
                                                                    {Currency::FromWhole(0), 0},
                                                                    {std::nullopt, 0}}) {
        LaunchAnswer a;
        a.Amount = typed;
        SaveLaunchPage(17, a, S(), walk.session);
        EXPECT_EQ(P().InventoryPayables, Currency::FromWhole(stored));
    }
    const std::optional<LaunchPageView> view = ShowLaunchPage(17, S(), UsLaunch(), walk.session);
    ASSERT_TRUE(view && view->Table);
    EXPECT_EQ(view->Prompt, "Accounts payable for Inventory ($):");
}

// Saving page 16 with the long-term balance kept leaves the loan; setting that balance to 0 blanks
// the loan's description and amount.
TEST_F(LaunchPages, LiabilityEditsClearLoansTransferredInWhenNoLongTermBalanceIsLeft) {
    SetAccount(S(), 11, "Long Term Liabilities", AccountLongTermLiability, 9000);
    P().LoansTransferredIn[1].Description = "Bank loan";
    P().LoansTransferredIn[1].Amount = Currency::FromWhole(9000);
    LaunchAnswer keep;
    keep.Balances = {{11, 9000}};
    SaveLaunchPage(16, keep, S(), walk.session);
    EXPECT_EQ(P().LoansTransferredIn[1].Description.Trimmed(), "Bank loan");
    LaunchAnswer zero;
    zero.Balances = {{11, 0}};
    SaveLaunchPage(16, zero, S(), walk.session);
    EXPECT_TRUE(P().LoansTransferredIn[1].Description.IsBlank());
    EXPECT_EQ(P().LoansTransferredIn[1].Amount, Currency());
}

// Page 18 applies only while a long-term balance exists without a card balance. Page 19 applies
// once a credit card balance exists. Its table lists the card and its checklist holds one item.
TEST_F(LaunchPages, CreditLinePagesByTheCardAndLiabilityBalances) {
    const auto applies = [&](int page) { return LaunchPageApplies(page, S(), Currency()); };
    EXPECT_FALSE(applies(18));
    EXPECT_FALSE(applies(19));
    SetAccount(S(), 11, "Long Term Liabilities", AccountLongTermLiability, 9000);
    EXPECT_TRUE(applies(18));
    EXPECT_FALSE(applies(19));
    SetAccount(S(), 8, "Credit Cards", AccountCreditCard, 400);
    EXPECT_FALSE(applies(18));
    EXPECT_TRUE(applies(19));
    const std::optional<LaunchPageView> view = ShowLaunchPage(19, S(), UsLaunch(), walk.session);
    ASSERT_TRUE(view && view->Table);
    EXPECT_EQ(view->Table->Lines[1].Name, "Credit Cards");
    EXPECT_EQ(view->Checklist.size(), 1u);

    // Marking the only long-term account as a line of credit empties the loans transferred in,
    // and the loan pages go.
    P().LoansTransferredIn[2].Description = "Note";
    // Ticking row 11 marks the only long-term account as a line of credit, which sets PlanChanged
    // and blanks LoansTransferredIn, so pages 18, 19 and 22 stop applying.
    LaunchAnswer mark;
    mark.Ticks = {{11, true}};
    S().PlanChanged = false;
    SaveLaunchPage(19, mark, S(), walk.session);
    EXPECT_TRUE(S().PlanChanged);
    EXPECT_TRUE(P().LoansTransferredIn[2].Description.IsBlank());
    EXPECT_FALSE(applies(18));
    EXPECT_FALSE(applies(19));
    EXPECT_FALSE(applies(22));
}

// The rate page applies once the limit is nonzero or a credit card balance exists. It shows the
// stored rate in a Percent control of at most 7 characters. Saving 0.0825 stores FromRaw(825), and
// saving an empty answer stores zero.
TEST_F(LaunchPages, RatePageFollowsTheLimitOrCreditBalances) {
    P().CreditLineRate = Currency::FromRaw(825);
    EXPECT_FALSE(LaunchPageApplies(21, S(), Currency()));
    P().CreditLineLimit = Currency::FromWhole(10000);
    EXPECT_TRUE(LaunchPageApplies(21, S(), Currency()));
    P().CreditLineLimit = Currency();
    SetAccount(S(), 8, "Credit Cards", AccountCreditCard, 400);
    const std::optional<LaunchPageView> view = ShowLaunchPage(21, S(), UsLaunch(), walk.session);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Control, LaunchControl::Percent);
    EXPECT_EQ(view->Number, Currency::FromRaw(825));
    EXPECT_EQ(view->MaxLength, 7);
    LaunchAnswer a;
    a.Percent = 0.0825;
    SaveLaunchPage(21, a, S(), walk.session);
    EXPECT_EQ(P().CreditLineRate, Currency::FromRaw(825));
    SaveLaunchPage(21, LaunchAnswer{}, S(), walk.session);
    EXPECT_EQ(P().CreditLineRate, Currency());
}

// Showing page 23 puts MinimumCash, 12500, into the session as the cash need and formats it with
// the context's symbol and separator. Page 24 shows the remaining 12500 - 10000 = 2500 with the
// additional-financing loan grid.
TEST_F(LaunchPages, CashNeedSetsTheAmountsOfPagesTwentyThreeAndFour) {
    P().MinimumCash = Currency::FromWhole(12500);
    P().CashInvestment = Currency::FromWhole(10000);
    std::optional<LaunchPageView> view = ShowLaunchPage(23, S(), UsLaunch(), walk.session);
    ASSERT_TRUE(view);
    EXPECT_EQ(walk.session.CashNeed, Currency::FromWhole(12500));
    EXPECT_EQ(view->AmountText, "$12,500");
    EXPECT_EQ(view->GuidanceFile, "LAUNCH23.WTF");
    EXPECT_EQ(view->Prompt, "Cash investment ($):");
    view = ShowLaunchPage(24, S(), UsLaunch(), walk.session);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->AmountText, "$2,500");
    EXPECT_EQ(view->AnswerGrid, LoanTblGrid);
    EXPECT_EQ(view->List, LaunchList::AdditionalFinancing);

    // An investment covering the need clears the additional loans and passes page 24 over.
    P().AdditionalFinancing[1].Description = "Top-up";
    P().AdditionalFinancing[1].Amount = Currency::FromWhole(2500);
    // Page 23 is shown again so the session holds the need when the 12500 investment is saved.
    // Covering the need blanks the additional loans, and page 24 is passed over.
    ShowLaunchPage(23, S(), UsLaunch(), walk.session);
    SaveLaunchPage(23, Amount(12500), S(), walk.session);
    EXPECT_TRUE(P().AdditionalFinancing[1].Description.IsBlank());
    EXPECT_FALSE(ShowLaunchPage(24, S(), UsLaunch(), walk.session));
}

// With no cash need, page 23 loads the offset-10 text LAUNCH33 and no amount. Saving 0 still
// clears the additional financing and passes page 24 over.
TEST_F(LaunchPages, NoCashNeedLoadsTextThirtyThree) {
    P().MinimumCash = Currency();
    P().AdditionalFinancing[1].Description = "Old";
    const std::optional<LaunchPageView> view =
        ShowLaunchPage(23, S(), LaunchContext{"UK", "\xC2\xA3", ","}, walk.session);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GuidanceFile, "LAUNCH33.WTF");
    EXPECT_TRUE(view->AmountText.empty());
    SaveLaunchPage(23, Amount(0), S(), walk.session);
    EXPECT_TRUE(P().AdditionalFinancing[1].Description.IsBlank());
    EXPECT_FALSE(ShowLaunchPage(24, S(), UsLaunch(), walk.session));
}

// No on page 12 blanks the purchased items and their vendor loans, but HasVendorFinancing stays 1,
// and pages 13 to 15 stop applying. No on pages 25 and 27 blanks their rows and resets each month
// to 1.
TEST_F(LaunchPages, AnsweringNoClearsTheListsBehindTheQuestion) {
    P().ItemsPurchased[1].Description = "Oven";
    P().VendorFinancing[1].Description = "Oven loan";
    P().HasVendorFinancing = 1;
    SaveLaunchPage(12, Yes(false), S(), walk.session);
    EXPECT_EQ(P().HasItemsPurchased, 0);
    EXPECT_TRUE(P().ItemsPurchased[1].Description.IsBlank());
    EXPECT_TRUE(P().VendorFinancing[1].Description.IsBlank());
    EXPECT_EQ(P().HasVendorFinancing, 1);
    for (const int page : {13, 14, 15}) EXPECT_FALSE(LaunchPageApplies(page, S(), Currency())) << page;

    P().HasPurchasesDuringOp = 1;
    P().ItemsPurchasedDuringOp[2].Description = "Van";
    P().ItemsPurchasedDuringOp[2].Month = 9;
    SaveLaunchPage(25, Yes(false), S(), walk.session);
    EXPECT_TRUE(P().ItemsPurchasedDuringOp[2].Description.IsBlank());
    EXPECT_EQ(P().ItemsPurchasedDuringOp[2].Month, 1);

    P().HasLoansDuringOp = 1;
    P().FinancingDuringOp[1].Rate = Currency::FromWhole(7);
    P().FinancingDuringOp[1].Month = 4;
    SaveLaunchPage(27, Yes(false), S(), walk.session);
    EXPECT_EQ(P().FinancingDuringOp[1].Rate, Currency());
    EXPECT_EQ(P().FinancingDuringOp[1].Month, 1);
}

// With both flags 0, Previous from 29 passes over 28 to reach 27, then passes over 26 to reach 25.
TEST_F(LaunchPages, PreviousPassesOverTheProjectionGridsAnsweredNo) {
    P().HasLoansDuringOp = 0;
    P().HasPurchasesDuringOp = 0;
    engine.Start(29);
    engine.Previous();
    EXPECT_EQ(engine.QuestionNumber(), 27);
    engine.Previous();
    EXPECT_EQ(engine.QuestionNumber(), 25);
}

// Only the four loan grid pages carry a loan list check; every other page gives an empty result.
TEST_F(LaunchPages, LoanChecksOfTheLoanPages) {
    EXPECT_EQ(LaunchLoanCheck(15), LoanListCode::VendorFinancing);
    EXPECT_EQ(LaunchLoanCheck(22), LoanListCode::LoansTransferredIn);
    EXPECT_EQ(LaunchLoanCheck(24), LoanListCode::AdditionalFinancing);
    EXPECT_EQ(LaunchLoanCheck(28), LoanListCode::FinancingDuringOp);
    for (const int page : {1, 13, 14, 16, 23, 26, 29}) EXPECT_FALSE(LaunchLoanCheck(page)) << page;
}

// Page 10 is shown only once an other-asset balance exists. The UK context gives the
// "amortisation" spelling and the .UKF text, while CA keeps "amortization".
TEST_F(LaunchPages, AmortizationPromptFollowsTheCountry) {
    SetAccount(S(), 6, "Other Assets", AccountOtherAsset, 2000);
    EXPECT_EQ(ShowLaunchPage(10, S(), LaunchContext{"UK", "\xC2\xA3", ","}, walk.session)->Prompt,
              "Estimated annual amortisation:");
    EXPECT_EQ(ShowLaunchPage(10, S(), LaunchContext{"CA", "$", ","}, walk.session)->Prompt,
              "Estimated annual amortization:");
    EXPECT_EQ(ShowLaunchPage(10, S(), LaunchContext{"UK", "\xC2\xA3", ","}, walk.session)->GuidanceFile,
              "LAUNCH10.UKF");
}

// Pages run in order on one plan, so each page sees the earlier saves. Passed-over pages are
// skipped, and saving a shown answer a second time must leave the record unchanged.
TEST_F(LaunchPages, StoringTheShownAnswersTwiceGivesTheSamePlan) {
    SetAccount(S(), 1, "Bank", AccountBank, 3000);
    SetAccount(S(), 7, "Accounts Payable", AccountPayable, 1000);
    SetAccount(S(), 11, "Long Term Liabilities", AccountLongTermLiability, 9000);
    P().MaintainInventory = 1;
    P().InventoryPayables = Currency::FromWhole(1000);
    for (int page = 1; page <= LaunchPageCount; ++page) {
        // Assigning walk.view directly lets AnswerShown read this page's values without the
        // engine.
        walk.view = ShowLaunchPage(page, S(), UsLaunch(), walk.session);
        if (!walk.view) continue;
        SaveLaunchPage(page, walk.AnswerShown(), S(), walk.session);
        const PlanRecord once = P();
        SaveLaunchPage(page, walk.AnswerShown(), S(), walk.session);
        EXPECT_TRUE(P() == once) << page;
    }
}

}  // namespace
}  // namespace cindral
