/*
 * Registers under PlanEditor's window name a factory that makes each plan editor from copies of
 * the context and sources.
 */
#include "plan/PlanWindows.h"

#include "platform/forms/WindowRegistry.h"

namespace cindral {

void RegisterPlanWindows(WindowRegistry& registry, const WindowContext& context, PlanEditorSources sources) {
    registry.Register(PlanEditor::kWindowName,
                      [context, sources] { return std::make_unique<PlanEditor>(context, sources); });
}

}  // namespace cindral
