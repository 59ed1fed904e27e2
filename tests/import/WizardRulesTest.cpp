/*
 * Checks the import wizard's pure rules against tables of inputs and expected results, with no
 * window involved: how the year and growth boxes read and filter text, how captions and the
 * material cost message are worded, and which step and buttons show.
 */
#include "import/WizardRules.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(WizardRules, TheYearBoxGivesAYearFrom1900To2100) {
    // With 2026 passed as the current year, one or two digits from 0 to 79 fall in the 2000s and
    // 80 to 99 in the 1900s. Empty text, non-digits, an overflowing number or any year outside
    // 1900 to 2100 gives 2027, the year after the one passed. Surrounding spaces are ignored.
    const std::pair<const char*, int> cases[] = {
        {"5", 2005},    {"79", 2079},
        {"80", 1980},   {"99", 1999},
        {"0", 2000},    {"100", 2027},
        {"1899", 2027}, {"1900", 1900},
        {"2100", 2100}, {"2101", 2027},
        {"", 2027},     {"  2030 ", 2030},
        {"20x0", 2027}, {"99999999999999999999", 2027},
    };
    for (const auto& [text, year] : cases) EXPECT_EQ(WizardStartYear(text, 2026), year) << '"' << text << '"';
}

TEST(WizardRules, TheGrowthBoxTakesThreeDigitsAndOneMinus) {
    struct Case {
        const char* before;
        bool selected;
        const char* pasted;
        const char* after;
        bool beep;
    };
    // The box keeps one leading minus and at most three digits. Extra digits are cut off with a
    // beep. A second minus or a letter is refused with a beep, and a newline is dropped silently.
    // When the text is selected, the paste replaces it, so a refused paste leaves the box empty.
    const Case cases[] = {
        {"", false, "15", "15", false},      {"1", false, "234", "123", true},  {"-", false, "123", "-123", false},
        {"12", false, "-", "12-", false},    {"-1", false, "-", "-1", true},    {"5", false, "x", "5", true},
        {"50", true, "7", "7", false},       {"50", true, "x", "", true},       {"", false, "1\n2", "12", false},
        {"", false, "-12345", "-123", true}, {"", false, "\xc3\xa9", "", true},
    };
    for (const Case& c : cases) {
        const PercentBoxEdit edit = GrowthBoxPaste(c.before, c.selected, c.pasted);
        EXPECT_EQ(edit.Text, c.after) << c.before << " + " << c.pasted;
        EXPECT_EQ(edit.Beep, c.beep) << c.before << " + " << c.pasted;
    }
}

TEST(WizardRules, FinishReadsTheNumberTheGrowthBoxBeginsWith) {
    // Only the number the text begins with counts: "25-" gives 25, and a lone minus or empty text
    // gives 0.
    const std::pair<const char*, int> cases[] = {{"10", 10}, {"25-", 25},  {"-5", -5},    {"-", 0},
                                                 {"", 0},    {"999", 999}, {"-999", -999}};
    for (const auto& [text, percent] : cases) EXPECT_EQ(ReadGrowthPercent(text), percent) << text;
}

TEST(WizardRules, CaptionsNameTheImportWizard) {
    // Only the first "Projection Wizard" is renamed, matched in any case, and the caption is
    // trimmed.
    EXPECT_EQ(RenameWizardCaption("Projection Wizard could not retrieve any historical information."),
              "Import Wizard could not retrieve any historical information.");
    EXPECT_EQ(RenameWizardCaption("  Press Finish to complete the PROJECTION wizard.  "),
              "Press Finish to complete the Import Wizard.");
    EXPECT_EQ(RenameWizardCaption("Projection Wizard, Projection Wizard"), "Import Wizard, Projection Wizard");
}

TEST(WizardRules, TheMaterialCostShowsWithoutSuperfluousZeros) {
    // The share is shown times 100 with trailing zeros dropped but the point kept, and with no
    // leading zero: 0.35 gives "35.%" and 0.005 gives ".5%".
    const std::pair<const char*, const char*> cases[] = {
        {"0.35", "35.%"}, {"0.3567", "35.67%"}, {"0.356", "35.6%"}, {"0.005", ".5%"}, {"1.25", "125.%"}};
    for (const auto& [share, shown] : cases) {
        const std::string text = MaterialCostMessage(Currency::Parse(share));
        EXPECT_NE(text.find(std::string("calculated at ") + shown + " of sales.\nDouble-click"), std::string::npos)
            << text;
    }
}

TEST(WizardRules, TheManualBasisPassesOverGrowthAndHistorySteps) {
    // With the manual basis, step 4 jumps forward to 6 and step 5 back to 3. Steps outside 1 to 6
    // are brought into that range.
    EXPECT_EQ(WizardStepShown(4, true), 6);
    EXPECT_EQ(WizardStepShown(5, true), 3);
    EXPECT_EQ(WizardStepShown(4, false), 4);
    EXPECT_EQ(WizardStepShown(5, false), 5);
    EXPECT_EQ(WizardStepShown(3, true), 3);
    EXPECT_EQ(WizardStepShown(0, false), 1);
    EXPECT_EQ(WizardStepShown(7, false), 6);
    const WizardButtons first = WizardButtonsFor(1);
    EXPECT_FALSE(first.Previous);
    EXPECT_TRUE(first.Next);
    EXPECT_FALSE(first.Finish);
    const WizardButtons last = WizardButtonsFor(6);
    EXPECT_TRUE(last.Previous);
    EXPECT_FALSE(last.Next);
    EXPECT_TRUE(last.Finish);
}

}  // namespace
}  // namespace cindral
