#pragma once

#include "engine/CashPlan.h"
#include "statements/logic/Report.h"
#include "statements/logic/ReportText.h"

namespace cindral {

// The Cash Plan (window RCash) of a computed cash plan: the month and year cells of every
// line, the line-of-credit note, and the rows and captions that follow from what the plan
// holds (no inventory, no tax, no debt, no purchases, no distribution). The plan's start month
// heads the month columns; largeNumbers sets the small text.
Report BuildCashPlanReport(const CashPlan& cash, const PlanRecord& plan, bool largeNumbers,
                           const ReportLocale& locale = {});
// The same, computing the cash plan of the plan afresh. Throws cindral::Error when an amount
// does not fit the money type.
Report BuildCashPlanReport(const EngineContext& context, const ReportLocale& locale = {});

}  // namespace cindral
