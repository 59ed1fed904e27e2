#pragma once

#include "model/PlanState.h"

#include <memory>

namespace cindral::testing {

// Two small plans for the statements' golden tables, each with loans, inventory, credit sales
// and a line of credit, and round figures, so that cells can be worked out by hand.
//
// The US plan ("Ridgeview Hardware", engine environment without a country): a C corporation
// (BusinessType 0, 25 % tax) starting November 2026; two sales rows (hand tools in dollars,
// paint by the gallon at 12.50) and an undescribed row; expenses with rent, payroll wages
// (burden 1.10), utilities on account, an insurance row without amounts, an undescribed row
// and one whose months cancel out; 30 days of inventory on Net 30 terms; a bank loan at the
// start and a van bought and financed in month 8; a line of credit of 10,000 at 12 %.
std::unique_ptr<PlanState> MakeStatementPlanUs();

// The UK plan ("Harbour Lane Joinery", engine environment "UK"): a partnership (BusinessType
// 1, 20 % tax, 1,000 a month drawn) starting April 2027; fittings sold by the unit and repairs
// in pounds on Net 60 terms; a fixed inventory of 15,000; imported balances (bank, debtors,
// accruals, a credit card); a transferred-in machinery loan, a start-up bank loan, a one-pay
// supplier loan and a van financed in month 14; a line of credit of 5,000 at 10 %.
std::unique_ptr<PlanState> MakeStatementPlanUk();

}  // namespace cindral::testing
