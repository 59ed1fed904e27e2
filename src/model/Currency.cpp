/*
 * Implements the checked arithmetic behind Currency, whose values are counts of ten-thousandths.
 * DivideRoundHalfEven is the one rounding routine that RoundToWhole, Parse, operator/ and the wide
 * product all go through. Checked guards each narrowing from 128 to 64 bits by throwing Error.
 * FromDouble instead relies on the floating-point rounding mode through RoundDoubleToWhole.
 */
#include "model/Currency.h"

#include "model/Error.h"

#include <cmath>
#include <limits>

namespace cindral {

namespace {

constexpr Int128 kMax = std::numeric_limits<std::int64_t>::max();
constexpr Int128 kMin = std::numeric_limits<std::int64_t>::min();

[[noreturn]] void Overflow() {
    throw Error("The amount is too large to calculate with.");
}

std::int64_t Checked(Int128 value) {
    if (value > kMax || value < kMin) Overflow();
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::int64_t DivideRoundHalfEven(Int128 numerator, Int128 denominator) {
    if (denominator == 0) throw Error("Division by zero.");
    // Making the denominator positive lets the later comparisons of twice the remainder against it
    // work without sign cases.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // The fast path needs both operands to fit in int64 so that the casts below keep their values.
    if (numerator >= kMin && numerator <= kMax && denominator <= kMax) {
        // Most quotients are of 64-bit values, which divide far faster than 128-bit ones; the
        // rounding is the same as below.
        const auto n = static_cast<std::int64_t>(numerator);
        const auto d = static_cast<std::int64_t>(denominator);
        std::int64_t q = n / d;
        const std::int64_t r = n % d;
        if (r != 0) {
            // The magnitude of the remainder is below d, which is at most INT64_MAX, so doubling
            // it in uint64 cannot overflow.
            const std::uint64_t twice = 2 * (r < 0 ? 0 - static_cast<std::uint64_t>(r) : static_cast<std::uint64_t>(r));
            // Example: n = 7, d = 2 gives q = 3 and twice = 2 == d; q is odd, so the result is 4.
            // With n = -5, q = -2 is even and stays -2.
            const bool up =
                twice > static_cast<std::uint64_t>(d) || (twice == static_cast<std::uint64_t>(d) && (q % 2 != 0));
            // Division truncates toward zero, so rounding away from zero moves in the numerator's
            // direction.
            if (up) q += (n < 0) ? -1 : 1;
        }
        return q;
    }
    Int128 q = numerator / denominator;
    Int128 r = numerator % denominator;  // same sign as numerator
    if (r != 0) {
        const Int128 twice = (r < 0 ? -r : r) * 2;
        const bool up = twice > denominator || (twice == denominator && (q % 2 != 0));
        if (up) q += (numerator < 0) ? -1 : 1;
    }
    return Checked(q);
}

std::int64_t RoundDoubleToWhole(double value) {
    if (!std::isfinite(value)) throw Error("The calculation did not give a valid number.");
    const double rounded = std::nearbyint(value);  // default rounding mode: halves to even
    // 9.2233720368547758e18 is 2^63, the first value an int64 cannot hold. -2^63 itself is
    // representable and is let through.
    if (rounded >= 9.2233720368547758e18 || rounded < -9.2233720368547758e18) Overflow();
    return static_cast<std::int64_t>(rounded);
}

Currency Currency::FromDouble(double value) {
    if (!std::isfinite(value)) throw Error("The calculation did not give a valid number.");
    // A product too large for a double becomes infinite and is refused by RoundDoubleToWhole.
    return Currency(RoundDoubleToWhole(value * static_cast<double>(Scale)));
}

Currency Currency::Parse(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    Int128 whole = 0;
    Int128 frac = 0;
    Int128 fracScale = 1;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // Only the first '.' is skipped; a second one falls through to the digit test and throws.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') throw Error("\"" + text + "\" is not a number.");
        digits = true;
        if (!point) {
            whole = whole * 10 + (c - '0');
            // Checking after each digit keeps an arbitrarily long string from overflowing the
            // 128-bit accumulator.
            if (whole > kMax) Overflow();
        } else if (fracScale < static_cast<Int128>(1'000'000'000'000'000'000)) {
            frac = frac * 10 + (c - '0');
            fracScale *= 10;
        }
    }
    // "", "-" and "." have no digits and are refused, while "5." and ".5" parse.
    if (!digits) throw Error("\"" + text + "\" is not a number.");
    // Example: "0.12345" gives frac 12345 and fracScale 100000, so the fraction is 123450000 /
    // 100000 = 1234.5, which rounds to the even 1234.
    Int128 raw = whole * Scale + DivideRoundHalfEven(frac * Scale, fracScale);
    return Currency(Checked(negative ? -raw : raw));
}

std::int64_t Currency::RoundToWhole() const {
    return DivideRoundHalfEven(raw_, Scale);
}

std::string Currency::ToString() const {
    const Int128 v = raw_;
    // The magnitude is taken in 128 bits so the most negative raw value still has one.
    const Int128 a = v < 0 ? -v : v;
    const auto whole = static_cast<unsigned long long>(a / Scale);
    const auto frac = static_cast<unsigned>(a % Scale);
    std::string out;
    if (v < 0) out.push_back('-');
    out += std::to_string(whole);
    out.push_back('.');
    const std::string f = std::to_string(frac);
    // Pads the fraction to four digits. Example: raw 5 gives f = "5" and the text "0.0005"; raw
    // -15000 gives "-1.5000".
    out.append(4 - f.size(), '0');
    out += f;
    return out;
}

Currency Currency::operator-() const {
    // Negating the most negative int64 would not fit, so Checked throws there.
    return Currency(Checked(-static_cast<Int128>(raw_)));
}
void Currency::ThrowOverflow() {
    Overflow();
}
Currency Currency::WideProduct(Currency o) const {
    return Currency(DivideRoundHalfEven(static_cast<Int128>(raw_) * o.raw_, Scale));
}
Currency Currency::operator/(Currency o) const {
    if (o.raw_ == 0) throw Error("Division by zero.");
    // The dividend is scaled first so the quotient stays in ten-thousandths. Example: 1 / 3 is
    // 10000 * 10000 / 30000 = 3333.33, giving 3333, that is 0.3333.
    return Currency(DivideRoundHalfEven(static_cast<Int128>(raw_) * Scale, o.raw_));
}

}  // namespace cindral
