#include "binder/logic/PlanSelection.h"

#include <gtest/gtest.h>

namespace cindral::binder {
namespace {

OutlineNode Node(const std::string& key, const std::string& text, bool printed) {
    return {key, text, 3, printed ? "10100" : "00100"};
}

// Two sections, "Company" with three topics and "Market" with one.
class PlanSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        outline_ = {
            {Node("R1", "Company", true),
             {Node("I1", "Intro", true), Node("I2", "Owners", true), Node("I3", "Site", false)}},
            {Node("R2", "Market", false), {Node("I4", "Intro", true)}},
        };
        selection_.LoadTable({true, false, true, true}, outline_);
    }
    std::vector<OutlineSection> outline_;
    PlanSelection selection_;
};

TEST_F(PlanSelectionTest, RowsFrontPagesSectionsTopicsAfterTheFirstAndTheAppendix) {
    ASSERT_EQ(selection_.RowCount(), 8);
    const std::vector<std::string> texts = {"Non-Disclosure Agreement",
                                            "Title Page",
                                            "Table of Contents",
                                            "Company",
                                            "    Owners",
                                            "    Site",
                                            "Market",
                                            "Appendix"};
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(selection_.Row(r).Text, texts[static_cast<std::size_t>(r - 1)]);
    EXPECT_FALSE(selection_.Row(5).Bold());
    EXPECT_TRUE(selection_.Row(7).Bold());
    // Grey lines: under the contents row, each section's last row (a one-topic section's own
    // row) and the Appendix.
    std::vector<int> grey;
    for (int r = 1; r <= 8; ++r) {
        if (selection_.Row(r).GreyLine) grey.push_back(r);
    }
    EXPECT_EQ(grey, (std::vector<int>{3, 6, 7, 8}));
    EXPECT_EQ(selection_.AppendixRow(), 8);
    EXPECT_TRUE(selection_.Row(1).Checked);
    EXPECT_FALSE(selection_.Row(2).Checked);
    EXPECT_FALSE(selection_.Row(6).Checked);
}

TEST_F(PlanSelectionTest, ASectionClickCarriesToItsTopics) {
    EXPECT_EQ(selection_.Click(4, false), (std::vector<int>{4, 5}));
    EXPECT_FALSE(selection_.Row(5).Checked);
    EXPECT_FALSE(selection_.Row(6).Checked);
    selection_.Click(4, true);
    EXPECT_TRUE(selection_.Row(5).Checked);
    EXPECT_TRUE(selection_.Row(6).Checked);
    EXPECT_FALSE(selection_.Row(7).Checked);  // the next section is left alone
}

TEST_F(PlanSelectionTest, ATopicClickChecksItsSectionEitherWay) {
    selection_.Click(4, false);
    EXPECT_EQ(selection_.Click(6, false), (std::vector<int>{6, 4}));
    EXPECT_TRUE(selection_.Row(4).Checked);
    EXPECT_FALSE(selection_.Row(5).Checked);
    selection_.Click(5, false);
    EXPECT_TRUE(selection_.Row(4).Checked);  // every topic off leaves the section on
}

TEST_F(PlanSelectionTest, FrontPageAndAppendixRowsStandAlone) {
    for (const int row : {1, 2, 3, 8}) {
        const bool before = selection_.Row(row).Checked;
        EXPECT_EQ(selection_.Click(row, !before), std::vector<int>{row});
    }
    EXPECT_FALSE(selection_.AppendixChecked());
    EXPECT_TRUE(selection_.Row(4).Checked);
    EXPECT_TRUE(selection_.Click(0, true).empty());
    EXPECT_TRUE(selection_.Click(9, true).empty());
}

TEST_F(PlanSelectionTest, SaveTableGivesThePartsAndTheFlagsByKey) {
    selection_.Click(2, true);
    selection_.Click(7, true);
    selection_.Click(5, false);
    EXPECT_EQ(selection_.SavedParts(), (DocumentParts{true, true, true, true}));
    const std::vector<std::pair<std::string, bool>> flags = {{"R1", true}, {"I2", false}, {"I3", false}, {"R2", true}};
    EXPECT_EQ(selection_.SavedPrintFlags(), flags);
    EXPECT_EQ(WithPrintFlag("01101", true), "11101");
    EXPECT_EQ(WithPrintFlag("11111", false), "01111");
    EXPECT_EQ(WithPrintFlag("1", false), "00000");
}

TEST(PlanSelectionTextTest, AnUnchangedBoxLeavesTheTextAloneATrailingSpaceChangesIt) {
    std::string stored = "Resumes\r\nLeases";
    EXPECT_FALSE(StoreAppendixText("Resumes\nLeases", stored));
    EXPECT_EQ(stored, "Resumes\r\nLeases");
    EXPECT_TRUE(StoreAppendixText("Resumes\nLeases ", stored));
    EXPECT_EQ(stored, "Resumes\r\nLeases");
    std::string empty;
    EXPECT_FALSE(StoreAppendixText("", empty));
}

TEST(PlanSelectionTextTest, SizeStepsCaptionsAndFonts) {
    EXPECT_EQ(FontSizingStep(4), 4);
    EXPECT_FALSE(FontSizingStep(3).has_value());
    EXPECT_EQ(AppendixReportCaption(1), "Income Projection - Year 1");
    EXPECT_EQ(AppendixReportCaption(9), "Profit & Loss - Year 3");
    EXPECT_EQ(AppendixReportCaption(18), "Ratio Analysis - Year 3");
    EXPECT_EQ(AppendixReportCaption(19), "");
    EXPECT_EQ(AllowedPlanFonts().size(), 28u);
    EXPECT_TRUE(IsAllowedPlanFontName("Times New Roman"));
    EXPECT_FALSE(IsAllowedPlanFontName("times new roman"));
}

}  // namespace
}  // namespace cindral::binder
