#pragma once

#include "plan/PlanEditor.h"

namespace cindral {

class WindowRegistry;
struct WindowContext;

// Registers the plan editor under "BPLAN" and, until the plan introduction page exists, a
// stand-in "BPIntro" whose "&Next >" turns the introduction off and leads to the editor.
void RegisterPlanWindows(WindowRegistry& registry, const WindowContext& context, PlanEditorSources sources);

}  // namespace cindral
