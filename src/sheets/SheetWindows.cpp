/*
 * Registers the income and the expense sheet windows with the window registry under their window
 * names. Each factory call builds a ShellPageHost and a SheetPage for its side, then makes the
 * page the host's parent so the host is deleted with the page.
 */
#include "sheets/SheetPage.h"

#include "pages/ShellPageHost.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowRegistry.h"

namespace cindral {

namespace {

WindowRegistry::Factory SheetFactory(SheetSide side, const WindowContext& context, const SheetCommandHooks& commands) {
    // Side, context and hooks are captured by value, so the factory stays usable after the
    // registering call returns.
    return [side, context, commands]() -> std::unique_ptr<ChildWindow> {
        auto* host = new ShellPageHost(context);
        auto page = std::make_unique<SheetPage>(side, *host, SheetContext(context.State, context.Main, commands));
        host->setParent(page.get());
        return page;
    };
}

}  // namespace

void RegisterSheetWindows(WindowRegistry& registry, const WindowContext& context, const SheetCommandHooks& commands) {
    registry.Register(WindowNames::IncomeSheet, SheetFactory(SheetSide::Income, context, commands));
    registry.Register(WindowNames::ExpenseSheet, SheetFactory(SheetSide::Expense, context, commands));
}

}  // namespace cindral
