/*
 * Creates the single shared PlanState on the heap, with every member default-initialized.
 */
#include "model/PlanState.h"

namespace cindral {

std::unique_ptr<PlanState> MakePlanState() {
    return std::make_unique<PlanState>();
}

}  // namespace cindral
