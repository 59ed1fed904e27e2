/*
 * Tests the functions that build a section's index from a plan: the captions, question numbers and
 * indent levels of the entries, which entries appear for which answers and balances, the row
 * selected on opening, the question a pick leads to, the resume point and the section and caption
 * chosen for a window name. No windows are involved; each test builds a plan with the fixture
 * helpers and compares the flattened index. Captions, Numbers and Lists reduce an index to plain
 * values for those comparisons.
 */
#include "interview/index/SectionIndex.h"

#include "LaunchFixtures.h"
#include "interview/launch/LaunchPages.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace cindral {
namespace {

using testing::ClearAccounts;
using testing::SetAccount;

std::vector<std::string> Captions(const SectionIndex& index) {
    std::vector<std::string> captions;
    for (const SectionIndexEntry& entry : index) captions.push_back(entry.Caption);
    return captions;
}

std::vector<int> Numbers(const SectionIndex& index) {
    std::vector<int> numbers;
    for (const SectionIndexEntry& entry : index) numbers.push_back(entry.QuestionNumber);
    return numbers;
}

// True when any entry carries the question number, wherever it sits in the index.
bool Lists(const SectionIndex& index, int question) {
    for (const SectionIndexEntry& entry : index) {
        if (entry.QuestionNumber == question) return true;
    }
    return false;
}

struct CompanyCase {
    std::string Country;
    int BusinessType;
    bool CreditSales;
    std::vector<std::string> Expected;
};

// The head differs by country (an income tax form entry for the default and CA plans, a company
// type entry for UK). The tax rate entry appears for type 0, and in a UK plan for types 0 to 2.
// The owner distribution entry appears for types 1, 2 and 6, but in a UK plan only for types 1 and
// 2. The two credit sub-entries need a nonzero credit sales share. For example, UK type 1 with
// credit sales gives the UK head, the UK rate, the owner entry, the three credit entries and the
// tail.
TEST(SectionIndex, CompanyEntriesFollowTheCountryTheCompanyTypeAndCreditSales) {
    const std::vector<std::string> usHead{"Welcome", "Company name", "Contact information", "Income tax form"};
    const std::vector<std::string> ukHead{"Welcome", "Company name", "Contact information", "Company Type"};
    const std::vector<std::string> credit{"Sales on credit", "   Credit terms", "   Credit sales uncollectible"};
    const std::vector<std::string> tail{"Business plan start date", "Company section complete"};
    // Concatenates the caption groups in the order given.
    const auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const std::vector<std::string> rate{"   Estimated corporate tax rate"};
    const std::vector<std::string> ukRate{"   Estimated tax rate"};
    const std::vector<std::string> owner{"   Monthly owner distribution"};
    const std::vector<CompanyCase> cases{
        {"", 0, true, join({usHead, rate, credit, tail})},
        {"", 1, true, join({usHead, owner, credit, tail})},
        {"", 2, true, join({usHead, owner, credit, tail})},
        {"", 3, true, join({usHead, credit, tail})},
        {"", 6, true, join({usHead, owner, credit, tail})},
        {"CA", 0, true, join({usHead, rate, credit, tail})},
        {"", 0, false, join({usHead, rate, {"Sales on credit"}, tail})},
        {"UK", 0, true, join({ukHead, ukRate, credit, tail})},
        {"UK", 1, true, join({ukHead, ukRate, owner, credit, tail})},
        {"UK", 2, false, join({ukHead, ukRate, owner, {"Sales on credit"}, tail})},
        {"UK", 3, true, join({ukHead, credit, tail})},
        {"UK", 6, true, join({ukHead, credit, tail})},
    };
    for (const CompanyCase& c : cases) {
        auto state = testing::MakeDefaultPlan(c.Country);
        state->Plan.BusinessType = static_cast<Byte>(c.BusinessType);
        // FromRaw(5000) is a nonzero share; a default Currency is zero and leaves out the credit
        // sub-entries.
        state->Plan.CreditSalesShare = c.CreditSales ? Currency::FromRaw(5000) : Currency();
        const SectionIndex index = BuildSectionIndex(IndexSection::Company, *state, c.Country);
        EXPECT_EQ(Captions(index), c.Expected) << "country '" << c.Country << "' type " << c.BusinessType;
    }
}

TEST(SectionIndex, CompanyEntriesWithoutCreditSalesAreOneToSevenTenAndEleven) {
    auto state = testing::MakeDefaultPlan();
    state->Plan.BusinessType = 3;
    state->Plan.CreditSalesShare = Currency();
    // Type 3 has neither the rate nor the owner entry, and no credit sales removes the credit
    // sub-entries, so questions 5, 6, 8 and 9 are skipped.
    EXPECT_EQ(Numbers(BuildCompanyIndex(state->Plan, "")), (std::vector<int>{1, 2, 3, 4, 7, 10, 11}));
}

// A plan on which every interview page applies that can: inventory kept at a fixed level with
// an identified inventory account, every balance type, every list answered "Yes", and less
// cash put in than needed.
std::unique_ptr<PlanState> BusyInterviewPlan(const std::string& country) {
    auto state = testing::MakeDefaultPlan(country);
    ClearAccounts(*state);
    SetAccount(*state, 1, "Bank", AccountBank, 5000);
    SetAccount(*state, 3, "Inventory Asset", AccountOtherCurrentAsset, 4000, true);
    SetAccount(*state, 5, "Fixed Assets", AccountFixedAsset, 20000);
    SetAccount(*state, 6, "Other Assets", AccountOtherAsset, 3000);
    SetAccount(*state, 7, "Accounts Payable", AccountPayable, 2000);
    SetAccount(*state, 8, "Credit Cards", AccountCreditCard, 700);
    SetAccount(*state, 9, "Accrued Taxes", AccountOtherCurrentLiability, 1500);
    SetAccount(*state, 11, "Bank Loan", AccountLongTermLiability, 15000);
    PlanRecord& p = state->Plan;
    p.MaintainInventory = 1;
    p.InventoryInDays = 0;
    p.HasItemsPurchased = 1;
    p.HasVendorFinancing = 1;
    p.HasPurchasesDuringOp = 1;
    p.HasLoansDuringOp = 1;
    p.CreditLineLimit = Currency();
    p.MinimumCash = Currency::FromWhole(10000);
    // One raw unit below the cash need leaves the plan short of cash, which is what makes the
    // additional loans page (24) applicable; the case where the investment equals the need removes
    // it.
    p.CashInvestment = ComputeCashNeed(*state, country) - Currency::FromRaw(1);
    return state;
}

TEST(SectionIndex, InterviewEntriesOfAUsPlanCarryTheirLevelsAndWording) {
    const auto state = BusyInterviewPlan("");
    const SectionIndex index = BuildInterviewIndex(*state, "");
    const std::vector<std::string> expected{
        "Welcome",
        "Beginning asset balances",
        "Minimum bank balance",
        "Maintain inventory?",
        "   Inventory account identification",
        "   Inventory supplier terms",
        "   Fixed inventory level?",
        "      Inventory in dollars",
        "Annual amortization estimate",
        "Annual depreciation estimate",
        "Purchase beginning assets?",
        "   Assets purchased at start",
        "Vendor financing?",
        "   Vendor financing loans",
        "Beginning liability balances",
        "Accounts payable for Inventory",
        "Line of credit account identification",
        "Line of credit limit",
        "Line of credit interest rate",
        "Long term loans",
        "Cash investment",
        "   Additional loans",
        "Purchase assets during projection?",
        "   Assets purchased during projection",
        "Loans during projection",
        "   Loans secured during projection",
        "Interview section complete",
    };
    EXPECT_EQ(Captions(index), expected);
    // Pages 8 and 18 are absent because each is the alternative of the page after it: inventory at
    // a fixed level lists 9 instead of 8, and a credit card balance lists 19 instead of 18.
    EXPECT_EQ(Numbers(index), (std::vector<int>{1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 15,
                                                16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    // Each level matches the caption's indent of three spaces per level, so six spaces give level
    // 2.
    const std::vector<int> levels{0, 0, 0, 0, 1, 1, 1, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0};
    for (std::size_t i = 0; i < index.size(); ++i) EXPECT_EQ(index[i].Level, levels[i]) << index[i].Caption;
}

TEST(SectionIndex, InterviewEntriesOfAUkPlanUseTheUkWording) {
    const auto state = BusyInterviewPlan("UK");
    const std::vector<std::string> captions = Captions(BuildInterviewIndex(*state, "UK"));
    ASSERT_EQ(captions.size(), 27U);
    // In a UK plan only the inventory amount and amortization captions change, at positions 7 and
    // 8.
    EXPECT_EQ(captions[7], "      Inventory value");
    EXPECT_EQ(captions[8], "Annual amortisation estimate");
    // A CA plan keeps the default wording. Pages outside 1 to 29 have an empty caption.
    EXPECT_EQ(InterviewIndexCaption(10, "CA"), "Annual amortization estimate");
    EXPECT_EQ(InterviewIndexCaption(9, "CA"), "      Inventory in dollars");
    EXPECT_EQ(InterviewIndexCaption(0, ""), "");
    EXPECT_EQ(InterviewIndexCaption(30, ""), "");
}

struct InterviewCase {
    const char* Name;
    std::function<void(PlanState&)> Change;
    std::vector<int> Listed;
    std::vector<int> Absent;
};

TEST(SectionIndex, InterviewEntriesAppearExactlyWhenTheirPagesApply) {
    // Clears the account type of rows 8, 9 and 11, removing every liability balance the busy plan
    // sets apart from accounts payable.
    const auto noLiabilityBalances = [](PlanState& s) {
        for (int row : {8, 9, 11}) s.Accounts.Rows[row].AccountType = 0;
    };
    // Each case changes one thing in the busy plan and names pages that must then appear and pages
    // that must not. For example, zeroing the other current asset (row 3) drops the account
    // identification page 5 and the inventory-in-days page 8, but keeps 6, 7 and 9. An
    // InventoryInDays value of 2 is treated like 1.
    const std::vector<InterviewCase> cases{
        {"inventory not kept", [](PlanState& s) { s.Plan.MaintainInventory = 0; }, {4, 16}, {5, 6, 7, 8, 9, 17}},
        {"no other current asset", [](PlanState& s) { s.Accounts.Rows[3].Amount[1] = 0; }, {6, 7, 9}, {5, 8}},
        {"inventory in days", [](PlanState& s) { s.Plan.InventoryInDays = 1; }, {8}, {9}},
        {"inventory flag out of its range", [](PlanState& s) { s.Plan.InventoryInDays = 2; }, {8}, {9}},
        {"no credit card", [](PlanState& s) { s.Accounts.Rows[8].Amount[1] = 0; }, {18}, {19}},
        {"only a long-term credit line",
         [&](PlanState& s) {
             noLiabilityBalances(s);
             SetAccount(s, 11, "Credit Line", AccountLongTermLiability, 1500, false, true);
         },
         {21},
         {18, 19, 22}},
        {"no limit and no credit balances",
         [&](PlanState& s) {
             noLiabilityBalances(s);
             s.Plan.CreditLineLimit = Currency();
         },
         {20},
         {21}},
        {"a limit without credit balances",
         [&](PlanState& s) {
             noLiabilityBalances(s);
             s.Plan.CreditLineLimit = Currency::FromWhole(1000);
         },
         {21},
         {}},
        {"cash put in equals the need",
         [](PlanState& s) { s.Plan.CashInvestment = ComputeCashNeed(s, ""); },
         {23},
         {24}},
        {"no lists answered",
         [](PlanState& s) {
             s.Plan.HasItemsPurchased = 0;
             s.Plan.HasPurchasesDuringOp = 0;
             s.Plan.HasLoansDuringOp = 0;
         },
         {12, 25, 27},
         {13, 14, 15, 26, 28}},
        {"no vendor financing", [](PlanState& s) { s.Plan.HasVendorFinancing = 0; }, {13, 14}, {15}},
        {"no asset balances",
         [](PlanState& s) {
             s.Accounts.Rows[5].Amount[1] = 0;
             s.Accounts.Rows[6].Amount[1] = 0;
         },
         {12},
         {10, 11}},
    };
    for (const InterviewCase& c : cases) {
        auto state = BusyInterviewPlan("");
        c.Change(*state);
        const SectionIndex index = BuildInterviewIndex(*state, "");
        for (int page : c.Listed) EXPECT_TRUE(Lists(index, page)) << c.Name << ": page " << page;
        for (int page : c.Absent) EXPECT_FALSE(Lists(index, page)) << c.Name << ": page " << page;
        // Whatever the case, pages 8 and 9 never appear together, and neither do pages 18 and 19.
        EXPECT_FALSE(Lists(index, 8) && Lists(index, 9)) << c.Name;
        EXPECT_FALSE(Lists(index, 18) && Lists(index, 19)) << c.Name;
    }
}

TEST(SectionIndex, TheShownQuestionIsSelectedAndAPickLeadsToItsQuestion) {
    // A hand-built index of three entries, so rows and questions can be checked without a plan:
    // row 1 is question 23 and row 2 is question 24.
    const SectionIndex index{{"Welcome", 1, 0}, {"Cash investment", 23, 0}, {"   Additional loans", 24, 1}};
    EXPECT_EQ(InitialIndexRow(index, 23), 1);
    // A question with no entry, or an empty index, gives no row to select. A row outside the
    // index, including -1, gives no jump target.
    EXPECT_EQ(InitialIndexRow(index, 22), std::nullopt) << "a question not listed selects nothing";
    EXPECT_EQ(InitialIndexRow({}, 1), std::nullopt);
    EXPECT_EQ(IndexJumpTarget(index, 2), 24);
    EXPECT_EQ(IndexJumpTarget(index, 3), std::nullopt);
    EXPECT_EQ(IndexJumpTarget(index, -1), std::nullopt);

    PlanRecord plan;
    plan.LastCompanyQuestion = 5;
    plan.LastInterviewPage = 17;
    // The resume point is LastCompanyQuestion for the company section and LastInterviewPage for
    // the interview section.
    EXPECT_EQ(IndexResumePoint(IndexSection::Company, plan), 5);
    EXPECT_EQ(IndexResumePoint(IndexSection::Interview, plan), 17);
}

TEST(SectionIndex, TheActiveWindowChoosesTheSectionAndTheCaption) {
    // Only "Launch" maps to the interview section; any other name, even an empty one, maps to the
    // company section.
    EXPECT_EQ(IndexSectionOf("Launch"), IndexSection::Interview);
    EXPECT_EQ(IndexSectionOf("General"), IndexSection::Company);
    EXPECT_EQ(IndexSectionOf(""), IndexSection::Company);
    EXPECT_EQ(IndexWindowCaption(IndexSection::Interview), "Interview Section Index");
    EXPECT_EQ(IndexWindowCaption(IndexSection::Company), "Company Section Index");
    EXPECT_EQ(IndexCaptionLevel("      Inventory in days"), 2);
    EXPECT_EQ(IndexCaptionLevel("Welcome"), 0);
}

}  // namespace
}  // namespace cindral
