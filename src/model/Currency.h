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
    static Currency FromWhole(std::int64_t whole) {
        std::int64_t raw = 0;
        if (__builtin_mul_overflow(whole, Scale, &raw)) ThrowOverflow();
        return Currency(raw);
    }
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
    Currency operator+(Currency other) const {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(raw_, other.raw_, &sum)) ThrowOverflow();
        return Currency(sum);
    }
    Currency operator-(Currency other) const {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(raw_, other.raw_, &difference)) ThrowOverflow();
        return Currency(difference);
    }
    Currency operator*(Currency other) const {
        std::int64_t product = 0;
        if (__builtin_mul_overflow(raw_, other.raw_, &product)) return WideProduct(other);
        // The quotient by Scale, halves to even; the remainder has the sign of the product.
        std::int64_t quotient = product / Scale;
        const std::int64_t twice = 2 * (product % Scale);
        if (twice > Scale || (twice == Scale && quotient % 2 != 0)) ++quotient;
        if (twice < -Scale || (twice == -Scale && quotient % 2 != 0)) --quotient;
        return Currency(quotient);
    }
    Currency operator*(std::int64_t factor) const {
        std::int64_t product = 0;
        if (__builtin_mul_overflow(raw_, factor, &product)) ThrowOverflow();
        return Currency(product);
    }
    // Quotient rounded to four decimals, halves to even; division by zero throws.
    Currency operator/(Currency other) const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool IsZero() const { return raw_ == 0; }

private:
    constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
    [[noreturn]] static void ThrowOverflow();
    Currency WideProduct(Currency other) const;  // a product whose raw value exceeds 64 bits
    std::int64_t raw_ = 0;
};

// Divides with rounding to the nearest integer, halves to even (denominator must not be 0).
std::int64_t DivideRoundHalfEven(Int128 numerator, Int128 denominator);

// A double rounded to the nearest whole number, halves to even; throws on non-finite or
// out-of-range values.
std::int64_t RoundDoubleToWhole(double value);

}  // namespace cindral
