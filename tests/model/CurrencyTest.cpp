/*
 * Checks Currency, a fixed-point amount held as a signed 64-bit count of ten-thousandths.
 * Products, quotients, doubles and whole-number rounding all round halves to even, sums are exact,
 * and overflow or bad text throws Error. It also checks DivideRoundHalfEven, which divides 128-bit
 * values to give a 64-bit result.
 */
#include "model/Currency.h"
#include "model/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace cindral {
namespace {

// Shorthand that parses text into a Currency, so bad text throws here.
Currency C(const char* text) {
    return Currency::Parse(text);
}

TEST(Currency, ProductsRoundToFourDecimalsHalvesToEven) {
    struct Case {
        const char* a;
        const char* b;
        const char* product;
    };
    const Case cases[] = {
        {"1.0001", "0.5", "0.5000"},  // 0.50005 -> even 0.5000
        {"0.0003", "1.5", "0.0004"},  // 0.00045 -> even 0.0004
        {"0.0005", "1.5", "0.0008"},  // 0.00075 -> even 0.0008
        {"-1.0001", "0.5", "-0.5000"},
        {"-0.0003", "1.5", "-0.0004"},
        {"1000", "0.15", "150.0000"},
        {"123.4567", "-2", "-246.9134"},
        // Products whose ten-thousandths exceed 64 bits before the rounding.
        {"1000000000", "100", "100000000000.0000"},
        {"1000000000.0001", "100.5", "100500000000.0100"},
        {"-1000000000.0001", "100.5", "-100500000000.0100"},
        {"1000000000.0003", "-100.5", "-100500000000.0302"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((C(c.a) * C(c.b)).ToString(), c.product) << c.a << " x " << c.b;
    }
}

TEST(Currency, WholeNumbersRoundHalvesToEven) {
    const std::pair<const char*, std::int64_t> cases[] = {{"2.5", 2},    {"3.5", 4},    {"-2.5", -2},   {"-3.5", -4},
                                                          {"2.5001", 3}, {"0.4999", 0}, {"749.5", 750}, {"0", 0}};
    // Only an exact half is a tie: 2.5001 goes up to 3 whatever the even neighbour.
    for (const auto& [text, whole] : cases) EXPECT_EQ(C(text).RoundToWhole(), whole) << text;
}

TEST(Currency, DoublesStoreRoundedHalvesToEven) {
    // 0.15 is not exact as a double, yet it stores as 1500, so the scaled value is rounded rather
    // than cut.
    EXPECT_EQ(Currency::FromDouble(0.15).Raw(), 1500);
    // 888.48788 is 8884878.8 ten-thousandths, which rounds up to 8884879.
    EXPECT_EQ(Currency::FromDouble(888.48788).Raw(), 8884879);
    // Binary-exact ties: 1.03125 is 10312.5 ten-thousandths, 1.09375 is 10937.5.
    EXPECT_EQ(Currency::FromDouble(1.03125).Raw(), 10312);
    EXPECT_EQ(Currency::FromDouble(1.09375).Raw(), 10938);
    EXPECT_EQ(Currency::FromDouble(-1.03125).Raw(), -10312);
    // -1.25 is exact, so no rounding applies.
    EXPECT_EQ(Currency::FromDouble(-1.25).Raw(), -12500);
}

TEST(Currency, SumsAndDifferencesAreExact) {
    Currency total;
    // A thousand steps of one ten-thousandth sum to exactly 0.1, with no drift.
    for (int i = 0; i < 1000; ++i) total += C("0.0001");
    EXPECT_EQ(total.ToString(), "0.1000");
    EXPECT_EQ((C("10.1") - C("0.0001")).ToString(), "10.0999");
    // Quotients also round to four decimals: 10/3 is 3.33333 and 2/3 is 0.66667 before rounding.
    EXPECT_EQ((C("10") / C("3")).ToString(), "3.3333");
    EXPECT_EQ((C("2") / C("3")).ToString(), "0.6667");
}

TEST(Currency, OverflowAndInvalidInputThrow) {
    const Currency max = Currency::FromRaw(std::numeric_limits<std::int64_t>::max());
    const Currency min = Currency::FromRaw(std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(max + Currency::FromRaw(1), Error);
    EXPECT_THROW(min - Currency::FromRaw(1), Error);
    // Negating the minimum has no 64-bit result.
    EXPECT_THROW(-min, Error);
    EXPECT_THROW(max * C("2"), Error);
    // A whole number is scaled by ten thousand, so a value near max/100 overflows once scaled.
    EXPECT_THROW(Currency::FromWhole(std::numeric_limits<std::int64_t>::max() / 100), Error);
    EXPECT_THROW(Currency::FromDouble(std::nan("")), Error);
    EXPECT_THROW(Currency::FromDouble(std::numeric_limits<double>::infinity()), Error);
    EXPECT_THROW(Currency::FromDouble(1e300), Error);
    EXPECT_THROW(C("1") / Currency(), Error);
    EXPECT_THROW(C("12a"), Error);
    EXPECT_THROW(C(""), Error);
    // Twenty digits exceed any 64-bit count and are refused.
    EXPECT_THROW(C("99999999999999999999"), Error);
}

// Operands may be wider than 64 bits; only the rounded quotient must fit in 64 bits.
TEST(DivideRoundHalfEven, RoundsHalvesToEvenForEveryWidth) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const Int128 twoTo64 = static_cast<Int128>(1) << 64;
    struct Case {
        Int128 numerator;
        Int128 denominator;
        std::int64_t quotient;
    };
    const Case cases[] = {
        {7, 2, 4},
        {5, 2, 2},
        {-5, 2, -2},
        {-7, 2, -4},
        {7, -2, -4},
        {5, -2, -2},
        {-7, -2, 4},
        {1, 3, 0},
        {2, 3, 1},
        {-2, 3, -1},
        {0, 5, 0},
        {10, 5, 2},
        {-10, 5, -2},
        {kMin, 1, kMin},
        {kMax, 2, std::int64_t{1} << 62},     // 2^62 - 0.5: the tie goes to the even 2^62
        {kMin, 2, -(std::int64_t{1} << 62)},  // exact
        {kMax, kMax, 1},
        {kMax - 1, kMax, 1},
        {kMax / 2, kMax, 0},  // just under a half
        {kMax, kMin, -1},
        {kMin, kMin, 1},
        // Wider than 64 bits before the division.
        {twoTo64, 4, std::int64_t{1} << 62},
        {-twoTo64 - 2, 4, -(std::int64_t{1} << 62)},  // -(2^62 + 0.5) to the even
        {twoTo64 + 1, twoTo64 * 2, 1},                // just over a half of a huge denominator
        {twoTo64 * 3 - 2, twoTo64 * 2, 1},            // just under 1.5
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DivideRoundHalfEven(c.numerator, c.denominator), c.quotient)
            << static_cast<long double>(c.numerator) << " / " << static_cast<long double>(c.denominator);
    }
    EXPECT_THROW(DivideRoundHalfEven(kMin, -1), Error);  // 2^63 does not fit
    // 2^64 divided by 1 stays 2^64, which is too wide for the result.
    EXPECT_THROW(DivideRoundHalfEven(twoTo64, 1), Error);
    EXPECT_THROW(DivideRoundHalfEven(1, 0), Error);
}

}  // namespace
}  // namespace cindral
