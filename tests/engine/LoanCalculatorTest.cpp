/*
 * Checks the four loan solvers. Each takes three of the remaining balance, the yearly rate in
 * percent, the monthly payment and the number of months, solves for the fourth, and returns a
 * value with an optional message. Solve lets one table drive all four solvers. Successes must
 * carry no message; refusals must return a zero value and a titled message. The months solver also
 * writes the minimum payment with a currency symbol, and the bisection behind the rate solver is
 * checked on its own at the end.
 */
#include "engine/LoanCalculator.h"
#include "support/CurrencyText.h"

#include <gtest/gtest.h>

#include <string>

namespace cindral {
namespace {

using testing::Money;

enum class Solver { Balance, Rate, Payment, Months };

// The three values in the order the solver takes them.
LoanCalcResult Solve(Solver solver, const char* a, const char* b, const char* c) {
    // The argument orders differ. Balance takes payment, rate, months; Rate takes payment,
    // balance, months; Payment takes balance, rate, months; Months takes balance, rate, payment.
    switch (solver) {
        case Solver::Balance:
            return SolveLoanBalance(Money(a), Money(b), Money(c));
        case Solver::Rate:
            return SolveLoanRate(Money(a), Money(b), Money(c));
        case Solver::Payment:
            return SolveLoanPayment(Money(a), Money(b), Money(c));
        case Solver::Months:
            return SolveLoanMonths(Money(a), Money(b), Money(c));
    }
    // Reached only with a value that no case names.
    return {};
}

TEST(LoanCalculator, SolvesTheHighlightedValue) {
    struct Case {
        Solver solver;
        const char *a, *b, *c;
        const char* result;
    };
    // 12 % a year over 12 months on 10,000 gives 888.4879 a month, and the rounded 888.49 is worth
    // 10,000.0238. At a rate of 0 the values are plain products: 1,200 over 12 months is 100 a
    // month. A rate of 0.5 gives the same payment as 50, while 1 stays at 1 %.
    const Case cases[] = {
        {Solver::Payment, "10000", "12", "12", "888.4879"},
        {Solver::Balance, "888.49", "12", "12", "10000.0238"},
        {Solver::Months, "10000", "12", "888.49", "12.0000"},
        {Solver::Rate, "888.49", "10000", "12", "12.00"},
        {Solver::Rate, "300", "10000", "36", "5.06"},
        {Solver::Months, "10000", "12", "500", "22.4257"},
        {Solver::Balance, "0", "12", "12", "0"},
        {Solver::Payment, "1200", "0", "12", "100"},
        {Solver::Balance, "100", "0", "12", "1200"},
        {Solver::Months, "1200", "0", "100", "12"},
        {Solver::Payment, "10000", "12", "0", "0"},            // no months: 0 without a message
        {Solver::Payment, "10000", "0.5", "12", "1075.8512"},  // 0.5 read as 50 % a year
        {Solver::Payment, "10000", "50", "12", "1075.8512"},
        {Solver::Payment, "12000", "1", "12", "1005.4249"},  // 1 % is not a fraction
    };
    for (const Case& c : cases) {
        const LoanCalcResult r = Solve(c.solver, c.a, c.b, c.c);
        EXPECT_EQ(r.Value, Money(c.result)) << c.a << " " << c.b << " " << c.c;
        EXPECT_FALSE(r.Message.has_value()) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(LoanCalculator, RefusesWithTheLastFailingChecksMessage) {
    const std::string outOfRange =
        "Invalid parameter!  Invalid parameter!   One or more of your loan parameters are out of range.  ";
    const std::string zero = "Invalid parameter!  Remaining balance cannot be zero.  ";
    const std::string tooLarge = "Invalid parameter!  Payment must be less than the Remaining Balance.  ";
    const std::string noRate =
        "Invalid parameter!  Can not calculate interest rate.  Check the parameters you have entered.  ";
    struct Case {
        Solver solver;
        const char *a, *b, *c;
        const std::string* text;
    };
    // When several checks fail, the message is that of the last one to fail.
    const Case cases[] = {
        {Solver::Balance, "-1", "12", "12", &outOfRange},
        {Solver::Balance, "100", "-12", "12", &outOfRange},
        {Solver::Payment, "0", "12", "12", &zero},
        {Solver::Payment, "-5", "12", "12", &outOfRange},
        {Solver::Rate, "0", "0", "12", &zero},
        {Solver::Rate, "100", "0", "12", &tooLarge},  // zero balance, then the payment: the last wins
        {Solver::Rate, "500", "10000", "12", &noRate},
        {Solver::Rate, "20000", "10000", "12", &tooLarge},
        {Solver::Rate, "0", "0", "-1", &zero},           // out of range, then zero balance: the last wins
        {Solver::Months, "0", "12", "100", &tooLarge},   // zero balance, then the payment: the last wins
        {Solver::Months, "-1", "12", "100", &tooLarge},  // out of range, then the payment
        {Solver::Months, "10000", "-1", "100", &outOfRange},
        // Figures the formula cannot hold end in a refusal, never in a garbage amount.
        {Solver::Balance, "900000000000000", "0", "900000000", &outOfRange},
    };
    for (const Case& c : cases) {
        const LoanCalcResult r = Solve(c.solver, c.a, c.b, c.c);
        // Every refusal here returns a zero value alongside its message.
        EXPECT_EQ(r.Value, Currency()) << c.a << " " << c.b << " " << c.c;
        ASSERT_TRUE(r.Message.has_value()) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(r.Message->Title, "Invalid Parameter");
        EXPECT_EQ(r.Message->Text, *c.text) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(LoanCalculator, RefusesARateAbove100Percent) {
    // 2,000 a month for 12 months on 10,000 needs more than 100 % a year. It is refused with a
    // message of its own.
    const LoanCalcResult r = SolveLoanRate(Money("2000"), Money("10000"), Money("12"));
    EXPECT_EQ(r.Value, Currency());
    ASSERT_TRUE(r.Message.has_value());
    EXPECT_EQ(r.Message->Title, "Invalid Parameter");
    EXPECT_EQ(r.Message->Text, "Interest rate cannot exceed 100%");
}

TEST(LoanCalculator, RefusesATermWhenThePaymentNeverRepays) {
    const struct {
        const char *amount, *rate, *payment, *text;
    } cases[] = {
        {"10000", "12", "100", "Can not calculate number of months.  Monthly payment must be greater than $100."},
        {"10000", "12", "50", "Can not calculate number of months.  Monthly payment must be greater than $100."},
        {"2500000", "12", "0", "Can not calculate number of months.  Monthly payment must be greater than $25,000."},
        {"1000", "0", "0", "Can not calculate number of months.  Monthly payment must be greater than $0."},
    };
    // The months solver refuses when the payment does not exceed a month's interest, and names
    // that interest as the minimum. 12 % a year on 10,000 is 100 a month; on 2,500,000 it is
    // 25,000, written with a thousands separator.
    for (const auto& c : cases) {
        const LoanCalcResult r = SolveLoanMonths(Money(c.amount), Money(c.rate), Money(c.payment));
        EXPECT_EQ(r.Value, Currency());
        ASSERT_TRUE(r.Message.has_value());
        EXPECT_EQ(r.Message->Title, " Cindral");
        EXPECT_EQ(r.Message->Text, c.text);
    }
    // The optional fourth argument is the currency symbol; the cases above, which omit it, show $.
    const LoanCalcResult pounds = SolveLoanMonths(Money("10000"), Money("12"), Money("50"), "\u00a3");
    ASSERT_TRUE(pounds.Message.has_value());
    EXPECT_EQ(pounds.Message->Text,
              "Can not calculate number of months.  Monthly payment must be greater than \u00a3100.");
}

TEST(FindMonthlyRate, BisectsWithinItsRange) {
    // The arguments are months, payment and balance, and the result is a monthly rate, so × 1200
    // gives percent a year.
    EXPECT_DOUBLE_EQ(FindMonthlyRate(12, 0.005, 10000), 0.0);  // a payment below 0.01 stops at once
    EXPECT_NEAR(FindMonthlyRate(12, 888.49, 10000) * 1200, 12.0, 1e-9);
    // The search tops out at 120 % a year, which 2,000 a month on 10,000 over 12 months reaches.
    EXPECT_NEAR(FindMonthlyRate(12, 2000, 10000) * 1200, 120.0, 1e-9);  // the top of the range
    // The formula fails at the first trial: the search ends at the mid it reached.
    EXPECT_NEAR(FindMonthlyRate(0, 500, 10000) * 1200, 60.0, 1e-9);
}

}  // namespace
}  // namespace cindral
