#include "model/PlanModified.h"

namespace cindral {

bool IsPlanModified(PlanState& state) {
    if (state.SkipModifiedTest) {
        state.SkipModifiedTest = false;
        return false;
    }
    return state.PlanChanged || !(state.Plan == state.Snapshot);
}

}  // namespace cindral
