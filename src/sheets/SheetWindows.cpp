#include "sheets/SheetPage.h"

#include "interview/shell/ShellPageHost.h"
#include "platform/forms/WindowRegistry.h"

namespace cindral {

namespace {

WindowRegistry::Factory SheetFactory(SheetSide side, AppState& state, MainFrame& frame, Services services) {
    return [side, &state, &frame, services]() -> std::unique_ptr<ChildWindow> {
        auto* host = new ShellPageHost(WindowContext{state, frame, services});
        auto page = std::make_unique<SheetPage>(side, *host, SheetContext{state, frame});
        host->setParent(page.get());
        return page;
    };
}

}  // namespace

void RegisterSheetWindows(WindowRegistry& registry, AppState& state, MainFrame& frame, Services services) {
    registry.Register(QStringLiteral("Sales"), SheetFactory(SheetSide::Income, state, frame, services));
    registry.Register(QStringLiteral("Expense"), SheetFactory(SheetSide::Expense, state, frame, services));
}

}  // namespace cindral
