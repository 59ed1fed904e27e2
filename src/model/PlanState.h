#pragma once

#include "model/AccountRows.h"
#include "model/PlanRecord.h"

#include <memory>
#include <string>

namespace cindral {

// The one open plan and everything that belongs to it: the record, the snapshot the
// unsaved-changes test compares against, the imported account rows, the plan document's two
// texts kept in the plan file, and the file and change flags. The shell owns one instance;
// every subsystem gets a reference to it. The record and account table are large, so the state
// is meant to live on the heap (see MakePlanState).
struct PlanState {
    PlanRecord Plan;
    PlanRecord Snapshot;
    AccountRowTable Accounts;
    std::string AppendixText;   // UTF-8
    std::string TitlePageInfo;  // UTF-8

    std::string CurrentPlanFile;  // path of the open plan; empty for a plan never saved
    bool PlanIsSample = false;
    bool PlanChanged = false;       // the plan document changed outside the record
    bool SkipModifiedTest = false;  // the next unsaved-changes test answers "unchanged" once
    bool BalanceDateDiffers = false;
};

std::unique_ptr<PlanState> MakePlanState();

}  // namespace cindral
