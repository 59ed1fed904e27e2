#include "engine/LoanMath.h"

#include "engine/Annuity.h"
#include "engine/Money.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace cindral {

namespace {

// One month of a loan: b - (payment - b x rate), that is the month's interest added and the
// payment taken off, worked in double precision and rounded once (halves to even). The balance
// is kept when the figure cannot be formed.
Currency NextBalance(Currency balance, Currency payment, double monthlyRate) {
    const double b = balance.ToDouble();
    return TryRoundMoney(b - (payment.ToDouble() - b * monthlyRate)).value_or(balance);
}

Currency Floored(Currency balance) {
    return balance < Currency() ? Currency() : balance;
}

// The interest on an amount owed.
Currency InterestOnOwed(double monthlyRate, double owed) {
    return TryRoundMoney(owed * monthlyRate).value_or(Currency());
}

// The interest on the present value of the `left` payments still due.
Currency InterestOnPaymentsLeft(double monthlyRate, long long left, Currency payment) {
    if (left <= 0) return Currency();
    return InterestOnOwed(monthlyRate, AnnuityPresentValue(monthlyRate, static_cast<double>(left), payment.ToDouble()));
}

}  // namespace

double LoanMonthlyRate(Currency annualPercent) {
    return annualPercent.ToDouble() / 12.0 / 100.0;
}

double TypedMonthlyRate(Currency annualPercent) {
    const double rate = LoanMonthlyRate(annualPercent);
    // Tested on the annual rate itself: 1 / 1200 * 1200 falls just short of 1.
    const double annual = annualPercent.ToDouble();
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
    for (long long k = 0; k < payments; ++k) b = NextBalance(b, payment, r);
    return Floored(b);
}

Currency LoanInterestForMonth(Currency rate, long long term, Currency payment, long long month) {
    return InterestOnPaymentsLeft(LoanMonthlyRate(rate), term - month + 1, payment);
}

Currency OnePayInterest(const LoanLine& loan) {
    return TimesRate(loan.Amount, LoanMonthlyRate(loan.Rate));
}

LoanPayment LoanPaymentForMonth(const LoanLine& loan, long long loanMonth) {
    return LoanPaymentForMonth(loan, LoanMonthlyRate(loan.Rate), loanMonth);
}

LoanPayment LoanPaymentForMonth(const LoanLine& loan, double monthlyRate, long long loanMonth) {
    if (loanMonth < 1 || loan.Term < loanMonth) return {};
    if (IsOnePayLoan(loan)) {
        return {TimesRate(loan.Amount, monthlyRate), loan.Term == loanMonth ? loan.Amount : Currency()};
    }
    const Currency interest = InterestOnPaymentsLeft(monthlyRate, loan.Term - loanMonth + 1, loan.Payment);
    return {interest, loan.Payment - interest};
}

void LoanPaymentsForMonths(const LoanLine& loan, double monthlyRate, long long firstLoanMonth,
                           std::span<LoanPayment> payments) {
    // Loan months 1 to Term pay; the others pay nothing.
    const long long term = loan.Term;
    const auto count = static_cast<long long>(payments.size());
    const long long from = std::clamp(1 - firstLoanMonth, 0LL, count);        // loan month 1
    const long long to = std::clamp(term - firstLoanMonth + 1, from, count);  // past loan month Term
    std::fill(payments.begin(), payments.begin() + from, LoanPayment{});
    std::fill(payments.begin() + to, payments.end(), LoanPayment{});
    if (from == to) return;
    if (IsOnePayLoan(loan)) {
        // The same interest every month, the principal with the last payment.
        const Currency interest = TimesRate(loan.Amount, monthlyRate);
        for (long long k = from; k < to; ++k) payments[static_cast<std::size_t>(k)] = {interest, Currency()};
        if (to == term - firstLoanMonth + 1) payments[static_cast<std::size_t>(to - 1)].Principal = loan.Amount;
        return;
    }
    if (monthlyRate == 0.0) {
        for (long long k = from; k < to; ++k) {
            payments[static_cast<std::size_t>(k)] = LoanPaymentForMonth(loan, monthlyRate, firstLoanMonth + k);
        }
        return;
    }
    // The interest on the present value of the payments still due.
    const long long mostLeft = term - (firstLoanMonth + from) + 1;  // payments left in the first month
    const GrowthPowers powers(monthlyRate, static_cast<unsigned>(mostLeft));
    const double payment = loan.Payment.ToDouble();
    // A block of months at a time, each step over the whole block, so that the months'
    // divisions overlap.
    constexpr long long kBlock = 64;
    std::array<double, kBlock> values;
    for (long long begin = from; begin < to; begin += kBlock) {
        const auto n = static_cast<std::size_t>(std::min(kBlock, to - begin));
        const long long left = mostLeft - (begin - from);
        for (std::size_t i = 0; i < n; ++i)
            values[i] = powers.Power(static_cast<unsigned>(left - static_cast<long long>(i)));
        for (std::size_t i = 0; i < n; ++i) {
            const double owed = AnnuityPresentValueOfDiscount(monthlyRate, 1.0 / values[i], payment);
            values[i] = InTenThousandths(owed * monthlyRate);
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::optional<std::int64_t> raw = TryRoundRaw(values[i]);
            const Currency interest = raw ? Currency::FromRaw(*raw) : Currency();
            payments[static_cast<std::size_t>(begin) + i] = {interest, loan.Payment - interest};
        }
    }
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

LoanBalanceSchedule::LoanBalanceSchedule(Currency rate, Currency amount, Currency payment, int payments) {
    const Terms terms{LoanMonthlyRate(rate), amount, payment, payments};
    WorkOut(std::span(&terms, 1), std::span(this, 1));
}

void LoanBalanceSchedule::WorkOut(std::span<const Terms> loans, std::span<LoanBalanceSchedule> schedules) {
    int longest = 0;
    for (std::size_t i = 0; i < loans.size(); ++i) {
        LoanBalanceSchedule& s = schedules[i];
        s.payments_ = std::clamp(loans[i].Payments, 0, kMaxPayments);
        s.balances_[0] = loans[i].Amount.Raw();
        longest = std::max(longest, s.payments_);
    }
    for (std::size_t k = 1; k <= static_cast<std::size_t>(longest); ++k) {
        for (std::size_t i = 0; i < loans.size(); ++i) {
            LoanBalanceSchedule& s = schedules[i];
            if (static_cast<int>(k) > s.payments_) continue;
            const Terms& loan = loans[i];
            s.balances_[k] = NextBalance(Currency::FromRaw(s.balances_[k - 1]), loan.Payment, loan.MonthlyRate).Raw();
        }
    }
}

Currency LoanBalanceSchedule::After(int payments) const {
    return Floored(Currency::FromRaw(balances_[static_cast<std::size_t>(std::clamp(payments, 0, payments_))]));
}

void AddLoanParts(LoanParts& parts, const LoanLine& loan, const LoanBalanceSchedule* balances, int elapsed) {
    const long long monthsLeft = static_cast<long long>(loan.Term) - elapsed;
    if (IsOnePayLoan(loan)) {
        if (monthsLeft <= 0) return;  // the principal was paid in month Term
        (monthsLeft <= 12 ? parts.Notes : parts.LongTerm) += loan.Amount;
        return;
    }
    if (monthsLeft < 0 || balances == nullptr) return;  // repaid
    const Currency longTerm = monthsLeft >= 12 ? balances->After(elapsed + 12) : Currency();
    const Currency balance = elapsed == 0 ? loan.Amount : balances->After(elapsed);
    if (longTerm.IsZero()) {
        parts.Notes += balance;
    } else {
        parts.CurrentMaturities += balance - longTerm;
    }
    parts.LongTerm += longTerm;
}

void AddLoanPartsByMonth(LoanPartsByMonth& partsByMonth, const LoanLine& loan, const LoanBalanceSchedule* balances,
                         int startMonth) {
    // AddLoanParts month after month, with what holds for the whole loan settled beforehand:
    // its kind, and the months (elapsed 1 to Term) in which some of it is left.
    const bool onePay = IsOnePayLoan(loan);
    if (!onePay && balances == nullptr) return;
    const long long term = loan.Term;
    const Currency amount = loan.Amount;
    const int first = std::max(startMonth, 1);
    // A standard loan until its last payment is made, a one-pay loan until the month before.
    const auto last =
        static_cast<int>(std::min<long long>(kForecastMonths, startMonth - 1LL + term - (onePay ? 1 : 0)));
    if (onePay) {
        for (int m = first; m <= last; ++m) {
            const long long monthsLeft = term - (m - startMonth + 1);
            LoanParts& parts = partsByMonth[static_cast<std::size_t>(m)];
            (monthsLeft <= 12 ? parts.Notes : parts.LongTerm) += amount;
        }
        return;
    }
    for (int m = first; m <= last; ++m) {
        const int elapsed = m - startMonth + 1;
        const long long monthsLeft = term - elapsed;
        LoanParts& parts = partsByMonth[static_cast<std::size_t>(m)];
        const Currency balance = balances->After(elapsed);
        const Currency longTerm = monthsLeft >= 12 ? balances->After(elapsed + 12) : Currency();
        if (longTerm.IsZero()) {
            parts.Notes += balance;
        } else {
            parts.CurrentMaturities += balance - longTerm;
            parts.LongTerm += longTerm;
        }
    }
}

}  // namespace cindral
