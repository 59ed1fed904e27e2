#include "engine/LoanMath.h"

#include "engine/Annuity.h"
#include "engine/Money.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace cindral {

namespace {

// One month of a loan: the month's interest added, the payment taken off. Nothing when the
// figures cannot be formed.
std::optional<Currency> NextBalance(Currency balance, Currency payment, double monthlyRate) {
    const std::optional<Currency> interest = TryRoundMoney(balance.ToDouble() * monthlyRate);
    if (!interest) return std::nullopt;
    const std::int64_t rawPayment = payment.Raw();
    std::int64_t less = 0;
    if (__builtin_sub_overflow(balance.Raw(), rawPayment, &less)) return std::nullopt;
    return TryAdd(Currency::FromRaw(less), *interest);
}

Currency Floored(Currency balance) { return balance < Currency() ? Currency() : balance; }

}  // namespace

double LoanMonthlyRate(Currency annualPercent) { return annualPercent.ToDouble() / 12.0 / 100.0; }

double TypedMonthlyRate(Currency annualPercent) {
    const double rate = LoanMonthlyRate(annualPercent);
    const double annual = rate * 1200.0;
    return (annual > 0.0 && annual < 1.0) ? rate * 100.0 : rate;
}

bool CheckLoanPayment(Currency amount, Currency rate, long long term, Currency payment) {
    if (amount.IsZero() && rate.IsZero() && term == 0 && payment.IsZero()) return true;
    const double r = TypedMonthlyRate(rate);
    if (r < 0.0 || amount <= Currency() || term < 0) return false;
    const double exact = AnnuityPayment(r, static_cast<double>(term), amount.ToDouble());
    if (!std::isfinite(exact)) return false;
    const double difference = std::fabs(exact - payment.ToDouble());
    if (difference < 0.5) return true;
    // The difference is measured against the size of the payment, so a payment of the wrong
    // sign never passes as a small relative difference.
    const double size = std::fabs(payment.ToDouble());
    return size > 0.0 && difference / size <= 0.01;
}

Currency RemainingLoanBalance(Currency rate, Currency balance, Currency payment, long long payments) {
    const double r = LoanMonthlyRate(rate);
    Currency b = balance;
    for (long long k = 0; k < payments; ++k) {
        if (const auto next = NextBalance(b, payment, r)) b = *next;
    }
    return Floored(b);
}

Currency LoanInterestForMonth(Currency rate, long long term, Currency payment, long long month) {
    const long long left = term - month + 1;
    if (left <= 0) return Currency();
    const double r = LoanMonthlyRate(rate);
    const double owed = AnnuityPresentValue(r, static_cast<double>(left), payment.ToDouble());
    return TryRoundMoney(owed * r).value_or(Currency());
}

Currency OnePayInterest(const LoanLine& loan) { return TimesRate(loan.Amount, LoanMonthlyRate(loan.Rate)); }

LoanPayment LoanPaymentForMonth(const LoanLine& loan, long long loanMonth) {
    if (loanMonth < 1 || loan.Term < loanMonth) return {};
    if (IsOnePayLoan(loan)) {
        return {OnePayInterest(loan), loan.Term == loanMonth ? loan.Amount : Currency()};
    }
    const Currency interest = LoanInterestForMonth(loan.Rate, loan.Term, loan.Payment, loanMonth);
    return {interest, loan.Payment - interest};
}

Currency InterestForMonths(const EngineContext& context, const CashPlanResults& cashPlan, int fromMonth, int toMonth) {
    Currency total;
    for (int m = std::max(fromMonth, 1); m <= std::min(toMonth, kForecastMonths); ++m) {
        total += cashPlan.LineOfCreditInterestByMonth[m];
        ForEachLoan(context.Plan, [&](LoanList, const LoanLine& loan, int start) {
            total += LoanPaymentForMonth(loan, m - start + 1).Interest;
        });
    }
    return total;
}

LoanBalanceSchedule::LoanBalanceSchedule(Currency rate, Currency amount, Currency payment) {
    const double r = LoanMonthlyRate(rate);
    balances_[0] = amount;
    for (std::size_t k = 1; k < balances_.size(); ++k) {
        balances_[k] = NextBalance(balances_[k - 1], payment, r).value_or(balances_[k - 1]);
    }
}

Currency LoanBalanceSchedule::After(int payments) const {
    return Floored(balances_[static_cast<std::size_t>(std::clamp(payments, 0, kMaxPayments))]);
}

void AddLoanParts(LoanParts& parts, const LoanLine& loan, const LoanBalanceSchedule& balances, int elapsed) {
    const long long monthsLeft = static_cast<long long>(loan.Term) - elapsed;
    if (IsOnePayLoan(loan)) {
        if (monthsLeft <= 0) return;  // the principal was paid in month Term
        (monthsLeft <= 12 ? parts.Notes : parts.LongTerm) += loan.Amount;
        return;
    }
    if (monthsLeft < 0) return;  // repaid
    const Currency longTerm = monthsLeft >= 12 ? balances.After(elapsed + 12) : Currency();
    const Currency balance = elapsed == 0 ? loan.Amount : balances.After(elapsed);
    if (longTerm.IsZero()) {
        parts.Notes += balance;
    } else {
        parts.CurrentMaturities += balance - longTerm;
    }
    parts.LongTerm += longTerm;
}

}  // namespace cindral
