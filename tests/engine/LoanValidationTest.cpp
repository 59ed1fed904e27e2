/*
 * Tests ValidateLoans, which returns no message when every examined loan is valid. Otherwise it
 * returns one titled message naming the invalid loans by description and whole-unit amount,
 * followed by a fixed advice paragraph. Each test fills rows of an empty plan's loan lists and
 * picks the lists to examine with a LoanListCode.
 */
#include "engine/LoanValidation.h"

#include "support/EngineFixtures.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::MakeLoan;

// Expected verbatim after every message, so any change to the advice wording must be made here
// too.
constexpr const char* kAdvice =
    "Please varify the values entered.  You can use the automatic loan calculator feature to adjust values. You can "
    "also use the automatic loan calculator to calculate unknown values. To do this, highlight the unknown value and "
    "press the Calculate button.";

class ValidateLoansTest : public ::testing::Test {
protected:
    std::unique_ptr<PlanState> state = testing::MakeEmptyPlan();
    // Refers into the plan owned by state. It is declared after state, so state is already built
    // when this reference is initialized.
    PlanRecord& plan = state->Plan;
};

TEST_F(ValidateLoansTest, ValidAndEmptyLinesGiveNoMessage) {
    plan.VendorFinancing[1] = MakeLoan("Van", "10000", "12", 12, "888.49");
    EXPECT_FALSE(ValidateLoans(plan, LoanListCode::AllLists).has_value());
}

TEST_F(ValidateLoansTest, OneInvalidLoanIsNamedBetweenBrackets) {
    // The padded description is trimmed, and 12,345.5 appears rounded to whole units with
    // thousands separators. A payment of 870 is far from the one this amount needs.
    plan.VendorFinancing[3] = MakeLoan("  Delivery van  ", "12345.5", "12", 12, "870");
    const auto message = ValidateLoans(plan, LoanListCode::AllLists);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->Title, "Invalid Loan");
    EXPECT_EQ(message->Text, std::string("The loan, [Delivery van,$12,346], contains invalid values. ") + kAdvice);
    // A plan of the UK names its amounts in pounds.
    const auto pounds = ValidateLoans(plan, LoanListCode::AllLists, "\u00a3");
    // The third argument replaces the currency symbol, which is $ when omitted.
    ASSERT_TRUE(pounds.has_value());
    EXPECT_EQ(pounds->Text, std::string("The loan, [Delivery van,\u00a312,346], contains invalid values. ") + kAdvice);
}

// Rows are listed in ascending order. Within row 2 the FinancingDuringOp line comes before the
// LoansTransferredIn one. A zero amount prints as the symbol alone, and each line ends in CR LF.
TEST_F(ValidateLoansTest, SeveralInvalidLoansAreListedRowByRowWithTheListsInterleaved) {
    plan.LoansTransferredIn[2] = MakeLoan("Old note", "2500", "8", 24, "0");
    plan.AdditionalFinancing[1] = MakeLoan("Bank loan", "0", "12", 12, "100");
    static_cast<LoanLine&>(plan.FinancingDuringOp[2]) = MakeLoan("Later loan", "1000000", "6", 36, "5");
    plan.VendorFinancing[2] = MakeLoan("Bridge", "9000", "9", 6, "0", 1);  // one-pay: never listed
    const auto message = ValidateLoans(plan, LoanListCode::AllLists);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->Text, std::string("The following loans contain invalid values:\r\n"
                                         "Bank loan,$\r\n"
                                         "Later loan,$1,000,000\r\n"
                                         "Old note,$2,500\r\n") +
                                 kAdvice);
}

TEST_F(ValidateLoansTest, ExaminesOnlyTheChosenList) {
    plan.LoansTransferredIn[1] = MakeLoan("Old note", "2500", "8", 24, "0");
    plan.AdditionalFinancing[1] = MakeLoan("Bank loan", "5000", "8", 24, "0");
    const struct {
        LoanListCode code;
        bool invalid;
    } cases[] = {{LoanListCode::AllLists, true},
                 {LoanListCode::VendorFinancing, false},
                 {LoanListCode::LoansTransferredIn, true},
                 {LoanListCode::AdditionalFinancing, true},
                 {LoanListCode::FinancingDuringOp, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ValidateLoans(plan, c.code).has_value(), c.invalid) << static_cast<int>(c.code);
    }
    // The single-list message names the loan in brackets, just as the one-loan form does.
    EXPECT_NE(ValidateLoans(plan, LoanListCode::LoansTransferredIn)->Text.find("[Old note,$2,500]"), std::string::npos);
}

TEST_F(ValidateLoansTest, DescriptionsAreConvertedFromTheRecordsCodePage) {
    // The record's single byte 0xE9 must reach the text as the two UTF-8 bytes C3 A9, while the
    // angle-bracket markup passes through unchanged.
    plan.VendorFinancing[1] = MakeLoan("Caf\xE9 <b>oven</b>", "100", "5", 12, "1");
    EXPECT_NE(ValidateLoans(plan, LoanListCode::AllLists)->Text.find("[Caf\xC3\xA9 <b>oven</b>,$100]"),
              std::string::npos);
}

}  // namespace
}  // namespace cindral
