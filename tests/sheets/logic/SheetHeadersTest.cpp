#include "sheets/logic/SheetHeaders.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(SheetHeaders, RowHeaderIsTwoDigitNumberPointBlankAndTrimmedDescription) {
    struct Case {
        int row;
        const char* description;
        const char* header;
    };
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
