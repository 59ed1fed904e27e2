/*
 * Registers one factory for each of the seven report windows under its window name; each factory
 * copies the id and the context and, when called, builds a ReportWindow in its design state.
 */
#include "statements/StatementWindows.h"

#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "statements/ReportWindow.h"

namespace cindral {

void RegisterStatementWindows(WindowRegistry& registry, const WindowContext& context) {
    for (const ReportWindowId id :
         {ReportWindowId::BegBal, ReportWindowId::RSales, ReportWindowId::RIncome, ReportWindowId::RCash,
          ReportWindowId::RBal, ReportWindowId::RRatio, ReportWindowId::RData}) {
        registry.Register(ReportWindowName(id), [id, context]() -> std::unique_ptr<ChildWindow> {
            return std::make_unique<ReportWindow>(id, context);
        });
    }
}

}  // namespace cindral
