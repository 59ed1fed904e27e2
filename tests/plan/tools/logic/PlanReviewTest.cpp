/*
 * Tests the plan review, which BuildReview returns as formatted runs of text and ReviewText joins
 * into plain text. The inputs hold sections of outline nodes with tag strings, a callback telling
 * which topics hold text, and a pointer to the plan record whose loans are checked. The review
 * lists sections not spell checked, sections selected for printing that hold no text, and loans
 * with invalid values. When none of these apply it says that no errors were found.
 */
#include "plan/tools/logic/PlanReview.h"

#include <gtest/gtest.h>

#include <set>

namespace cindral::plan {
namespace {

OutlineNode Node(std::string key, std::string text, std::string tag) {
    // Every node gets the same third member, 3; only the key, the text and the tag vary.
    return {std::move(key), std::move(text), 3, std::move(tag)};
}

// Amounts and rates are whole currency units; the loan type defaults to 0.
LoanLine Loan(std::string_view description, long long amount, long long rate, int term, long long payment,
              int type = 0) {
    LoanLine loan;
    loan.Description = description;
    loan.Amount = Currency::FromWhole(amount);
    loan.Rate = Currency::FromWhole(rate);
    loan.Term = static_cast<Integer>(term);
    loan.Payment = Currency::FromWhole(payment);
    loan.LoanType = static_cast<Byte>(type);
    return loan;
}

constexpr const char* kSpelling = "A spell check has not been performed on the following sections.\n";
constexpr const char* kEmpty = "The following sections have been selected for printing but do not contain any text.\n";

class PlanReviewTest : public ::testing::Test {
protected:
    PlanReviewTest() {
        // The plan name keeps its trailing space, as ReviewPlanName returns it.
        inputs.PlanName = "Shop ";
        inputs.DateLine = "Saturday, December 12, 2026 - 8:40:00 PM";
        // A topic holds text only if its key is in withText, which each test fills.
        inputs.TopicHasText = [this](const std::string& key) { return withText.count(key) != 0; };
        // Points at the fixture's record, so loans assigned later in a test are seen by
        // BuildReview.
        inputs.Plan = &plan;
    }
    ReviewInputs inputs;
    PlanRecord plan;
    std::set<std::string> withText;
};

TEST_F(PlanReviewTest, ACleanPlanShowsNoErrors) {
    inputs.Sections = {{Node("R1", "Summary", "10000"), {Node("I2", "Introduction", "10000")}}};
    const auto runs = BuildReview(inputs);
    EXPECT_EQ(ReviewText(runs), "Review of Shop \nSaturday, December 12, 2026 - 8:40:00 PM\n\nNo errors were found.\n");
    // Four runs: title, date line, blank line and message.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0], (ReviewRun{"Review of Shop \n", true, true, 0, 120}));
    EXPECT_EQ(runs[1].FontSize, 9);
    EXPECT_FALSE(runs[1].Bold);
    EXPECT_EQ(runs[3].FontSize, 12);
}

TEST_F(PlanReviewTest, TheThreeListsOfAFixturePlan) {
    inputs.Sections = {
        {Node("R1", "Executive Summary", "10000"),
         {Node("I2", "Introduction", "00000"), Node("I3", "Objectives", "11000"), Node("I4", "Mission", "01000")}},
        {Node("R2", "Company", "00000"), {Node("I6", "Introduction", "11000"), Node("I7", "History", "11000")}},
        {Node("R3", "Market", "10000"), {Node("I8", "introduction", "10000"), Node("I9", "Customers", "11000")}},
    };
    withText = {"I3", "I4"};
    // Appears as "Bank loan,$25,000": the description is trimmed, and the amount gets the default
    // dollar sign and a thousands separator.
    plan.LoansTransferredIn[1] = Loan("  Bank loan  ", 25000, 8, 60, 100);
    plan.VendorFinancing[1] = Loan("Balloon", 9000, 8, 12, 1, 1);  // one-pay: never listed
    plan.AdditionalFinancing[1] = Loan("Line", 5000, 8, 12, 1);
    plan.AdditionalFinancing[2] = Loan("Good", 12000, 0, 12, 1000);  // agrees
    // The element type derives from LoanLine; the cast assigns only its LoanLine part.
    static_cast<LoanLine&>(plan.FinancingDuringOp[2]) = Loan("Van", 10000, 8, 48, 1);
    const std::string text = ReviewText(BuildReview(inputs));
    const std::string expected =
        std::string("Review of Shop \nSaturday, December 12, 2026 - 8:40:00 PM\n\n") + kSpelling +
        "\nExecutive Summary\nObjectives\nMarket\nCustomers\n\n\n" + kEmpty +
        "\nMarket\nintroduction\nCustomers\n\n\n"
        "The following loans contain invalid values. Please go to the Interview section and varify the values "
        "entered.  You can use the automatic loan calculator feature to adjust values. You can also use the "
        "automatic loan calculator to calculate unknown values. To do this, highlight the unknown value and press "
        "the Calculate button.\n\nBank loan,$25,000\nLine,$5,000\nVan,$10,000\n";
    EXPECT_EQ(text, expected);
}

TEST_F(PlanReviewTest, FormatsOfHeadingsSectionsAndTopics) {
    inputs.Sections = {{Node("R1", "Summary", "10000"), {Node("I2", "Goals", "11000")}}};
    withText = {"I2"};
    const auto runs = BuildReview(inputs);
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[3], (ReviewRun{kSpelling, false, false, 12, 120}));
    EXPECT_EQ(runs[4], (ReviewRun{"\n", false, false, 9, 120}));
    EXPECT_EQ(runs[5], (ReviewRun{"Summary\n", true, false, 9, 120}));
    // A topic run is not bold and has 240 as its last field, against the section run's 120.
    EXPECT_EQ(runs[6], (ReviewRun{"Goals\n", false, false, 9, 240}));
}

TEST_F(PlanReviewTest, OnlyLoansFollowTheDateLineDirectlyInTheLocalSign) {
    inputs.Sections = {{Node("R1", "Summary", "10000"), {Node("I2", "Introduction", "10000")}}};
    // This sign replaces the dollar in the loan amounts.
    inputs.CurrencySign = "\u00A3";
    plan.LoansTransferredIn[3] = Loan("Bank loan", 25000, 8, 60, 100);
    const std::string text = ReviewText(BuildReview(inputs));
    // rfind with position 0 tests a prefix: with no spelling or empty list, the loans heading
    // follows the date line directly.
    EXPECT_EQ(text.rfind("Review of Shop \nSaturday, December 12, 2026 - 8:40:00 PM\n\nThe following loans", 0), 0u);
    EXPECT_NE(text.find("\n\nBank loan,\u00A325,000\n"), std::string::npos);
}

TEST(ReviewPlanNameTest, FromTheMainWindowsCaption) {
    EXPECT_EQ(ReviewPlanName(false, "Cindral", "Cindral"), "unsaved plan");
    // A saved plan's name is the caption text before " - " and the application name, keeping its
    // trailing space.
    EXPECT_EQ(ReviewPlanName(true, "Shop - Cindral", "Cindral"), "Shop ");
    EXPECT_EQ(ReviewPlanName(true, "A-B - Cindral", "Cindral"), "A-B ");
    // A saved plan whose caption holds only the application name is still named "unsaved plan".
    EXPECT_EQ(ReviewPlanName(true, "Cindral", "Cindral"), "unsaved plan");
}

}  // namespace
}  // namespace cindral::plan
