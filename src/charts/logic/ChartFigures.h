#pragma once

#include "charts/logic/ChartTable.h"
#include "engine/EngineContext.h"
#include "engine/EngineResults.h"
#include "model/Currency.h"

namespace cindral {

// The engine's figures the charts read, month by month: the month-range sums of single
// months, the cash plan's results and the balance sheet totals. The builders read nothing
// else of the engine, so they can be tested on figures set by hand.
struct ChartFigures {
    Currency PayrollBurden;  // 1 + PayrollTaxRate x HasEmployees
    MonthlyAmounts Sales;    // SalesForMonths(m, m)
    MonthlyAmounts CostOfSales;
    MonthlyAmounts Expenses;  // Payroll rows times the burden
    MonthlyAmounts BadDebts;
    MonthlyAmounts Amortization;
    MonthlyAmounts Depreciation;
    MonthlyAmounts Interest;  // the line of credit's and every loan's
    MonthlyAmounts EstimatedTaxes;
    MonthlyAmounts CashReceipts;
    MonthlyAmounts CashRequired;
    MonthlyAmounts ChangeInCash;
    MonthlyAmounts EndingCash;
    MonthlyAmounts LineOfCredit;
    BalanceAmounts TotalAssets;
    BalanceAmounts TotalLiabilities;
    BalanceAmounts Equity;
};

// The engine computation a chart window's builder runs first: none for the projection chart,
// the cash plan for the pies, the opening balances, cash plan and balance sheet for the rest.
enum class ChartEngineRun { None, CashPlan, BalanceSheet };
ChartEngineRun EngineRunOf(ChartWindowId window);

// Computes the figures afresh from the plan with the given run (the payroll burden always;
// with None nothing else). Throws cindral::Error when an amount does not fit the money type.
ChartFigures ComputeChartFigures(const EngineContext& context, ChartEngineRun run);

}  // namespace cindral
