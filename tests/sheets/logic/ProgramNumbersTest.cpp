/*
 * Tests the program's number reading and writing. ParseProgramAmount reads a Currency with four
 * decimals, taking optional signs, leading or trailing dots and commas only as groups of three.
 * ParseMonthCellText reads a whole-number month cell, where blank text is valid and empty.
 * FormatTwoDecimals and FormatGroupedWhole write amounts back as text.
 */
#include "sheets/logic/ProgramNumbers.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(ProgramNumbers, AmountsReadWithTheProgramsOneNumberFormat) {
    struct Case {
        const char* text;
        const char* value;  // nullptr: refused
    };
    const Case cases[] = {
        {"12.5", "12.5000"},
        {" 12.5 ", "12.5000"},
        {"-7", "-7.0000"},
        {"+3", "3.0000"},
        {".5", "0.5000"},
        {"5.", "5.0000"},
        {"1,234.5", "1234.5000"},
        {"1,234,567", "1234567.0000"},
        {"0.12345", "0.1234"},  // beyond four decimals: halves to even
        {"12,5", nullptr},      // a decimal comma is not taken for a group
        {"1,23", nullptr},
        {",123", nullptr},
        {"1,,234", nullptr},
        {"1.2.3", nullptr},
        {"", nullptr},
        {"-", nullptr},
        {".", nullptr},
        {"12a", nullptr},
        {"$12", nullptr},
        {"99999999999999999999", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<Currency> v = ParseProgramAmount(c.text);
        if (c.value == nullptr) {
            EXPECT_FALSE(v.has_value()) << c.text;
        } else {
            ASSERT_TRUE(v.has_value()) << c.text;
            EXPECT_EQ(v->ToString(), c.value) << c.text;
        }
    }
}

TEST(ProgramNumbers, MonthCellTexts) {
    struct Case {
        const char* text;
        bool valid;
        SheetCell cell;
    };
    const Case cases[] = {
        {"", true, std::nullopt},
        {"   ", true, std::nullopt},
        {"0", true, 0},
        {"12.5", true, 12},
        {"13.5", true, 14},
        {"-2.5", true, -2},
        {"1,500", true, 1500},
        {"99,999,999", true, 99'999'999},
        {"-99999999", true, -99'999'999},
        {"100,000,000", false, std::nullopt},
        {"99999999.5", false, std::nullopt},
        {"abc", false, std::nullopt},
    };
    for (const Case& c : cases) {
        const MonthCellText t = ParseMonthCellText(c.text);
        EXPECT_EQ(t.Valid, c.valid) << c.text;
        EXPECT_EQ(t.Cell, c.cell) << c.text;
    }
}

TEST(ProgramNumbers, TwoDecimalsRoundHalvesAwayFromZero) {
    struct Case {
        std::int64_t raw;
        bool grouped;
        const char* text;
    };
    const Case cases[] = {
        {12'345'000, true, "1,234.50"},
        {12'345'000, false, "1234.50"},
        {123'450, false, "12.35"},
        {-123'450, false, "-12.35"},
        {123'449, false, "12.34"},
        {0, true, "0.00"},
        {-10, false, "0.00"},
        {99'999'999'000, true, "9,999,999.90"},
        {99'999'999'999, true, "10,000,000.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatTwoDecimals(Currency::FromRaw(c.raw), c.grouped), c.text) << c.raw;
    EXPECT_EQ(FormatGroupedWhole(-1'234'567), "-1,234,567");
    EXPECT_EQ(FormatGroupedWhole(999), "999");
}

}  // namespace
}  // namespace cindral
