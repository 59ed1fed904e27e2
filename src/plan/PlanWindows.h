#pragma once

#include "plan/PlanEditor.h"

namespace cindral {

class WindowRegistry;
struct WindowContext;

// Registers the plan editor under "BPLAN" (the plan introduction "BPIntro" is registered with
// the editor's tools, RegisterPlanToolWindows).
void RegisterPlanWindows(WindowRegistry& registry, const WindowContext& context, PlanEditorSources sources);

}  // namespace cindral
