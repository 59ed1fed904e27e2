#pragma once

#include "engine/EngineContext.h"
#include "engine/EngineResults.h"
#include "engine/PlanRules.h"
#include "model/Currency.h"
#include "model/PlanRecord.h"

#include <array>
#include <cstdint>
#include <span>

namespace cindral {

// A loan's Rate (percent a year) as a monthly rate: Rate / 12 / 100.
double LoanMonthlyRate(Currency annualPercent);
// The monthly rate as the loan check and the loan calculator read a typed rate: an annual rate
// strictly between 0 and 1 is taken as a fraction, so 0.08 means 8 %.
double TypedMonthlyRate(Currency annualPercent);

// True when the payment agrees with amount, rate (percent a year) and term (months): within
// 0.50, or within 1 % of the payment. An empty line (all four 0) agrees; a negative rate or
// term, an amount of 0 or less, and values the check cannot work with do not.
bool CheckLoanPayment(Currency amount, Currency rate, long long term, Currency payment);

// The balance left after `payments` monthly payments: each month adds its interest and takes
// the payment off; never below 0. A month whose figures cannot be formed is skipped.
Currency RemainingLoanBalance(Currency rate, Currency balance, Currency payment, long long payments);

// The interest part of the payment of loan month `month` (1 for the first payment) of a
// standard loan: the interest on the present value of the payments still due; 0 once the term
// is over or when it cannot be formed.
Currency LoanInterestForMonth(Currency rate, long long term, Currency payment, long long month);

// The monthly interest of a one-pay loan: Amount x Rate / 12 / 100.
Currency OnePayInterest(const LoanLine& loan);

// Interest and principal paid on one loan line in its loan month (1 for the first payment);
// both 0 outside 1 to Term.
struct LoanPayment {
    Currency Interest;
    Currency Principal;
};
LoanPayment LoanPaymentForMonth(const LoanLine& loan, long long loanMonth);
// The same with the loan's monthly rate (LoanMonthlyRate of its Rate) worked out beforehand.
LoanPayment LoanPaymentForMonth(const LoanLine& loan, double monthlyRate, long long loanMonth);
// The same for the loan months firstLoanMonth, firstLoanMonth + 1, ..., one for each element of
// payments, worked out together.
void LoanPaymentsForMonths(const LoanLine& loan, double monthlyRate, long long firstLoanMonth,
                           std::span<LoanPayment> payments);

// The plan's four loan lists, line by line: for each line 1 to 20 the loan transferred in,
// the vendor loan, the additional loan and the loan during the projection, with the forecast
// month of the loan's first payment (1 for the start-up lists, its Month for a projection
// loan). Projection loans whose Month lies outside the horizon are left out.
enum class LoanList { TransferredIn, Vendor, Additional, DuringOp };
template <class Visit>
void ForEachLoan(const PlanRecord& plan, Visit&& visit) {
    for (int i = 1; i <= 20; ++i) {
        visit(LoanList::TransferredIn, plan.LoansTransferredIn[i], 1);
        visit(LoanList::Vendor, plan.VendorFinancing[i], 1);
        visit(LoanList::Additional, plan.AdditionalFinancing[i], 1);
        const ProjectionLoanLine& later = plan.FinancingDuringOp[i];
        if (const int start = ProjectionStartMonth(later.Month); start != 0) visit(LoanList::DuringOp, later, start);
    }
}

// The interest expense of months fromMonth to toMonth: the line of credit's interest of the
// given cash plan plus every loan's interest. Months outside 1 to 36 count nothing.
Currency InterestForMonths(const EngineContext& context, const CashPlanResults& cashPlan, int fromMonth, int toMonth);

// The balances of a loan after 0 to 48 payments, worked out once the way
// RemainingLoanBalance works them out one call at a time.
class LoanBalanceSchedule {
public:
    static constexpr int kMaxPayments = 48;

    LoanBalanceSchedule() { balances_[0] = 0; }  // no payments: the balance after any is 0
    // The balances after 0 to `payments` payments (at most kMaxPayments).
    LoanBalanceSchedule(Currency rate, Currency amount, Currency payment, int payments = kMaxPayments);

    // The balance after `payments` payments, never below 0; a count beyond the payments worked
    // out gives the balance after the last of them.
    Currency After(int payments) const;

    // Works out the schedules of several loans month by month side by side: the months of one
    // loan depend on each other, those of different loans do not.
    struct Terms {
        double MonthlyRate = 0.0;  // LoanMonthlyRate of the loan's Rate
        Currency Amount;
        Currency Payment;
        int Payments = kMaxPayments;
    };
    static void WorkOut(std::span<const Terms> loans, std::span<LoanBalanceSchedule> schedules);

private:
    // Raw amounts, and only those up to payments_ set: a forecast keeps a schedule for every
    // loan line, and clearing them all would take longer than working them out.
    std::array<std::int64_t, kMaxPayments + 1> balances_;
    int payments_ = 0;
};

// A loan's balance split by when it falls due: notes (all due within 12 months), current
// maturities (the part of a longer standard loan due within 12 months) and long-term.
struct LoanParts {
    Currency Notes;
    Currency CurrentMaturities;
    Currency LongTerm;
};
// Adds one loan's parts after `elapsed` months (0 at the start) to parts. balances is the
// loan's balance schedule; a one-pay loan needs none.
void AddLoanParts(LoanParts& parts, const LoanLine& loan, const LoanBalanceSchedule* balances, int elapsed);
// Adds one loan's parts at the end of each forecast month from startMonth, the month of its
// first payment, on: partsByMonth[m] for months startMonth to 36.
using LoanPartsByMonth = std::array<LoanParts, kForecastMonths + 1>;  // months 0 to 36
void AddLoanPartsByMonth(LoanPartsByMonth& partsByMonth, const LoanLine& loan, const LoanBalanceSchedule* balances,
                         int startMonth);

}  // namespace cindral
