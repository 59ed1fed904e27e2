/*
 * Checks how sheet header texts are built and read back, and the fixed per-side table. Row headers
 * join a two-digit row number, a point, a blank and the trimmed description. The description is
 * recovered by dropping the first three characters and trimming. Month headers count on from a
 * start month and year.
 */
#include "sheets/logic/SheetHeaders.h"
#include "sheets/logic/SheetSideInfo.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(SheetHeaders, RowHeaderIsTwoDigitNumberPointBlankAndTrimmedDescription) {
    struct Case {
        int row;
        const char* description;
        const char* header;
    };
    // UTF-8 text passes through untouched. An empty description still leaves the blank after the
    // point.
    const Case cases[] = {
        {7, "Rent", "07. Rent"},
        {7, "  Retail  ", "07. Retail"},
        {7, "", "07. "},
        {1, "Caf\xC3\xA9 sales", "01. Caf\xC3\xA9 sales"},
        {20, "Payroll", "20. Payroll"},
    };
    for (const Case& c : cases) EXPECT_EQ(RowHeaderText(c.row, c.description), c.header) << c.header;
}

TEST(SheetHeaders, DescriptionFromHeaderDropsTheFirstThreeCharacters) {
    struct Case {
        const char* header;
        const char* description;
    };
    // A header of three characters or fewer gives an empty description. What follows the first
    // three characters is trimmed on both sides.
    const Case cases[] = {
        {"07. Rent", "Rent"},
        {"07. ", ""},
        {"07.", ""},
        {"07", ""},
        {"", ""},
        {"07.    Rent   ", "Rent"},
        {"12. Caf\xC3\xA9", "Caf\xC3\xA9"},
    };
    for (const Case& c : cases) EXPECT_EQ(DescriptionFromHeader(c.header), c.description) << c.header;
}

TEST(SheetHeaders, MonthHeadersCountOnFromTheStartAndWrapTheYear) {
    struct Case {
        int startMonth, startYear, column;
        const char* header;
    };
    // Each header is the three-letter month, CR LF, then the year padded to four digits with three
    // blanks on each side. From November 2025, column 3 is two months on, January 2026. Column 36
    // is 35 months on, October 2028.
    const Case cases[] = {
        {1, 2025, 1, "Jan\r\n   2025   "},  {11, 2025, 1, "Nov\r\n   2025   "},  {11, 2025, 2, "Dec\r\n   2025   "},
        {11, 2025, 3, "Jan\r\n   2026   "}, {11, 2025, 36, "Oct\r\n   2028   "}, {1, 2025, 36, "Dec\r\n   2027   "},
        {12, 999, 1, "Dec\r\n   0999   "},  {0, 2025, 1, "Jan\r\n   2025   "},  // a damaged start month counts as
                                                                                // January
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonthHeaderText(c.startMonth, c.startYear, c.column), c.header)
            << c.startMonth << "/" << c.startYear << " column " << c.column;
    }
}

TEST(SheetHeaders, CornerCaptionBySide) {
    EXPECT_EQ(CornerCaption(SheetSide::Income), "Income Category");
    EXPECT_EQ(CornerCaption(SheetSide::Expense), "Expense Category");
}

}  // namespace
}  // namespace cindral

namespace cindral {
namespace {

TEST(SheetSideInfo, VisibleRowsByHeight) {
    struct Case {
        long height;
        int rows;
    };
    // Heights up to 5000 give 5 rows, up to 7500 give 10, and any larger height gives 15. A
    // negative height also gives 15, while 0 gives 5.
    const Case cases[] = {{0, 5}, {5000, 5}, {5001, 10}, {7500, 10}, {7501, 15}, {20000, 15}, {-1, 15}};
    for (const Case& c : cases) EXPECT_EQ(SheetVisibleRows(c.height), c.rows) << c.height;
}

// Both entries are fetched by reference from SideInfo. Only the expense page's Next restarts the
// interview.
TEST(SheetSideInfo, TheTwoPagesDifferOnlyInTheirTable) {
    const SheetSideInfo& income = SideInfo(SheetSide::Income);
    const SheetSideInfo& expense = SideInfo(SheetSide::Expense);
    EXPECT_EQ(income.WindowName, "Sales");
    EXPECT_EQ(expense.WindowName, "Expense");
    EXPECT_EQ(income.HelpContextId, 21);
    EXPECT_EQ(expense.HelpContextId, 24);
    EXPECT_EQ(income.TextHostSlot, 2);
    EXPECT_EQ(expense.TextHostSlot, 3);
    EXPECT_EQ(income.GuidanceFile, "SLS.WTF");
    EXPECT_EQ(expense.GuidanceFile, "EXP.WTF");
    EXPECT_EQ(income.PreviousTab, 2);
    EXPECT_EQ(income.NextTab, 4);
    EXPECT_EQ(expense.PreviousTab, 3);
    EXPECT_EQ(expense.NextTab, 5);
    EXPECT_FALSE(income.NextRestartsInterview);
    EXPECT_TRUE(expense.NextRestartsInterview);
}

}  // namespace
}  // namespace cindral
