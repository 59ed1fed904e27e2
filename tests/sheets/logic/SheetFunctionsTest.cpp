#include "sheets/logic/SheetFunctions.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(SheetFunctions, GrowthNeedsASavedBlockOfTwoColumns) {
    EXPECT_TRUE(GrowthDisabledFor(SavedBlock{}));
    EXPECT_TRUE(GrowthDisabledFor(SavedBlock{1, 3, 5, 9, false}));  // cleared: bounds kept, not used
    EXPECT_TRUE(GrowthDisabledFor(SavedBlock{1, 3, 5, 5, true}));   // one column
    EXPECT_TRUE(GrowthDisabledFor(SavedBlock{1, 3, 6, 5, true}));
    EXPECT_FALSE(GrowthDisabledFor(SavedBlock{1, 3, 5, 6, true}));
}

TEST(SheetFunctions, InitialOptionMovesToRaiseWhenGrowthIsDisabled) {
    struct Case {
        int choice;
        bool disabled;
        int option;
    };
    const Case cases[] = {{0, false, 0}, {1, false, 1}, {2, false, 2}, {3, false, 3},  {0, true, 1},
                          {1, true, 1},  {2, true, 2},  {3, true, 1},  {7, false, -1}, {-1, true, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(InitialFunctionOption(c.choice, c.disabled), c.option) << c.choice << " " << c.disabled;
    }
    EXPECT_FALSE(PercentageEnabledFor(3));
    EXPECT_TRUE(PercentageEnabledFor(0));
}

TEST(SheetFunctions, PercentBoxTyping) {
    struct Case {
        const char* text;
        bool selected;
        char typed;
        const char* result;
        bool beep;
    };
    const Case cases[] = {
        {"12", false, '0', "120", false},   {"120", false, '5', "120", true},  // a fourth digit is refused
        {"-12", false, '0', "-120", false},                                    // four with a leading minus
        {"-120", false, '5', "-120", true}, {"", false, '-', "-", false},
        {"12", false, '-', "12-", false},  // a minus after digits is appended all the same
        {"-1", false, '-', "-1", true},    // one minus only
        {"10", true, '7', "7", false},     // typing into a selection replaces it
        {"10", true, 'x', "", true},       // a refused key on a selection leaves the box empty
        {"10", false, 'x', "10", true},     {"10", false, '.', "10", true},
    };
    for (const Case& c : cases) {
        const PercentBoxEdit e = PercentBoxKey(c.text, c.selected, c.typed);
        EXPECT_EQ(e.Text, c.result) << c.text << " + " << c.typed;
        EXPECT_EQ(e.Beep, c.beep) << c.text << " + " << c.typed;
    }
}

TEST(SheetFunctions, PercentBoxReading) {
    struct Case {
        const char* text;
        std::optional<int> percent;
    };
    const Case cases[] = {
        {"10", 10},
        {"-5", -5},
        {"", 0},
        {"-", 0},
        {"12-", 12},
        {" 1 5", 15},
        {"2.5", 2},
        {"3.5", 4},
        {"12.5", 12},
        {"abc", 0},
        {"7abc", 7},
        {"999", 999},
        {"-999", -999},
        {"1000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1e2", 100},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadPercentBox(c.text), c.percent) << c.text;
    EXPECT_EQ(FormatPercentBoxText(10), "10");
    EXPECT_EQ(FormatPercentBoxText(-5), "-5");
    EXPECT_EQ(FormatPercentBoxText(0), "0");
}

TEST(SheetFunctions, ApplyFunctionChoosesTheBlockOrTheCurrentCell) {
    const auto fresh = [] {
        SheetValues v;
        for (int m = 1; m <= 4; ++m) v.At(2, m) = 100;
        return v;
    };
    const SavedBlock block{2, 2, 1, 3, true};
    const SavedBlock cleared{2, 2, 1, 3, false};

    SheetValues v = fresh();
    ApplyFunction(v, 1, 10, cleared, 2, 4);  // Raise without a block: the current cell alone
    EXPECT_EQ(v.At(2, 1), 100);
    EXPECT_EQ(v.At(2, 4), 110);

    v = fresh();
    ApplyFunction(v, 2, 10, block, 2, 4);  // Lower over the block
    EXPECT_EQ(v.At(2, 1), 90);
    EXPECT_EQ(v.At(2, 3), 90);
    EXPECT_EQ(v.At(2, 4), 100);

    v = fresh();
    ApplyFunction(v, 2, -10, block, 2, 4);  // Lower by a negative percentage raises
    EXPECT_EQ(v.At(2, 2), 110);

    v = fresh();
    ApplyFunction(v, 1, -10, block, 2, 4);  // Raise by a negative percentage lowers
    EXPECT_EQ(v.At(2, 2), 90);

    v = fresh();
    v.At(2, 1) = 40;
    ApplyFunction(v, 3, 25, block, 2, 4);  // Repeat ignores the percentage
    EXPECT_EQ(v.At(2, 3), 40);
    EXPECT_EQ(v.At(2, 4), 100);

    v = fresh();
    ApplyFunction(v, 0, 12, block, 2, 4);  // Annual Growth over the block
    EXPECT_EQ(v.At(2, 2), 101);
    EXPECT_EQ(v.At(2, 3), 102);
    EXPECT_EQ(v.At(2, 4), 100);

    v = fresh();
    EXPECT_FALSE(ApplyFunction(v, 9, 12, block, 2, 4).Refused);
    EXPECT_EQ(v, fresh());
}

}  // namespace
}  // namespace cindral
