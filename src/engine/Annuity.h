#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

namespace cindral {

// The three annuity formulas of a loan repaid by equal payments at the end of each month, with
// no value left at the end. rate is the rate per month (0.01 for 12 % a year). Every caller in
// the engine goes through these, so the same inputs always give the same double.
//
// A result that cannot be formed (no periods, a payment that never repays, a rate of -100 %)
// comes back as NaN or an infinity; the caller decides what a failure means for it.

namespace annuity_detail {

inline constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();

inline double Quotient(double numerator, double denominator) {
    return denominator == 0.0 ? kFailed : numerator / denominator;
}

// (1 + rate) ^ -periods: what one unit paid after `periods` months is worth today. Loans run
// for whole months, for which repeated squaring is several times faster than the library's
// power and as exact as money needs; fractional periods (the calculator's) take the library's.
inline double DiscountFactor(double rate, double periods) {
    const double growth = 1.0 + rate;
    if (periods >= 0.0 && periods <= 65536.0 && periods == std::floor(periods)) {
        auto n = static_cast<unsigned>(periods);
        double power = 1.0;
        for (double base = growth; n != 0; n >>= 1, base *= base) {
            if ((n & 1U) != 0) power *= base;
        }
        return 1.0 / power;
    }
    return std::pow(growth, -periods);
}

}  // namespace annuity_detail

// (1 + rate) ^ n for many whole n at one rate, each the very double DiscountFactor's repeated
// squaring gives for it. That squaring multiplies the squares of the set bits of n onto 1,
// lowest bit first; so the power of n is the power of n without its highest set bit times the
// square of that bit, which fills a table of the powers of 0 to 63 with one product each. A
// larger n takes the table's power of its lowest six bits and multiplies its higher squares on.
class GrowthPowers {
public:
    // Powers for n from 0 to maxPeriods (at most 65535).
    GrowthPowers(double rate, unsigned maxPeriods) : bits_(std::min<unsigned>(std::bit_width(maxPeriods), kMaxBits)) {
        double base = 1.0 + rate;
        for (unsigned bit = 0; bit < bits_; ++bit, base *= base) squares_[bit] = base;
        // The powers of 2^bit to 2^(bit + 1) - 1 are those of 0 to 2^bit - 1 times the bit's square.
        low_[0] = 1.0;
        const unsigned lowLast = std::min(maxPeriods, kLowCount - 1);
        for (unsigned bit = 0, size = 1; size <= lowLast; ++bit, size *= 2) {
            for (unsigned n = 0; n < size && size + n <= lowLast; ++n) low_[size + n] = low_[n] * squares_[bit];
        }
    }

    double Power(unsigned periods) const {
        double power = low_[periods & (kLowCount - 1)];
        for (unsigned bit = kLowBits; bit < bits_; ++bit) {
            if (((periods >> bit) & 1U) != 0) power *= squares_[bit];
        }
        return power;
    }

private:
    static constexpr unsigned kMaxBits = 16;
    static constexpr unsigned kLowBits = 6;
    static constexpr unsigned kLowCount = 1U << kLowBits;
    unsigned bits_;
    // Only the entries the constructor fills are ever read.
    std::array<double, kMaxBits> squares_;
    std::array<double, kLowCount> low_;
};

// The payment that repays presentValue in `periods` payments.
inline double AnnuityPayment(double rate, double periods, double presentValue) {
    using namespace annuity_detail;
    if (rate == 0.0) return Quotient(presentValue, periods);
    return Quotient(presentValue * rate, 1.0 - DiscountFactor(rate, periods));
}

// The amount that payments of `payment` repay at a rate other than 0, from the discount
// factor (1 + rate) ^ -periods of their number.
inline double AnnuityPresentValueOfDiscount(double rate, double discount, double payment) {
    return annuity_detail::Quotient(payment * (1.0 - discount), rate);
}

// The amount that `periods` payments of `payment` repay.
inline double AnnuityPresentValue(double rate, double periods, double payment) {
    using namespace annuity_detail;
    if (rate == 0.0) return payment * periods;
    return AnnuityPresentValueOfDiscount(rate, DiscountFactor(rate, periods), payment);
}

// The number of payments of `payment` that repay presentValue (not rounded to whole months).
inline double AnnuityPeriods(double rate, double payment, double presentValue) {
    using namespace annuity_detail;
    if (rate == 0.0) return Quotient(presentValue, payment);
    const double remaining = 1.0 - Quotient(presentValue * rate, payment);
    if (!(remaining > 0.0) || !(rate > -1.0)) return kFailed;
    return Quotient(-std::log(remaining), std::log1p(rate));
}

}  // namespace cindral
