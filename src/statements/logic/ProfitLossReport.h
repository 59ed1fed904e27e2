#pragma once

#include "engine/CashPlan.h"
#include "engine/ForecastInputs.h"
#include "statements/logic/Report.h"
#include "statements/logic/ReportText.h"

namespace cindral {

// The Profit & Loss Statement (window RIncome): income, the costs of goods sold by material,
// labor (times the payroll burden) and other, the twenty expense categories (Payroll rows
// times the payroll burden), bad debts, amortization, depreciation, interest and the cash
// plan's estimated taxes, month by month with the year sums. Rows whose year sums are all 0
// are hidden, the tax rows when the business type pays no income tax; the labor and
// amortization captions follow the country's wording.
Report BuildProfitLossReport(const ForecastInputs& inputs, const CashPlan& cash, bool largeNumbers,
                             const ReportLocale& locale = {});
// The same, computing the cash plan of the plan afresh. Throws cindral::Error when an amount
// does not fit the money type.
Report BuildProfitLossReport(const EngineContext& context, const ReportLocale& locale = {});

}  // namespace cindral
