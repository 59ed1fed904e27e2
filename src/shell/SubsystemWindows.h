#pragma once

#include "plan/PlanEditor.h"

#include <memory>

namespace cindral {

class ImportLinks;
struct WindowContext;
class WindowRegistry;

// Registers the windows of the subsystems, each under its window name. A subsystem adds its
// line here, e.g.
//     registry.Register(WindowNames::Company, [context] { return MakeCompanyPage(context); });
// planSources: what the plan editor reads the open plan's outline from and keeps its topic
// files in. imports: the accounting-package import's frame, which the sheets' projection wizard
// fetches its history through.
void RegisterSubsystemWindows(WindowRegistry& registry, const WindowContext& context,
                              const PlanEditorSources& planSources = {},
                              std::shared_ptr<ImportLinks> imports = nullptr);

}  // namespace cindral
