#include "model/PlanModified.h"

#include "model/PlanDocumentOptions.h"

namespace cindral {

bool IsPlanModified(PlanState& state) {
    if (state.SkipModifiedTest) {
        state.SkipModifiedTest = false;
        return false;
    }
    return state.PlanChanged || !(state.Plan == state.Snapshot);
}

void SetPlanTabOpensIntroduction(PlanState& state, bool introduction) {
    SetPlanIntroductionShown(state.Plan, introduction);
    SetPlanIntroductionShown(state.Snapshot, introduction);
}

}  // namespace cindral
