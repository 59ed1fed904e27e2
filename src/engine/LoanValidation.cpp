/*
 * Gathers the standard loans of the chosen lists whose payment disagrees with their amount, rate
 * and term, and turns them into one warning. Line numbers 1 to 20 are walked once, and each line
 * is checked in all four lists before the next line, so entries from different lists interleave.
 * Each entry is the trimmed description, converted from Windows-1252 to UTF-8, then a comma, then
 * the whole-unit amount, then CRLF.
 */
#include "engine/LoanValidation.h"

#include "engine/LoanMath.h"
#include "engine/MoneyFormat.h"
#include "engine/PlanRules.h"
#include "model/Codepage.h"

#include <string>

namespace cindral {

namespace {

constexpr const char* kAdvice =
    "Please varify the values entered.  You can use the automatic loan calculator feature to adjust values. You can "
    "also use the automatic loan calculator to calculate unknown values. To do this, highlight the unknown value and "
    "press the Calculate button.";

// AllLists lets every list through; any other code lets through only its own list.
bool Selected(LoanListCode chosen, LoanListCode list) {
    return chosen == LoanListCode::AllLists || chosen == list;
}

}  // namespace

std::optional<EngineMessage> ValidateLoans(const PlanRecord& plan, LoanListCode lists, std::string_view sign) {
    std::string entries;
    int count = 0;
    auto check = [&](LoanListCode list, const LoanLine& loan) {
        // The payment check is made only for standard loans of a selected list.
        if (!Selected(lists, list) || IsOnePayLoan(loan)) return;
        if (CheckLoanPayment(loan.Amount, loan.Rate, loan.Term, loan.Payment)) return;
        entries +=
            Windows1252ToUtf8(loan.Description.Trimmed()) + "," + FormatWholeDollars(loan.Amount, false, sign) + "\r\n";
        ++count;
    };
    for (int i = 1; i <= 20; ++i) {
        check(LoanListCode::FinancingDuringOp, plan.FinancingDuringOp[i]);
        check(LoanListCode::LoansTransferredIn, plan.LoansTransferredIn[i]);
        check(LoanListCode::VendorFinancing, plan.VendorFinancing[i]);
        check(LoanListCode::AdditionalFinancing, plan.AdditionalFinancing[i]);
    }
    if (count == 0) return std::nullopt;
    // There is at least one entry here, and each entry ends in CRLF, so dropping two characters
    // removes only the final line break.
    entries.resize(entries.size() - 2);  // the last line's "\r\n"
    // One bad loan gives a single sentence with its entry in brackets; two or more give a heading
    // line, one entry per line, a blank line, then the advice.
    std::string text = count == 1 ? "The loan, [" + entries + "], contains invalid values. " + kAdvice
                                  : "The following loans contain invalid values:\r\n" + entries + "\r\n" + kAdvice;
    return EngineMessage{"Invalid Loan", std::move(text)};
}

}  // namespace cindral
