#pragma once

#include "model/PlanState.h"

#include <memory>
#include <string>

namespace cindral::testing {

// The rich plan with every standard loan's payment set to the payment that repays it exactly
// (so every loan is valid) and without imported receivables: a plan over which the forecast's
// cash and equity reconcile month by month.
std::unique_ptr<PlanState> MakeReconcilingPlan(const std::string& countryCode = "");

// Sets the payment of every standard loan of the plan to the payment that repays it.
void RepayLoansExactly(PlanRecord& plan);

}  // namespace cindral::testing
