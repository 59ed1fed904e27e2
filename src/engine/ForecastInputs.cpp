#include "engine/ForecastInputs.h"

#include "engine/MonthSums.h"
#include "engine/PlanRules.h"

#include <algorithm>
#include <span>

namespace cindral {

ForecastInputs::ForecastInputs(const EngineContext& context)
    : Context(context),
      Plan(context.Plan),
      Assets(context),
      AssetMonths(AssetMovementsByMonth(Assets)),
      Burden(PayrollBurden(context.Plan)) {
    for (int m = 1; m <= kForecastMonths; ++m) Sales[m] = SalesForMonth(Plan, m);

    std::array<LoanBalanceSchedule::Terms, 80> terms{};
    std::size_t standard = 0;
    cindral::ForEachLoan(Plan, [&](LoanList list, const LoanLine& line, int start) {
        if (line.Amount.IsZero() && line.Payment.IsZero() && line.Term == 0) return;  // an empty line
        Loan& loan = Loans[LoanCount++];
        loan.Line = &line;
        loan.List = list;
        loan.StartMonth = start;
        loan.MonthlyRate = LoanMonthlyRate(line.Rate);
        if (IsOnePayLoan(line)) return;
        // The balance sheet reads a loan's balance up to its term, and at most twelve months
        // past the end of the forecast.
        const int months = std::min<int>(line.Term, kForecastMonths - start + 1 + 12);
        terms[standard] = {loan.MonthlyRate, line.Amount, line.Payment, months};
        loan.Balances = &Schedules[standard++];
    });
    LoanBalanceSchedule::WorkOut(std::span(terms.data(), standard), std::span(Schedules.data(), standard));

    // Loan by loan over the months each one runs in the forecast; each month's totals still
    // take the loans in list order. A one-pay loan's interest is rounded loan by loan, as the
    // interest the profit and loss statement, the ratios and the charts add up is, so that the
    // cash plan's interest line and theirs are the same figures.
    std::array<LoanPayment, kForecastMonths> paid;
    for (std::size_t i = 0; i < LoanCount; ++i) {
        const Loan& loan = Loans[i];
        const int first = std::max(loan.StartMonth, 1);
        const int last =
            static_cast<int>(std::min<long long>(kForecastMonths, loan.StartMonth + loan.Line->Term - 1LL));
        if (last < first) continue;  // not running: nothing paid
        const std::span months(paid.data(), static_cast<std::size_t>(last - first + 1));
        LoanPaymentsForMonths(*loan.Line, loan.MonthlyRate, first - loan.StartMonth + 1, months);
        for (int m = first; m <= last; ++m) {
            const LoanPayment& payment = months[static_cast<std::size_t>(m - first)];
            LoanInterest[m] += payment.Interest;
            LoanPrincipal[m] += payment.Principal;
        }
    }
}

}  // namespace cindral
