#pragma once

#include "engine/BalanceSheet.h"
#include "statements/logic/Report.h"
#include "statements/logic/ReportText.h"

namespace cindral {

// The Balance Sheet (window RBal) of a computed balance sheet: the balances at the end of each
// month, the year columns holding months 12, 24 and 36, and only the lines that are not 0 in
// some column (the totals always; "  Land" never, land is part of the fixed assets).
Report BuildBalanceSheetReport(const BalanceSheet& sheet, const PlanRecord& plan, bool largeNumbers,
                               const ReportLocale& locale = {});
// The same, computing the balance sheet of the plan afresh. Throws cindral::Error when an
// amount does not fit the money type.
Report BuildBalanceSheetReport(const EngineContext& context, const ReportLocale& locale = {});

}  // namespace cindral
