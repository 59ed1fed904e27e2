/*
 * Gives an equal-payment loan's payment, present value and number of periods, each as a plain
 * division when the rate is 0. Every division goes through Quotient, so a zero denominator comes
 * back as NaN rather than an infinity.
 */
#include "engine/Annuity.h"

#include <cmath>
#include <limits>

namespace cindral {

namespace {

constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();

double Quotient(double numerator, double denominator) { return denominator == 0.0 ? kFailed : numerator / denominator; }

// (1 + rate) ^ -periods: what one unit paid after `periods` months is worth today.
double DiscountFactor(double rate, double periods) { return std::pow(1.0 + rate, -periods); }

}  // namespace

double AnnuityPayment(double rate, double periods, double presentValue) {
    if (rate == 0.0) return Quotient(presentValue, periods);
    return Quotient(presentValue * rate, 1.0 - DiscountFactor(rate, periods));
}

double AnnuityPresentValue(double rate, double periods, double payment) {
    if (rate == 0.0) return payment * periods;
    return Quotient(payment * (1.0 - DiscountFactor(rate, periods)), rate);
}

double AnnuityPeriods(double rate, double payment, double presentValue) {
    if (rate == 0.0) return Quotient(presentValue, payment);
    const double remaining = 1.0 - Quotient(presentValue * rate, payment);
    // The payment must exceed the month's interest for the log to exist: 1000 at 0.01 with a
    // payment of 10 leaves remaining 0, and so NaN. A rate of -1 or less has no log1p.
    if (!(remaining > 0.0) || !(rate > -1.0)) return kFailed;
    return Quotient(-std::log(remaining), std::log1p(rate));
}

}  // namespace cindral
