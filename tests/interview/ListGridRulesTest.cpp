/*
 * Tests the loan-grid rules that drive the list grid: the caption and enabled state of the
 * calculator button for a column, which solver a column picks and the value it returns, term
 * limits by row, the fallback for a projection month, and the list items that change with the
 * country flag. Each test runs a table of cases through one free function and compares the result,
 * so a new rule is usually added as one more row.
 */
#include "interview/launch/ListGridRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cindral {
namespace {

// In every case here the caption is "Calculate " plus the trimmed column caption, and it becomes
// "Recalculate" only on an enabled button whose target field is already nonzero. The button is
// disabled when an input the solver needs is zero (months for Payment, payment for Rate, months
// for Amount, amount for Months). One-pay rows and the None target get a bare disabled
// "Calculate".
TEST(ListGridRules, CalculatorButtonByColumnAndRow) {
    struct Case {
        LoanCalcTarget target;
        std::string caption;
        LoanRowValues row;  // one-pay, amount, rate, payment, months
        bool enabled;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {LoanCalcTarget::Payment, "Monthly Payment", {false, 10000, 8, 0, 36}, true, "Calculate Monthly Payment"},
        {LoanCalcTarget::Payment,
         "Monthly Payment",
         {false, 10000, 8, 313.36, 36},
         true,
         "Recalculate Monthly Payment"},
        {LoanCalcTarget::Payment, "Monthly Payment", {false, 10000, 8, 0, 0}, false, "Calculate Monthly Payment"},
        {LoanCalcTarget::Payment, "Monthly Payment", {true, 10000, 8, 0, 36}, false, "Calculate"},
        {LoanCalcTarget::Rate, "A.P.R.", {false, 10000, 8, 313, 36}, true, "Recalculate A.P.R."},
        {LoanCalcTarget::Rate, "A.P.R.", {false, 10000, 8, 0, 36}, false, "Calculate A.P.R."},
        {LoanCalcTarget::Amount, " Remaining Balance ", {false, 0, 0, 300, 36}, true, "Calculate Remaining Balance"},
        {LoanCalcTarget::Amount, "Amount Financed", {false, 5000, 8, 300, 0}, false, "Calculate Amount Financed"},
        {LoanCalcTarget::Months, "Term (Months)", {false, 10000, 0, 300, 0}, true, "Calculate Term (Months)"},
        {LoanCalcTarget::Months, "Months Remaining", {false, 0, 8, 300, 12}, false, "Calculate Months Remaining"},
        {LoanCalcTarget::None, "Loan Description", {false, 10000, 8, 300, 36}, false, "Calculate"},
    };
    for (const Case& c : cases) {
        const LoanCalcButtonState state = LoanCalcButtonFor(c.target, c.caption, c.row);
        // The expected caption is streamed so that a failed Enabled check names its case.
        EXPECT_EQ(state.Enabled, c.enabled) << c.expected;
        EXPECT_EQ(state.Caption, c.expected);
    }
}

// Currency keeps four decimals, so FromRaw(8'884'900) is 888.49. That is a little above the exact
// 888.4879, so solving for the amount from this payment gives 10,000.0238 (raw 100'000'238) rather
// than exactly 10,000.
TEST(ListGridRules, TheColumnChoosesTheSolverAndItsArguments) {
    // 10,000 at 12 % over 12 months is repaid by 888.4879 a month.
    const LoanCalcValues row{Currency::FromWhole(10000), Currency::FromWhole(12), Currency::FromRaw(8'884'900),
                             Currency::FromWhole(12)};
    // Rate and months are both 12 here, so the columns that solve either of them are checked
    // against the same value.
    struct Case {
        const LoanGridColumns& columns;
        int column;
        Currency expected;
    };
    // The projection layout puts amount one column later than the start layout (3 versus 4), and
    // the payment check below shows the same shift (5 versus 6).
    for (const Case& c : std::vector<Case>{{StartLoanColumns, 3, Currency::FromRaw(100'000'238)},
                                           {StartLoanColumns, 4, Currency::FromWhole(12)},
                                           {StartLoanColumns, 6, Currency::FromWhole(12)},
                                           {ProjectionLoanColumns, 4, Currency::FromRaw(100'000'238)},
                                           {ProjectionLoanColumns, 7, Currency::FromWhole(12)}}) {
        const LoanCalcResult result = SolveLoanTarget(LoanCalcTargetOf(c.columns, c.column), row);
        EXPECT_EQ(result.Value, c.expected) << c.column;
        // A solvable row must come back with no message.
        EXPECT_FALSE(result.Message);
    }
    // The payment is left zero because it is the field being solved; 3'133'637 is 313.3637, the
    // figure the button-caption cases round to 313.36.
    const LoanCalcValues eight{Currency::FromWhole(10000), Currency::FromWhole(8), Currency(), Currency::FromWhole(36)};
    EXPECT_EQ(SolveLoanTarget(LoanCalcTargetOf(StartLoanColumns, 5), eight).Value, Currency::FromRaw(3'133'637));
    EXPECT_EQ(SolveLoanTarget(LoanCalcTargetOf(ProjectionLoanColumns, 6), eight).Value, Currency::FromRaw(3'133'637));

    // Columns that map to no solver give None, and solving None returns a zero Currency.
    for (int column : {0, 1, 2, 7}) EXPECT_EQ(LoanCalcTargetOf(StartLoanColumns, column), LoanCalcTarget::None);
    for (int column : {1, 2, 3}) EXPECT_EQ(LoanCalcTargetOf(ProjectionLoanColumns, column), LoanCalcTarget::None);
    EXPECT_EQ(SolveLoanTarget(LoanCalcTarget::None, row).Value, Currency());
}

// Rows 1 and 2 allow a term of up to 9999 and later rows up to 999. Months from 1 to 36 are kept,
// while 0, 37, negatives and 255 fall back to month 1.
TEST(ListGridRules, RowRangesAndMonths) {
    for (const auto& [row, maximum] : std::vector<std::pair<int, int>>{{1, 9999}, {2, 9999}, {3, 999}, {20, 999}}) {
        EXPECT_EQ(LoanTermMaximum(row), maximum) << row;
    }
    for (const auto& [month, shown] :
         std::vector<std::pair<double, int>>{{0, 1}, {37, 1}, {-3, 1}, {255, 1}, {1, 1}, {18, 18}, {36, 36}}) {
        EXPECT_EQ(ProjectionMonthOrFirst(month), shown) << month;
    }
}

// With the flag false the lists have 18 asset categories, with it true they have 12. Both begin
// with "(none)", and their entries differ by index.
TEST(ListGridRules, ListsFollowTheCountry) {
    EXPECT_EQ(LoanTypeItems(false), (std::vector<std::string>{"Standard", "One-pay"}));
    EXPECT_EQ(LoanTypeItems(true), (std::vector<std::string>{"Repayment", "Interest Only"}));
    ASSERT_EQ(AssetCategoryItems(false).size(), 18u);
    ASSERT_EQ(AssetCategoryItems(true).size(), 12u);
    EXPECT_EQ(AssetCategoryItems(false)[11], "Equipment - Store Fixtures");
    EXPECT_EQ(AssetCategoryItems(true)[11], "Other Assets");
    EXPECT_EQ(AssetCategoryItems(false)[0], "(none)");
    EXPECT_EQ(AssetCategoryItems(true)[0], "(none)");
}

}  // namespace
}  // namespace cindral
