#pragma once

#include "model/Clock.h"
#include "model/PlanState.h"

#include <memory>
#include <string>

namespace cindral::testing {

// The date every fixture plan is made on.
inline constexpr CalendarDate kFixtureDate{2026, 12, 31};

// A new plan as ResetPlanToDefaults leaves it (general, non-UK settings), made on kFixtureDate.
std::unique_ptr<PlanState> MakeDefaultPlan(const std::string& countryCode = "");

// A plan with every list filled: company answers, all 20 lines of the seven asset and loan
// lists, 20 income and 20 expense rows with 36 months, imported balances and history rows,
// and texts of the plan document. Deterministic.
std::unique_ptr<PlanState> MakeRichPlan(const std::string& countryCode = "");

}  // namespace cindral::testing
