/*
 * Checks the number formatting and reading functions used by forms, with United States separators
 * unless a test names another locale. FormatNumber writes a double or a Currency through a mask of
 * up to three sections split by ";": positive, negative and zero. The reading functions turn typed
 * text back into numbers, each with its own rule for stray characters.
 */
#include "UsLocale.h"
#include "platform/forms/NumberFormat.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::kUs;

struct FormatCase {
    double value;
    const char* mask;
    const char* expected;
};

// Lets the test framework print a case as its value and mask when it reports a parameter.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " with \"" << c.mask << '"';
}

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesTheValueThroughTheMask) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.mask), kUs), QString::fromLatin1(c.expected))
        << c.value << " with " << c.mask;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, FormatNumberTest,
    ::testing::Values(
        // Money in reports: positives and zero carry a trailing blank, negatives parentheses.
        FormatCase{1234, "##,###,##0 ;(##,###,##0)", "1,234 "},
        FormatCase{-1234, "##,###,##0 ;(##,###,##0)", "(1,234)"}, FormatCase{0, "##,###,##0 ;(##,###,##0)", "0 "},
        FormatCase{-0.4, "##,###,##0 ;(##,###,##0)", "(0)"},
        FormatCase{1234567890, "##,###,##0 ;(##,###,##0)", "1,234,567,890 "},
        FormatCase{-2.5, "###,###,##0 ;(###,###,##0)", "(3)"},
        // Number boxes.
        FormatCase{1234, "#,###,###,##0", "1,234"}, FormatCase{0, "#,###,###,##0", "0"},
        FormatCase{-1234, "#,###,###,##0", "-1,234"}, FormatCase{45, "###0", "45"}, FormatCase{7, "#00", "07"},
        // Decimals round halves away from zero; "#" places drop their zeros.
        FormatCase{2.345, "##0.00", "2.35"}, FormatCase{0.125, "0.00", "0.13"}, FormatCase{1.5, "#.##", "1.5"},
        FormatCase{0.5, "#.00", ".50"}, FormatCase{12.3456, "#####0.00 ", "12.35 "},
        // "%" multiplies by 100.
        FormatCase{0.15, "#,###,##0.00%", "15.00%"}, FormatCase{0.125, "##0.0%", "12.5%"},
        FormatCase{0.1235, "##,###,##0.00%", "12.35%"}, FormatCase{-0.1235, "##,###,##0.00%", "-12.35%"},
        // Literals and a zero section.
        FormatCase{5, "\"$\"#,##0", "$5"}, FormatCase{0, "0;(0);\"nil\"", "nil"}));

TEST(FormatNumber, CurrencyIsExact) {
    // The raw value counts ten-thousandths, as the six-place case shows with 12345 written as
    // 1.234500; so 12345 is 1.2345 and shows as "1 ".
    EXPECT_EQ(FormatNumber(Currency::FromRaw(12345), "##,###,##0 ;(##,###,##0)", kUs), "1 ");
    EXPECT_EQ(FormatNumber(Currency::FromRaw(15000), "##0", kUs), "2");  // 1.5 away from zero
    EXPECT_EQ(FormatNumber(Currency::FromRaw(-25000), "##0;(##0)", kUs), "(3)");
    EXPECT_EQ(FormatNumber(Currency::FromRaw(1500), "#,###,##0.00%", kUs), "15.00%");
    // The largest raw value is 922,337,203,685,477.5807, and its last digits round up to 478,
    // which a double could not hold exactly.
    EXPECT_EQ(FormatNumber(Currency::FromRaw(9223372036854775807LL), "#,##0", kUs), "922,337,203,685,478");
    EXPECT_EQ(FormatNumber(Currency::FromRaw(12345), "0.000000", kUs), "1.234500");
}

TEST(FormatNumber, UsesTheLocalesSeparators) {
    const QLocale german(QLocale::German, QLocale::Germany);
    // The German locale swaps the roles: "." groups thousands and "," marks the decimals.
    EXPECT_EQ(FormatNumber(1234.5, "#,##0.00", german), "1.234,50");
}

TEST(ReadTextAsNumber, TakesTheLeadingNumber) {
    // Blanks anywhere are skipped, and reading stops at the first character that cannot continue
    // the number, such as "," or a second ".". Text with no leading number reads as 0, and an
    // exponent counts only when digits follow "e".
    const std::pair<const char*, double> cases[] = {
        {"25", 25}, {" 2 5 ", 25}, {"-5", -5}, {".5", 0.5},    {"1,234", 1}, {"12abc", 12}, {"abc", 0},
        {"", 0},    {"1e3", 1000}, {"1e", 1},  {"2.5.1", 2.5}, {"+7", 7},    {"15%", 15},   {"0.5 %", 0.5},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(ReadTextAsNumber(QString::fromLatin1(text)), expected) << text;
}

TEST(ReadBoxNumber, AcceptsTheLocalesGrouping) {
    // The locale's group separator is dropped wherever it stands, so "1,2345" reads as 12345. ok
    // turns false when another character remains or the text is empty, while the value read so far
    // is still returned.
    bool ok = false;
    EXPECT_DOUBLE_EQ(ReadBoxNumber("1,234,567", kUs, &ok), 1234567);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(ReadBoxNumber("1,2345", kUs, &ok), 12345);  // separators as typed
    EXPECT_DOUBLE_EQ(ReadBoxNumber("12x", kUs, &ok), 12);
    EXPECT_FALSE(ok);
    EXPECT_DOUBLE_EQ(ReadBoxNumber("", kUs, &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(ParsePercentText, ReadsTypedPercentagesAsFractions) {
    // A number is taken as a percentage with or without "%", so "25" and "25%" both give 0.25.
    // Values above 100 or below 0, such as "150" and "-5", give 0.25 instead.
    const std::pair<const char*, double> cases[] = {
        {"25%", 0.25}, {"0.5%", 0.005}, {"25", 0.25}, {"0.25", 0.0025}, {".5", 0.5}, {"0.5", 0.005}, {"100", 1.0},
        {"150", 0.25}, {"-5", 0.25},    {"", 0.0},    {"15.00%", 0.15}, {"1", 0.01}, {"150%", 0.25}, {"abc", 0.0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(ParsePercentText(QString::fromLatin1(text)), expected) << text;
}

}  // namespace
}  // namespace cindral
