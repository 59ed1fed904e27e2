#pragma once

#include "model/PlanState.h"

namespace cindral {

// Whether the open plan has anything to save: a field of the record differs from the snapshot
// (exact values, texts byte for byte, every row of every list), or the plan document changed
// (PlanChanged). When SkipModifiedTest is set it is cleared and the answer is "unchanged".
// The account rows and the plan document's texts are not compared.
bool IsPlanModified(PlanState& state);

// Which page the plan tab opens: the plan introduction (PlanOptions entry 50 true) or the plan
// editor. Walking between the interview, the introduction and the editor sets it; where the
// user stands is not an edit of the plan, so the snapshot takes the same value and walking alone
// never makes the save question ask. The value is saved with the plan as before.
void SetPlanTabOpensIntroduction(PlanState& state, bool introduction);

// The question of the company section and the page of the interview that the user stands on,
// where each section resumes. Like the page the plan tab opens, they are saved with the plan but
// are no edit of it: the snapshot takes the same value.
void SetCompanyResumePoint(PlanState& state, int question);
void SetInterviewResumePoint(PlanState& state, int page);

}  // namespace cindral
