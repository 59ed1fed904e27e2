#pragma once

namespace cindral {

// The three annuity formulas of a loan repaid by equal payments at the end of each month, with
// no value left at the end. rate is the rate per month (0.01 for 12 % a year). Every caller in
// the engine goes through these, so the same inputs always give the same double.
//
// A result that cannot be formed (no periods, a payment that never repays, a rate of -100 %)
// comes back as NaN or an infinity; the caller decides what a failure means for it.

// The payment that repays presentValue in `periods` payments.
double AnnuityPayment(double rate, double periods, double presentValue);

// The amount that `periods` payments of `payment` repay.
double AnnuityPresentValue(double rate, double periods, double payment);

// The number of payments of `payment` that repay presentValue (not rounded to whole months).
double AnnuityPeriods(double rate, double payment, double presentValue);

}  // namespace cindral
