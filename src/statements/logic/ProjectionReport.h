#pragma once

#include "engine/EngineContext.h"
#include "statements/logic/Report.h"
#include "statements/logic/ReportText.h"

namespace cindral {

// The income projection (variant 0: each sales category's UnitPrice x amount, no costs
// deducted) or the expense projection (variant 1: each expense category's amount, Payroll rows
// times the payroll burden) in the window RSales: twenty category rows and the total, month by
// month with the year sums, as the sheets hold them; no engine computation.
Report BuildProjectionReport(const PlanRecord& plan, int reportVariant, bool largeNumbers,
                             const ReportLocale& locale = {});
Report BuildProjectionReport(const EngineContext& context, int reportVariant, const ReportLocale& locale = {});

}  // namespace cindral
