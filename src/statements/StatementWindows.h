#pragma once

namespace cindral {

struct WindowContext;
class WindowRegistry;

// Registers the report windows of the statements built so far (RSales, RIncome, RCash, RBal)
// under their window names, in place of the shell's placeholders.
void RegisterStatementWindows(WindowRegistry& registry, const WindowContext& context);

}  // namespace cindral
