#pragma once

#include "model/PlanState.h"

namespace cindral {

// Whether the open plan has anything to save: a field of the record differs from the snapshot
// (exact values, texts byte for byte, every row of every list), or the plan document changed
// (PlanChanged). When SkipModifiedTest is set it is cleared and the answer is "unchanged".
// The account rows and the plan document's texts are not compared.
bool IsPlanModified(PlanState& state);

}  // namespace cindral
