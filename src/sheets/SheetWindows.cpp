#include "sheets/SheetPage.h"

#include "interview/shell/ShellPageHost.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"

namespace cindral {

namespace {

WindowRegistry::Factory SheetFactory(SheetSide side, const WindowContext& context) {
    return [side, context]() -> std::unique_ptr<ChildWindow> {
        auto* host = new ShellPageHost(context);
        auto page = std::make_unique<SheetPage>(side, *host, SheetContext{context.State, context.Main});
        host->setParent(page.get());
        return page;
    };
}

}  // namespace

void RegisterSheetWindows(WindowRegistry& registry, const WindowContext& context) {
    registry.Register(QStringLiteral("Sales"), SheetFactory(SheetSide::Income, context));
    registry.Register(QStringLiteral("Expense"), SheetFactory(SheetSide::Expense, context));
}

}  // namespace cindral
