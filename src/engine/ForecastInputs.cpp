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
        if (IsOnePayLoan(line)) return;
        // The balance sheet reads a loan's balance up to its term, and at most twelve months
        // past the end of the forecast.
        const int months = std::min<int>(line.Term, kForecastMonths - start + 1 + 12);
        terms[standard] = {line.Rate, line.Amount, line.Payment, months};
        loan.Balances = &Schedules[standard++];
    });
    LoanBalanceSchedule::WorkOut(std::span(terms.data(), standard), std::span(Schedules.data(), standard));

    // Month by month across the loans, so that the loans' independent figures overlap.
    std::array<double, 80> rates{};
    for (std::size_t i = 0; i < LoanCount; ++i) rates[i] = LoanMonthlyRate(Loans[i].Line->Rate);
    for (int m = 1; m <= kForecastMonths; ++m) {
        for (std::size_t i = 0; i < LoanCount; ++i) {
            const Loan& loan = Loans[i];
            const int loanMonth = m - loan.StartMonth + 1;
            if (loanMonth < 1 || loanMonth > loan.Line->Term) continue;  // not running: nothing paid
            const LoanPayment paid = LoanPaymentForMonth(*loan.Line, rates[i], loanMonth);
            LoanInterest[m] += paid.Interest;
            LoanPrincipal[m] += paid.Principal;
        }
    }
}

}  // namespace cindral
