#pragma once

#include "plan/PlanEditor.h"

namespace cindral {

struct WindowContext;
class WindowRegistry;

// Registers the windows of the subsystems built so far, each under its window name, over the
// placeholders (RegisterPlaceholderWindows registers those first). A subsystem adds its line
// here, e.g.
//     registry.Register(QStringLiteral("General"), [context] { return MakeCompanyPage(context); });
// planSources: what the plan editor reads the open plan's outline from and keeps its topic
// files in.
void RegisterSubsystemWindows(WindowRegistry& registry, const WindowContext& context,
                              const PlanEditorSources& planSources = {});

}  // namespace cindral
