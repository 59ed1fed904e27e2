#pragma once

#include "engine/EngineContext.h"
#include "engine/EngineResults.h"
#include "statements/logic/Report.h"
#include "statements/logic/ReportText.h"

namespace cindral {

// The Beginning Balance Sheet (window BegBal): the opening balances, detail lines and
// subtotals in column 3 (money as "###,###,##0 ;(###,###,##0)"), totals and the debt-to-equity ratio in column 5. Lines
// and subtotals that are 0 are hidden with their headings; the equity detail is written but always hidden. It has no
// year views. largeNumbers: some year's sales or expenses pass 99,999,999 (it widens the exported table).
Report BuildBeginningBalanceReport(const OpeningBalances& opening, int startMonth, int startYear, bool largeNumbers,
                                   const ReportLocale& locale = {});
// The same, computing the opening balances of the plan. Throws cindral::Error when an amount
// does not fit the money type.
Report BuildBeginningBalanceReport(const EngineContext& context, const ReportLocale& locale = {});

}  // namespace cindral
