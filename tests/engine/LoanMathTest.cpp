/*
 * Tests the loan arithmetic: payment checks, the balance left after k payments, each month's
 * interest and principal, interest summed over a range of forecast months, and the cached powers
 * behind the discount factors. Several tests pair a per-month function with a batch or cached form
 * (LoanBalanceSchedule, LoanPaymentsForMonths, AddLoanPartsByMonth, GrowthPowers). They require
 * exact agreement over every month or period covered, so a change to either side must keep both in
 * step.
 */
#include "engine/Annuity.h"
#include "engine/LoanMath.h"

#include "support/CurrencyText.h"
#include "support/EngineFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace cindral {
namespace {

using testing::Money;

// Each row gives amount, yearly rate in percent, term in months, payment and the expected verdict,
// and its why text is streamed into the failure message. For 10,000 at 12 % over 12 months the
// exact payment is 888.4879. At 880 the payment is 8.4879 (0.96 %) below and passes, while at 870
// it is 18.4879 (2.1 %) below and fails.
TEST(CheckLoanPayment, AcceptsPaymentsWithinHalfAUnitOrOnePercent) {
    struct Case {
        const char* amount;
        const char* rate;
        int term;
        const char* payment;
        bool valid;
        const char* why;
    };
    const Case cases[] = {
        {"0", "0", 0, "0", true, "an empty line"},
        {"10000", "12", 12, "888.4879", true, "the exact payment"},
        {"10000", "12", 12, "888.49", true, "rounded up to the cent"},
        {"10000", "12", 12, "880", true, "0.96 % below"},
        {"10000", "12", 12, "870", false, "2.1 % below"},
        {"10000", "12", 12, "888.0", true, "0.49 below, under half a unit"},
        {"10000", "0.08", 12, "869.88", true, "a rate below 1 read as 8 %"},
        {"10000", "0.08", 12, "833.70", false, "not validated at 0.08 %"},
        {"1200", "0", 12, "100", true, "no interest"},
        {"10000", "12", 0, "888.49", false, "a term of 0"},
        {"10000", "12", 12, "0", false, "no payment"},
        {"0", "12", 12, "888.49", false, "no amount"},
        {"-10000", "12", 12, "888.49", false, "a negative amount"},
        {"10000", "-12", 12, "888.49", false, "a negative rate"},
        {"10000", "12", -12, "888.49", false, "a negative term"},
        {"10000", "12", 12, "-888.49", false, "a payment of the wrong sign"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckLoanPayment(Money(c.amount), Money(c.rate), c.term, Money(c.payment)), c.valid) << c.why;
    }
}

TEST(RemainingLoanBalance, AddsTheMonthsInterestAndTakesThePaymentOff) {
    // One month at 1 %: 10,000 + 100 interest - 888.49 = 9,211.51.
    EXPECT_EQ(RemainingLoanBalance(Money("12"), Money("10000"), Money("888.49"), 1), Money("9211.51"));
    EXPECT_EQ(RemainingLoanBalance(Money("12"), Money("10000"), Money("888.49"), 6), Money("5149.1977"));
    // Each step is rounded once: 73,141.1350 - (3,007.8879 - 731.411350) is 70,864.65844999…
    // in double precision (rounding the interest first would give .6585).
    EXPECT_EQ(RemainingLoanBalance(Money("12"), Money("73141.1350"), Money("3007.8879"), 1), Money("70864.6584"));
    // The twelfth payment overshoots to -0.0267, which is floored.
    EXPECT_EQ(RemainingLoanBalance(Money("12"), Money("10000"), Money("888.49"), 12), Currency());
    // Zero payments leave the amount untouched, and so does the negative count on the next line.
    EXPECT_EQ(RemainingLoanBalance(Money("12"), Money("10000"), Money("888.49"), 0), Money("10000"));
    EXPECT_EQ(RemainingLoanBalance(Money("12"), Money("10000"), Money("888.49"), -3), Money("10000"));
    // A month whose interest cannot be formed is skipped; the others still take the payment off.
    EXPECT_EQ(RemainingLoanBalance(Money("900000000000"), Money("10000000"), Money("10"), 3), Money("10000000"));
}

// The schedule is built once per loan and must equal the one-call result for every count from 0
// through kMaxPayments. The loans include one without interest and one with no payment.
TEST(RemainingLoanBalance, ScheduleAgreesWithOneCallAtATime) {
    const struct {
        const char* rate;
        const char* amount;
        const char* payment;
    } loans[] = {{"12", "10000", "888.49"}, {"6.5", "25000", "766.13"}, {"0", "3600", "100"}, {"18", "5000", "0"}};
    for (const auto& l : loans) {
        const LoanBalanceSchedule schedule(Money(l.rate), Money(l.amount), Money(l.payment));
        for (int k = 0; k <= LoanBalanceSchedule::kMaxPayments; ++k) {
            EXPECT_EQ(schedule.After(k), RemainingLoanBalance(Money(l.rate), Money(l.amount), Money(l.payment), k))
                << l.amount << " " << k;
        }
    }
}

TEST(LoanInterestForMonth, IsTheInterestOnWhatIsStillOwed) {
    // LoanInterestForMonth receives no amount. Month 1 is 1 % of the present value of twelve
    // payments of 888.49, about 10,000.02, hence 100.0002 rather than 100. Months past the
    // 12-month term give zero.
    const std::pair<int, const char*> cases[] = {{1, "100.0002"}, {2, "92.1153"}, {12, "8.7969"}, {13, "0"}, {40, "0"}};
    for (const auto& [month, interest] : cases) {
        EXPECT_EQ(LoanInterestForMonth(Money("12"), 12, Money("888.49"), month), Money(interest)) << month;
    }
    // With no interest rate there is no interest, whatever the payment.
    EXPECT_EQ(LoanInterestForMonth(Money("0"), 12, Money("100"), 1), Currency());
    // A rate of -100 % a year per month makes the present value blow up: no interest.
    EXPECT_EQ(LoanInterestForMonth(Money("-1200"), 12, Money("100"), 1), Currency());
}

TEST(LoanPaymentForMonth, OnePayLoansPayInterestMonthlyAndThePrincipalAtTheEnd) {
    // The trailing 1 makes a one-pay loan, whose monthly interest is 5,000 × 9 % / 12 = 37.5 in
    // each of its six months.
    const LoanLine onePay = testing::MakeLoan("Bridge", "5000", "9", 6, "0", 1);
    for (int n = 1; n <= 6; ++n) {
        const LoanPayment paid = LoanPaymentForMonth(onePay, n);
        EXPECT_EQ(paid.Interest, Money("37.5")) << n;
        EXPECT_EQ(paid.Principal, n == 6 ? Money("5000") : Currency()) << n;
    }
    // Months outside the term, whether after it or before month 1, carry no interest.
    EXPECT_EQ(LoanPaymentForMonth(onePay, 7).Interest, Currency());
    EXPECT_EQ(LoanPaymentForMonth(onePay, 0).Interest, Currency());
    // Any LoanType other than 0 is a one-pay loan.
    LoanLine otherType = onePay;
    otherType.LoanType = 2;
    EXPECT_EQ(LoanPaymentForMonth(otherType, 6).Principal, Money("5000"));

    const LoanLine standard = testing::MakeLoan("Van", "10000", "12", 12, "888.49");
    // A standard loan splits its payment: 888.49 - 100.0002 of interest leaves 788.4898 of
    // principal.
    EXPECT_EQ(LoanPaymentForMonth(standard, 1).Interest, Money("100.0002"));
    EXPECT_EQ(LoanPaymentForMonth(standard, 1).Principal, Money("788.4898"));
    EXPECT_EQ(LoanPaymentForMonth(standard, 13).Principal, Currency());
}

// The transferred-in note runs from month 1 to month 12. The projection bridge loan starts in
// month 10 and pays 37.5 of interest in months 10 to 15.
TEST(InterestForMonths, AddsTheLineOfCreditAndEveryLoanByItsOwnMonth) {
    testing::EngineFixture f(testing::MakeEmptyPlan());
    f.Plan().LoansTransferredIn[3] = testing::MakeLoan("Old note", "10000", "12", 12, "888.49");
    ProjectionLoanLine later;
    // Assigns only the LoanLine part of the projection line; Month is set separately below.
    static_cast<LoanLine&>(later) = testing::MakeLoan("Bridge", "5000", "9", 6, "0", 1);
    later.Month = 10;
    f.Plan().FinancingDuringOp[20] = later;
    CashPlanResults cash;
    cash.LineOfCreditInterestByMonth[2] = Money("1.25");

    const EngineContext context = f.Context();
    EXPECT_EQ(InterestForMonths(context, cash, 1, 1), Money("100.0002"));
    // Month 2 adds the note's 92.1153 to the 1.25 of line-of-credit interest: 93.3653.
    EXPECT_EQ(InterestForMonths(context, cash, 2, 2), Money("93.3653"));
    EXPECT_EQ(InterestForMonths(context, cash, 9, 9), LoanInterestForMonth(Money("12"), 12, Money("888.49"), 9));
    EXPECT_EQ(InterestForMonths(context, cash, 10, 10),
              LoanInterestForMonth(Money("12"), 12, Money("888.49"), 10) + Money("37.5"));
    // Month 15 is past the note's twelfth month but is the bridge loan's sixth, so only its 37.5
    // remains.
    EXPECT_EQ(InterestForMonths(context, cash, 15, 15), Money("37.5"));
    EXPECT_EQ(InterestForMonths(context, cash, 16, 36), Currency());
    // A range whose first month is after its last is empty, and ends outside the forecast are
    // clamped to months 1 to 36.
    EXPECT_EQ(InterestForMonths(context, cash, 13, 12), Currency());
    EXPECT_EQ(InterestForMonths(context, cash, -5, 40), InterestForMonths(context, cash, 1, 36));

    // A projection loan whose month lies outside the forecast takes no part.
    f.Plan().FinancingDuringOp[20].Month = 0;
    EXPECT_EQ(InterestForMonths(context, cash, 15, 15), Currency());
}

// Bit patterns are compared rather than values, so infinities, signed zeros and the last bit of
// rounding must all match. ASSERT stops the test at the first mismatch instead of reporting up to
// about half a million failures.
TEST(GrowthPowers, GiveEveryDiscountFactorBitForBit) {
    // Ordinary monthly rates, tiny and negative ones, -100 % (a power of 0) and rates whose
    // powers overflow to infinity.
    const double rates[] = {0.01, 0.065 / 12, 1e-9, -0.0025, -0.99, -1.0, 0.5, 5.0};
    for (const double rate : rates) {
        const GrowthPowers powers(rate, 65535);
        for (unsigned n = 0; n <= 65535; ++n) {
            const double expected = annuity_detail::DiscountFactor(rate, n);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(1.0 / powers.Power(n)), std::bit_cast<std::uint64_t>(expected))
                << "rate " << rate << ", " << n << " periods";
        }
    }
}

// Loans at the edges: standard and one-pay, no interest, negative and -100 % rates, a payment
// whose interest cannot be formed, no term, a negative term and the longest term.
std::vector<LoanLine> EdgeLoans() {
    using testing::MakeLoan;
    return {MakeLoan("Van", "10000", "12", 12, "888.49"),     MakeLoan("Mortgage", "250000", "6.75", 360, "1621.50"),
            MakeLoan("Bridge", "5000", "9", 6, "0", 1),       MakeLoan("Interest free", "3600", "0", 36, "100"),
            MakeLoan("Negative", "3600", "-2", 40, "95"),     MakeLoan("Minus all", "3600", "-1200", 24, "150"),
            MakeLoan("Too large", "1000", "-600", 60, "100"), MakeLoan("No term", "1000", "5", 0, "10"),
            MakeLoan("Negative term", "1000", "5", -4, "10"), MakeLoan("Longest", "1000000", "3", 32767, "2500")};
}

// Each batch covers 40 months from first. The negative and zero starts include months before month
// 1, and 32760 runs past the end of the 32767-month loan. The monthly rate is derived once with
// LoanMonthlyRate and passed in.
TEST(LoanPaymentsForMonths, AgreeWithOneMonthAtATime) {
    for (const LoanLine& loan : EdgeLoans()) {
        const double rate = LoanMonthlyRate(loan.Rate);
        for (const long long first : {-3LL, 0LL, 1LL, 5LL, 30LL, 32760LL}) {
            std::array<LoanPayment, 40> paid{};
            LoanPaymentsForMonths(loan, rate, first, paid);
            for (std::size_t k = 0; k < paid.size(); ++k) {
                const long long month = first + static_cast<long long>(k);
                const LoanPayment expected = LoanPaymentForMonth(loan, month);
                EXPECT_EQ(paid[k].Interest, expected.Interest) << loan.Description.Trimmed() << " month " << month;
                EXPECT_EQ(paid[k].Principal, expected.Principal) << loan.Description.Trimmed() << " month " << month;
            }
        }
    }
}

// A loan starting in month start is in its month m - start + 1 at forecast month m. Months before
// start, and slot 0, must stay empty.
TEST(AddLoanPartsByMonth, AgreesWithOneMonthAtATime) {
    for (const LoanLine& loan : EdgeLoans()) {
        const LoanBalanceSchedule schedule(loan.Rate, loan.Amount, loan.Payment);
        for (const int start : {1, 7, 36}) {
            LoanPartsByMonth parts{};
            AddLoanPartsByMonth(parts, loan, &schedule, start);
            for (int m = 0; m <= 36; ++m) {
                LoanParts expected;
                if (m >= start) AddLoanParts(expected, loan, &schedule, m - start + 1);
                const LoanParts& got = parts[static_cast<std::size_t>(m)];
                EXPECT_EQ(got.Notes, expected.Notes) << loan.Description.Trimmed() << " month " << m;
                EXPECT_EQ(got.CurrentMaturities, expected.CurrentMaturities)
                    << loan.Description.Trimmed() << " month " << m;
                EXPECT_EQ(got.LongTerm, expected.LongTerm) << loan.Description.Trimmed() << " month " << m;
            }
        }
    }
}

}  // namespace
}  // namespace cindral
