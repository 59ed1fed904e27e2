#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace cindral {

__extension__ typedef __int128 Int128;

// Money and the plan's rates: a signed 64-bit count of ten-thousandths.
// Sums and differences are exact; a product of two values and any double stored into a
// Currency round to four decimals with halves to even. Overflow and non-finite doubles throw
// cindral::Error instead of wrapping.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;

    static constexpr Currency FromRaw(std::int64_t raw) { return Currency(raw); }
    static Currency FromWhole(std::int64_t whole);
    static Currency FromDouble(double value);
    // Parses "1234.5678", "-0.5", "12" (no grouping, '.' as decimal point); more than four
    // decimals round halves to even. Throws cindral::Error on anything else.
    static Currency Parse(const std::string& text);

    constexpr std::int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / static_cast<double>(Scale); }
    // The nearest whole number, halves to even.
    std::int64_t RoundToWhole() const;
    // "1234.5678" with exactly four decimals; exact, for tests and diagnostics.
    std::string ToString() const;

    Currency operator-() const;
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator*(Currency other) const;
    Currency operator*(std::int64_t factor) const;
    // Quotient rounded to four decimals, halves to even; division by zero throws.
    Currency operator/(Currency other) const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool IsZero() const { return raw_ == 0; }

private:
    constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
    std::int64_t raw_ = 0;
};

// Divides with rounding to the nearest integer, halves to even (denominator must not be 0).
std::int64_t DivideRoundHalfEven(Int128 numerator, Int128 denominator);

// A double rounded to the nearest whole number, halves to even; throws on non-finite or
// out-of-range values.
std::int64_t RoundDoubleToWhole(double value);

}  // namespace cindral
