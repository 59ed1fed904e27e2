/*
 * Decides whether the open plan needs saving by comparing the record with its snapshot. It also
 * stores where the user stands in both copies, so that moving around never counts as an edit.
 */
#include "model/PlanModified.h"

#include "model/PlanDocumentOptions.h"

namespace cindral {

bool IsPlanModified(PlanState& state) {
    // The skip covers one call only.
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

void SetCompanyResumePoint(PlanState& state, int question) {
    state.Plan.LastCompanyQuestion = static_cast<Integer>(question);
    state.Snapshot.LastCompanyQuestion = static_cast<Integer>(question);
}

void SetInterviewResumePoint(PlanState& state, int page) {
    state.Plan.LastInterviewPage = static_cast<Integer>(page);
    state.Snapshot.LastInterviewPage = static_cast<Integer>(page);
}

}  // namespace cindral
