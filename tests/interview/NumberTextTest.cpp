/*
 * Tests the text conversions behind the interview's number boxes: percent parsing and display,
 * mask-driven formatting, reading amounts and 16-bit whole numbers, scanning a leading number, and
 * how a masked box reacts to keys, edits and pastes. Currency is fixed point with four decimals,
 * so FromRaw(50) is 0.005 and FromRaw(10000) is 1. The percent tests check that formatting and
 * parsing give back the same stored value.
 */
#include "interview/shell/MaskedNumberText.h"
#include "interview/shell/NumberText.h"
#include "interview/shell/PercentText.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// A reading from 0 to 100 is divided by 100. Readings outside that range (150, -5, 100.01) give
// 0.25, and unreadable text gives 0. A percent sign, spaces and trailing junk after the number are
// ignored, and exponents are accepted. ".5" is expected to read as 0.5, while "0.5" reads as
// 0.005.
TEST(ParsePercentText, Table) {
    const std::pair<const char*, double> cases[] = {
        {"15", 0.15},     {"15%", 0.15}, {"15.00%", 0.15}, {"0.5", 0.005},   {"0.50%", 0.005}, {".5", 0.5},
        {"150", 0.25},    {"-5", 0.25},  {"-5%", 0.25},    {"100", 1.0},     {"100.01", 0.25}, {"1", 0.01},
        {"0", 0.0},       {"", 0.0},     {"abc", 0.0},     {"%", 0.0},       {" 15 %", 0.15},  {"12.5%", 0.125},
        {"0.99", 0.0099}, {"1e1", 0.1},  {"22 %x", 0.22},  {"8.25", 0.0825},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_NEAR(ParsePercentText(text), expected, 1e-12) << '"' << text << '"';
    }
}

TEST(ParsePercentText, StoredWithFourDecimals) {
    EXPECT_EQ(Currency::FromDouble(ParsePercentText("0.5")), Currency::FromRaw(50));
    EXPECT_EQ(Currency::FromDouble(ParsePercentText("15.00%")), Currency::FromRaw(1500));
}

TEST(FormatPercentBox, ShowsTwoDecimalsAndTheSign) {
    EXPECT_EQ(FormatPercentBox(Currency::FromRaw(1500)), "15.00%");
    EXPECT_EQ(FormatPercentBox(Currency::FromRaw(50)), "0.50%");
    EXPECT_EQ(FormatPercentBox(Currency()), "0.00%");
    EXPECT_EQ(FormatPercentBox(Currency::FromRaw(10000)), "100.00%");
    EXPECT_EQ(FormatPercentBox(Currency::FromRaw(825)), "8.25%");
    // What the box shows reads back as the stored fraction.
    for (std::int64_t raw : {0, 1, 50, 99, 100, 825, 1500, 2500, 9999, 10000}) {
        const Currency f = Currency::FromRaw(raw);
        EXPECT_EQ(Currency::FromDouble(ParsePercentText(FormatPercentBox(f))), f) << raw;
    }
}

// Values are rounded to the mask's decimals with halves away from zero, so 1.2355 becomes "1.24"
// and 1.2345 becomes "1.23". A value that rounds to zero shows "0", never "-0". The "#,###" mask
// has no required digit, so zero shows as an empty string.
TEST(FormatNumber, Masks) {
    struct Case {
        std::int64_t raw;
        const char* mask;
        const char* text;
    };
    const Case cases[] = {
        {12345670000, "#,###,###,##0", "1,234,567"},
        {12345675000, "#,###,###,##0", "1,234,568"},  // halves away from zero
        {-12345675000, "#,###,###,##0", "-1,234,568"},
        {0, "#,###,###,##0", "0"},
        {4000, "#,###,###,##0", "0"},
        {-4000, "#,###,###,##0", "0"},
        {9990000, "#,###,###,##0", "999"},
        {10000000, "#,###,###,##0", "1,000"},
        {20270000, "###0", "2027"},
        {270000, "###0", "27"},
        {150000, "##0.00", "15.00"},
        {5000, "##0.00", "0.50"},
        {12345, "##0.00", "1.23"},
        {12355, "##0.00", "1.24"},
        {0, "#,###", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(Currency::FromRaw(c.raw), c.mask), c.text) << c.raw << ' ' << c.mask;
    }
}

// Commas, surrounding spaces, a sign and a bare leading or trailing point are accepted. Empty
// text, an inner space, trailing letters, a leading comma, a lone sign and a value too large to
// hold give nullopt.
TEST(ReadAmount, Table) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"1,234", 12340000},
        {" 1,234.5 ", 12345000},
        {"-500", -5000000},
        {"+7", 70000},
        {".5", 5000},
        {"5.", 50000},
        {"0", 0},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {",5", std::nullopt},
        {"-", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, raw] : cases) {
        const std::optional<Currency> value = ReadAmount(text);
        ASSERT_EQ(value.has_value(), raw.has_value()) << '"' << text << '"';
        if (raw) {
            EXPECT_EQ(value->Raw(), *raw) << '"' << text << '"';
        }
    }
}

// Halves round to even (27.5 gives 28 and 26.5 gives 26), and values outside the int16 range give
// nullopt.
TEST(ReadWholeNumber16, RangeAndRounding) {
    EXPECT_EQ(ReadWholeNumber16("2027"), 2027);
    EXPECT_EQ(ReadWholeNumber16("27.5"), 28);
    EXPECT_EQ(ReadWholeNumber16("26.5"), 26);
    EXPECT_EQ(ReadWholeNumber16("32767"), 32767);
    EXPECT_EQ(ReadWholeNumber16("-32768"), -32768);
    EXPECT_EQ(ReadWholeNumber16("32768"), std::nullopt);
    EXPECT_EQ(ReadWholeNumber16(""), std::nullopt);
}

// Spaces inside the digits are skipped (" 1 5" reads 15), no leading digits gives 0, an unfinished
// exponent is dropped, and an overflowing exponent still gives a huge value rather than failing.
TEST(LeadingNumber, ReadsThePrefix) {
    EXPECT_DOUBLE_EQ(LeadingNumber("12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(LeadingNumber(" 1 5"), 15.0);
    EXPECT_DOUBLE_EQ(LeadingNumber("x5"), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber("-.5"), -0.5);
    EXPECT_DOUBLE_EQ(LeadingNumber("2e"), 2.0);
    EXPECT_GT(LeadingNumber("1e999"), 1e300);
}

// A digit is appended and the text is regrouped, and a lone "0" is replaced. Selected text is
// replaced by the key. Key 8 (backspace) drops the last digit and leaves "0" when nothing remains.
// Letters and '-' are refused with nullopt.
TEST(MaskedBox, Keys) {
    const std::string mask = "#,###,###,##0";
    struct Case {
        const char* text;
        bool selected;
        char32_t key;
        std::optional<std::string> result;
    };
    const Case cases[] = {
        {"1,234", false, U'5', "12,345"},
        {"0", false, U'7', "7"},
        {"1,234", true, U'9', "9"},
        {"1,234,567,890", false, U'1', std::nullopt},  // as long as the mask
        {"1,234,567,890", true, U'1', "1"},
        {"12,345", false, 8, "1,234"},
        {"7", false, 8, "0"},
        {"", false, 8, "0"},
        {"1,234", false, U'a', std::nullopt},
        {"1,234", false, U'-', std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaskedBoxKey(c.text, c.selected, c.key, mask), c.result) << c.text << ' ' << int(c.key);
    }
    // "###0" holds four digits, so a fifth is refused unless the text is selected.
    EXPECT_EQ(MaskedBoxKey("2027", true, U'2', "###0"), "2");
    EXPECT_EQ(MaskedBoxKey("202", false, U'7', "###0"), "2027");
    EXPECT_EQ(MaskedBoxKey("2027", false, U'7', "###0"), std::nullopt);
}

TEST(MaskedBox, ChangeAndFocus) {
    const std::string mask = "#,###,###,##0";
    // The 13-character mask allows 14 characters of text.
    EXPECT_EQ(MaskedBoxMaxLength(mask), 14);
    EXPECT_EQ(MaskedBoxReformat("1234", mask), "1,234");
    EXPECT_EQ(MaskedBoxReformat("junk", mask), "0");
    // Readable text is regrouped. Unreadable or over-long text takes the clipboard's number when
    // it reads as one, and otherwise becomes "0". A typed '-' is refused, but a pasted negative is
    // kept.
    EXPECT_EQ(MaskedBoxAfterChange("12345", mask, std::nullopt), "12,345");
    // A paste that cannot be read as the box's text takes the clipboard's number.
    EXPECT_EQ(MaskedBoxAfterChange("12x", mask, std::string("4,500")), "4,500");
    EXPECT_EQ(MaskedBoxAfterChange("12x", mask, std::string("none")), "0");
    EXPECT_EQ(MaskedBoxAfterChange("12x", mask, std::nullopt), "0");
    EXPECT_EQ(MaskedBoxAfterChange("123456789012345", mask, std::string("8")), "8");
    EXPECT_EQ(MaskedBoxAfterChange("-500", mask, std::nullopt), "-500");
}

}  // namespace
}  // namespace cindral
