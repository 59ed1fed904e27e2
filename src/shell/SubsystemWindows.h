#pragma once

namespace cindral {

struct WindowContext;
class WindowRegistry;

// Registers the windows of the subsystems built so far, each under its window name, over the
// placeholders (RegisterPlaceholderWindows registers those first). A subsystem adds its line
// here, e.g.
//     registry.Register(QStringLiteral("General"), [context] { return MakeCompanyPage(context); });
void RegisterSubsystemWindows(WindowRegistry& registry, const WindowContext& context);

}  // namespace cindral
