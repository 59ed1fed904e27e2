#pragma once

#include <memory>

namespace cindral {

class ImportLinks;
struct WindowContext;
class WindowRegistry;

// Registers the windows of the subsystems built so far, each under its window name, over the
// placeholders (RegisterPlaceholderWindows registers those first). A subsystem adds its line
// here, e.g.
//     registry.Register(QStringLiteral("General"), [context] { return MakeCompanyPage(context); });
// `imports` is the accounting-package import's frame, which the sheets' projection wizard
// fetches its history through.
void RegisterSubsystemWindows(WindowRegistry& registry, const WindowContext& context,
                              std::shared_ptr<ImportLinks> imports = nullptr);

}  // namespace cindral
