#include "model/PlanModified.h"

namespace cindral {

bool IsPlanModified(PlanState& state) {
    if (state.SkipModifiedTest) {
        state.SkipModifiedTest = false;
        return false;
    }
    return state.PlanChanged || !(state.Plan == state.Snapshot);
}

void SetPlanTabOpensIntroduction(PlanState& state, bool introduction) {
    const Currency flag = introduction ? CurrencyTrue : Currency();
    state.Plan.PlanOptions[50] = flag;
    state.Snapshot.PlanOptions[50] = flag;
}

}  // namespace cindral
