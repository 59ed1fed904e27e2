#pragma once

#include "engine/EngineContext.h"
#include "model/PlanRecord.h"

#include <optional>
#include <string_view>

namespace cindral {

// Which loan lists ValidateLoans examines.
enum class LoanListCode : Integer {
    AllLists = 0,
    VendorFinancing = 1,
    LoansTransferredIn = 2,
    AdditionalFinancing = 3,
    FinancingDuringOp = 4,
};

// Checks the standard loans of the chosen lists with CheckLoanPayment (one-pay loans are
// passed over). When some are invalid, returns the "Invalid Loan" warning naming them, line by
// line with the four lists interleaved; nothing when every loan is valid. The caller shows the
// warning and goes on as its command requires. Amounts carry the plan's currency sign (UTF-8).
std::optional<EngineMessage> ValidateLoans(const PlanRecord& plan, LoanListCode lists, std::string_view sign = "$");

}  // namespace cindral
