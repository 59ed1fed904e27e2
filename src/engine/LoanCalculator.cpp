/*
 * Solves the loan calculator for one unknown value of a loan (the balance, the payment, the number
 * of payments or the annual rate) from the other three. Each solver first runs its parameter
 * checks through a Checks object. If any check fails, the solver returns value 0 with a message.
 * Otherwise it works the annuity formula in double precision and rounds the answer to money. The
 * rate is found by bisection in FindMonthlyRate because the formula cannot be solved for it
 * directly.
 */
#include "engine/LoanCalculator.h"

#include "engine/Annuity.h"
#include "engine/LoanMath.h"
#include "engine/Money.h"
#include "engine/MoneyFormat.h"

#include <cmath>
#include <string>

namespace cindral {

namespace {

constexpr const char* kTitle = "Invalid Parameter";
constexpr const char* kPrefix = "Invalid parameter!  ";
constexpr const char* kOutOfRange = "Invalid parameter!   One or more of your loan parameters are out of range.  ";
constexpr const char* kZeroBalance = "Remaining balance cannot be zero.  ";
constexpr const char* kPaymentTooLarge = "Payment must be less than the Remaining Balance.  ";
constexpr const char* kNoRate = "Can not calculate interest rate.  Check the parameters you have entered.  ";
constexpr const char* kRateTooHigh = "Interest rate cannot exceed 100%";
constexpr const char* kNoTerm = "Can not calculate number of months.  Monthly payment must be greater than ";

// The parameter checks of one request. Every failing check replaces the message, so the last
// failing check is the one the user reads.
class Checks {
public:
    void Fail(bool failed, const char* message) {
        if (failed) message_ = message;
    }
    // The first three checks of every solver: a rate or amount below 0 is out of range.
    void FailNegative(double monthlyRate, Currency first, Currency second) {
        // SolveLoanRate passes 0.0 as the rate, so for that solver the first check never fails.
        Fail(monthlyRate < 0.0, kOutOfRange);
        Fail(first < Currency(), kOutOfRange);
        Fail(second < Currency(), kOutOfRange);
    }
    bool Passed() const { return message_ == nullptr; }
    LoanCalcResult Refusal() const { return Refuse(message_); }
    static LoanCalcResult Refuse(const char* message) {
        // Every refusal made here shares one title and puts the fixed prefix before the message
        // text.
        return {Currency(), EngineMessage{kTitle, std::string(kPrefix) + message}};
    }

private:
    const char* message_ = nullptr;
};

// A solved amount, or the out-of-range refusal when the formula gave no usable number.
LoanCalcResult Solved(double value) {
    // When the value cannot be rounded to money, the caller gets value 0 and the out-of-range
    // message instead.
    if (const auto money = TryRoundMoney(value)) return {*money, std::nullopt};
    return Checks::Refuse(kOutOfRange);
}

double RoundToHundredths(double value) {
    // nearbyint rounds in the current rounding mode, which is to nearest with halves to even by
    // default; 5.004 becomes 5.00.
    return std::nearbyint(value * 100.0) / 100.0;
}

}  // namespace

LoanCalcResult SolveLoanBalance(Currency payment, Currency rate, Currency months) {
    // An annual rate typed between 0 and 1 is read as a fraction, so 0.5 gives the same monthly
    // rate as 50.
    const double r = TypedMonthlyRate(rate);
    Checks checks;
    checks.FailNegative(r, months, payment);
    if (!checks.Passed()) return checks.Refusal();
    return Solved(AnnuityPresentValue(r, months.ToDouble(), payment.ToDouble()));
}

LoanCalcResult SolveLoanPayment(Currency amount, Currency rate, Currency months) {
    const double r = TypedMonthlyRate(rate);
    Checks checks;
    checks.FailNegative(r, amount, months);
    checks.Fail(amount.IsZero(), kZeroBalance);
    if (!checks.Passed()) return checks.Refusal();
    if (months.IsZero()) return {};  // nothing to spread the amount over: 0, without a message
    return Solved(AnnuityPayment(r, months.ToDouble(), amount.ToDouble()));
}

LoanCalcResult SolveLoanMonths(Currency amount, Currency rate, Currency payment, std::string_view sign) {
    const double r = TypedMonthlyRate(rate);
    Checks checks;
    checks.FailNegative(r, amount, payment);
    checks.Fail(amount.IsZero(), kZeroBalance);
    // This check runs after the zero-balance check, so a zero amount with a positive payment shows
    // the payment message.
    checks.Fail(amount < payment, kPaymentTooLarge);
    if (!checks.Passed()) return checks.Refusal();
    if (const auto months = TryRoundMoney(AnnuityPeriods(r, payment.ToDouble(), amount.ToDouble()))) {
        return {*months, std::nullopt};
    }
    // The payment never repays the loan: it does not exceed the first month's interest.
    const Currency interest = TryRoundMoney(r * amount.ToDouble()).value_or(Currency());
    // This refusal is titled with a space and the product name, not with the invalid-parameter
    // title and prefix.
    std::string title(" ");
    title.append(kProductName);
    std::string text(kNoTerm);
    text.append(FormatWholeDollars(interest, true, sign)).append(".");
    return {Currency(), EngineMessage{std::move(title), std::move(text)}};
}

LoanCalcResult SolveLoanRate(Currency payment, Currency amount, Currency months) {
    Checks checks;
    checks.FailNegative(0.0, amount, months);
    checks.Fail(payment < Currency(), kOutOfRange);
    checks.Fail(amount.IsZero(), kZeroBalance);
    // Only one of the two checks runs. A payment above the amount rules out a rate. Otherwise,
    // payments that total less than the amount would need a negative rate: 12 payments of 50 on
    // 1000 total 600, so the result is the no-rate message.
    if (amount < payment) {
        checks.Fail(true, kPaymentTooLarge);
    } else {
        checks.Fail(months.ToDouble() * payment.ToDouble() < amount.ToDouble(), kNoRate);
    }
    if (!checks.Passed()) return checks.Refusal();
    const double monthly = FindMonthlyRate(months.ToDouble(), payment.ToDouble(), amount.ToDouble());
    // A monthly rate times 1200 is the annual percentage, kept on hundredths.
    const double annual = RoundToHundredths(monthly * 12.0 * 100.0);
    // The search reaches a monthly rate of 0.1, which is 120 % a year, so results between 100 and
    // 120 are refused here without the prefix.
    if (annual > 100.0) return {Currency(), EngineMessage{kTitle, kRateTooHigh}};
    return {RoundMoney(annual), std::nullopt};
}

double FindMonthlyRate(double months, double payment, double amount) {
    constexpr int kMaxTrials = 20;
    double high = 0.1;
    double low = 0.0;
    double trial = 0.0;
    double mid = 0.0;
    // trial starts at 0, so a payment under 0.01 ends the loop before any trial and gives rate 0.
    for (int n = 0; n < kMaxTrials && !(std::fabs(trial - payment) < 0.01); ++n) {
        mid = (high + low) / 2.0;
        trial = AnnuityPayment(mid, months, amount);
        if (!std::isfinite(trial)) break;
        // A higher rate raises the payment, so a trial above the target lowers the top of the
        // bracket and a trial below it raises the bottom.
        if (trial > payment) high = mid;
        if (trial < payment) low = mid;
        if (trial == payment || std::fabs(high - low) < 0.0000001) break;
    }
    // A midpoint of 0.00416 gives 4.992, which rounds to 4.99 and is returned as 4.99 / 1200 a
    // month.
    return RoundToHundredths(mid * 1200.0) / 1200.0;
}

}  // namespace cindral
