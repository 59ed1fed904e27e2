/*
 * Tests the block operations on a SheetValues grid. Bounds are given as first row, last row, first
 * column, last column, and columns are months. SheetGrowthFill takes each row's first value inside
 * the block and fills every later cell from it at a yearly rate. SheetPercentChange raises or
 * lowers each filled cell. Both are all-or-nothing: a result outside the cell range refuses the
 * whole block and leaves the grid as it was.
 */
#include "sheets/logic/BlockOperations.h"

#include <gtest/gtest.h>

#include <vector>

namespace cindral {
namespace {

// Puts values into a row from a column on; nullopt leaves a cell empty.
void PutRow(SheetValues& v, int row, int firstCol, const std::vector<SheetCell>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) v.At(row, firstCol + static_cast<int>(i)) = cells[i];
}

TEST(SheetGrowthFill, TwelvePercentFromOneThousandAsTheWorkedExample) {
    SheetValues v;
    v.At(1, 1) = 1000;
    // Bounds are row 1 only, months 1 to 36, at 12 % a year.
    EXPECT_FALSE(SheetGrowthFill(v, {1, 1, 1, 36}, 12).Refused);
    struct Case {
        int month;
        std::int64_t value;
    };
    // Each month adds a twelfth of the rate to a base that compounds every twelve cells: month 14
    // is 1120 × 1.01 = 1131.2, kept as 1131; month 36 is 1254.4 × 1.11 = 1392.38, kept as 1392.
    const Case cases[] = {{1, 1000},  {2, 1010},  {3, 1020},  {12, 1110}, {13, 1120},
                          {14, 1131}, {25, 1254}, {26, 1267}, {36, 1392}};
    for (const Case& c : cases) EXPECT_EQ(v.At(1, c.month), c.value) << "month " << c.month;
}

TEST(SheetGrowthFill, CompoundsTwelveCellsAfterTheFirstValueNotAtTheCalendarYear) {
    SheetValues grown;
    grown.At(2, 7) = 1000;
    // The block starts at month 1 but the first value sits in month 7, so the growth counts from
    // month 7.
    SheetGrowthFill(grown, {2, 2, 1, 36}, 12);
    // Months 1 to 6 stay empty; month 19 is the first compounding point (1120), month 20 grows
    // from it, month 31 compounds again (1254.4) and month 32 grows from that.
    for (int m = 1; m <= 6; ++m) EXPECT_FALSE(grown.At(2, m).has_value()) << m;
    EXPECT_EQ(grown.At(2, 18), 1110);
    EXPECT_EQ(grown.At(2, 19), 1120);
    EXPECT_EQ(grown.At(2, 20), 1131);
    EXPECT_EQ(grown.At(2, 31), 1254);
    EXPECT_EQ(grown.At(2, 32), 1267);
}

TEST(SheetGrowthFill, RowsAndBlocksLeftAlone) {
    struct Case {
        const char* name;
        std::vector<SheetCell> row;  // months 1..n
        BlockBounds block;
        std::vector<SheetCell> expected;
    };
    const std::vector<Case> cases = {
        {"all empty",
         {std::nullopt, std::nullopt, std::nullopt},
         {1, 1, 1, 3},
         {std::nullopt, std::nullopt, std::nullopt}},
        {"only value in last column", {std::nullopt, std::nullopt, 50}, {1, 1, 1, 3}, {std::nullopt, std::nullopt, 50}},
        {"one column needs two", {5, 7, 9}, {1, 1, 2, 2}, {5, 7, 9}},
        {"reversed block", {5, 7, 9}, {1, 1, 3, 1}, {5, 7, 9}},
        {"cells before the block keep their values", {5, 7, 9, 11}, {1, 1, 2, 4}, {5, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        SheetValues v;
        PutRow(v, 1, 1, c.row);
        const BlockOpResult r = SheetGrowthFill(v, c.block, 0);
        EXPECT_FALSE(r.Refused) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(v.At(1, static_cast<int>(i) + 1), c.expected[i]) << c.name << " month " << i + 1;
        }
    }
}

TEST(SheetGrowthFill, RepeatOverwritesEveryLaterCellEmptyOrNotAndRepeatsZero) {
    SheetValues v;
    // Row 1's leading empty cell stays empty; its first value is zero, and that zero still counts
    // as a value and overwrites the 9 and the 4.
    PutRow(v, 1, 1, {std::nullopt, 0, 9, std::nullopt, 4});
    PutRow(v, 2, 1, {-250, std::nullopt, 3, std::nullopt, std::nullopt});
    SheetGrowthFill(v, {1, 2, 1, 5}, 0);
    const std::vector<SheetCell> row1 = {std::nullopt, 0, 0, 0, 0};
    const std::vector<SheetCell> row2 = {-250, -250, -250, -250, -250};
    for (int m = 1; m <= 5; ++m) {
        EXPECT_EQ(v.At(1, m), row1[static_cast<std::size_t>(m - 1)]) << m;
        EXPECT_EQ(v.At(2, m), row2[static_cast<std::size_t>(m - 1)]) << m;
    }
}

TEST(SheetGrowthFill, RoundsHalvesAwayFromZero) {
    SheetValues v;
    v.At(1, 1) = 50;
    v.At(2, 1) = -50;
    // 50.5 rounds to 51 and −50.5 to −51, away from zero on both sides.
    SheetGrowthFill(v, {1, 2, 1, 2}, 12);  // 50 x 1.01 = 50.5
    EXPECT_EQ(v.At(1, 2), 51);
    EXPECT_EQ(v.At(2, 2), -51);
}

TEST(SheetGrowthFill, ResultOutsideTheCellRangeChangesNothingAnywhere) {
    SheetValues v;
    v.At(1, 1) = 1000;
    v.At(2, 1) = 99'000'000;
    v.At(2, 2) = 1;
    const SheetValues before = v;
    const BlockOpResult r = SheetGrowthFill(v, {1, 2, 1, 36}, 12);
    EXPECT_TRUE(r.Refused);
    EXPECT_EQ(r.Row, 2);
    // Month 2 is 99,990,000, still in range; month 3 reaches 100,980,000 and is the first cell
    // past the limit.
    EXPECT_EQ(r.Col, 3);  // 99,000,000 x 1.02 passes 99,999,999

    EXPECT_EQ(v, before);  // row 1 was fine, but it is not changed either
    EXPECT_NE(r.Message().find("row 2, month 3"), std::string::npos);
    EXPECT_NE(r.Message().find("Nothing was changed"), std::string::npos);
}

TEST(SheetPercentChange, RaiseAndLowerByTheWorkedExamples) {
    struct Case {
        std::int64_t value;
        int percent;
        std::int64_t expected;
    };
    const Case cases[] = {
        {999, 10, 1098},               // 1098.9 is cut, not rounded
        {999, -10, 900},               // lower: 999 - 99
        {-999, 10, -1098},             //
        {1000, 10, 1100},              //
        {1000, 0, 1000},               // nothing changes with 0 %
        {0, 50, 0},                    //
        {-999, -10, -900},             //
        {200, -100, 0},                // lowered by all of it
        {99'999'999, -1, 98'999'999},  // 999,999.99 + 0.05 is cut to 1,000,000
    };
    for (const Case& c : cases) {
        SheetValues v;
        v.At(3, 5) = c.value;
        // Bounds are row 3, column 5: a single cell is a valid block here.
        EXPECT_FALSE(SheetPercentChange(v, {3, 3, 5, 5}, c.percent).Refused);
        EXPECT_EQ(v.At(3, 5), c.expected) << c.value << " by " << c.percent;
    }
}

TEST(SheetPercentChange, EmptyCellsStayEmptyAndOneColumnIsEnough) {
    SheetValues v;
    v.At(1, 4) = 100;
    v.At(3, 4) = 300;
    SheetPercentChange(v, {1, 3, 4, 4}, 10);
    EXPECT_EQ(v.At(1, 4), 110);
    EXPECT_FALSE(v.At(2, 4).has_value());
    EXPECT_EQ(v.At(3, 4), 330);
    // Column 3 lies outside the block and stays empty.
    EXPECT_FALSE(v.At(1, 3).has_value());
}

TEST(SheetPercentChange, OutOfRangeRefusesTheWholeBlock) {
    SheetValues v;
    v.At(1, 1) = 10;
    // 99,999,999 raised by 10 % passes the limit, so even column 1, before it, keeps its 10.
    v.At(1, 2) = 99'999'999;
    v.At(1, 3) = 20;
    const SheetValues before = v;
    const BlockOpResult r = SheetPercentChange(v, {1, 1, 1, 3}, 10);
    EXPECT_TRUE(r.Refused);
    EXPECT_EQ(r.Col, 2);
    EXPECT_EQ(v, before);
}

TEST(BlockOperations, BoundsOutsideTheMonthCellsAreLimitedToThem) {
    SheetValues v;
    v.At(20, 35) = 7;
    // Rows 19 to 25 and columns 30 to 40 are cut to the month cells, so column 36 is still filled
    // from column 35.
    SheetGrowthFill(v, {19, 25, 30, 40}, 0);
    EXPECT_EQ(v.At(20, 36), 7);
    SheetPercentChange(v, {0, 0, 0, 0}, 10);  // bounds never set: the header cell only
    EXPECT_EQ(v.At(20, 36), 7);
}

}  // namespace
}  // namespace cindral
