#pragma once

#include "engine/EngineContext.h"
#include "engine/EngineResults.h"

namespace cindral {

struct ForecastInputs;

// The start-up balance sheet of the plan: the owner's investment, the imported balances, the
// inventory bought at the start, the start-up assets and loans, and a line-of-credit draw that
// raises the cash to the minimum cash balance. Throws cindral::Error when an amount does not
// fit the money type.
OpeningBalances ComputeOpeningBalances(const EngineContext& context);
OpeningBalances ComputeOpeningBalances(const ForecastInputs& inputs);

}  // namespace cindral
