#pragma once

#include "engine/EngineContext.h"
#include "model/Currency.h"

#include <optional>
#include <string_view>

namespace cindral {

// The values of the highlighted loan row that the interview's loan page hands to a solver.
struct LoanCalcValues {
    Currency LoanCalcAmount;   // loan amount (the remaining balance of a loan already owed)
    Currency LoanCalcRate;     // annual rate in percent
    Currency LoanCalcPayment;  // monthly payment
    Currency LoanCalcMonths;   // number of monthly payments
};

// What a solver gives back: the value for the highlighted cell (0 when it could not solve)
// and, when it refused, the message box to show (warning icon, after the system beep).
struct LoanCalcResult {
    Currency Value;
    std::optional<EngineMessage> Message;
};

// The calculator reads an annual rate strictly between 0 and 1 as a fraction (0.5 is 50 %).

// The amount that `months` payments of `payment` repay at the rate.
LoanCalcResult SolveLoanBalance(Currency payment, Currency rate, Currency months);
// The annual rate in percent, two decimals, at which `months` payments repay the amount.
LoanCalcResult SolveLoanRate(Currency payment, Currency amount, Currency months);
// The monthly payment that repays the amount in `months` payments (0 for 0 months).
LoanCalcResult SolveLoanPayment(Currency amount, Currency rate, Currency months);
// The number of payments (four decimals, not whole months) that repay the amount; the message
// names the smallest payment with the plan's currency sign (UTF-8).
LoanCalcResult SolveLoanMonths(Currency amount, Currency rate, Currency payment, std::string_view sign = "$");

// The monthly rate (0 to 0.1) at which `months` payments of `payment` repay the amount, found
// by bisection in at most 20 trials and rounded to the monthly rate of a two-decimal annual
// percentage. Used by SolveLoanRate.
double FindMonthlyRate(double months, double payment, double amount);

}  // namespace cindral
