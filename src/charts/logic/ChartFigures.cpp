/*
 * Gathers the engine figures a chart window's builder reads into one ChartFigures value.
 * EngineRunOf picks the computation for each window. ComputeChartFigures then runs either the cash
 * plan alone or the whole balance sheet, whose own cash plan it reuses, and copies the monthly
 * sums and results across.
 */
#include "charts/logic/ChartFigures.h"

#include "engine/BalanceSheet.h"
#include "engine/CashPlan.h"
#include "engine/ForecastInputs.h"
#include "engine/MonthSums.h"
#include "engine/OpeningBalances.h"
#include "engine/PlanRules.h"

#include <optional>

namespace cindral {

// Only ChtLine1 needs no run and only ChtPie1 the cash plan alone; every other window takes the
// balance sheet.
ChartEngineRun EngineRunOf(ChartWindowId window) {
    switch (window) {
        case ChartWindowId::ChtLine1:
            return ChartEngineRun::None;
        case ChartWindowId::ChtPie1:
            return ChartEngineRun::CashPlan;
        default:
            break;
    }
    return ChartEngineRun::BalanceSheet;
}

ChartFigures ComputeChartFigures(const EngineContext& context, ChartEngineRun run) {
    ChartFigures out;
    const PlanRecord& plan = context.Plan;
    out.PayrollBurden = PayrollBurden(plan);
    // With no run only the payroll burden is set; every other figure keeps its default.
    if (run == ChartEngineRun::None) return out;

    const ForecastInputs inputs(context);
    std::optional<BalanceSheet> sheet;
    CashPlan cashOnly;
    // `cash` points at either the local cash plan or the sheet's, so the loop reads a single
    // source; `sheet` lives until the return, which keeps the pointer valid.
    const CashPlan* cash = &cashOnly;
    if (run == ChartEngineRun::BalanceSheet) {
        sheet = ComputeBalanceSheet(context);
        cash = &sheet->Cash;
        out.TotalAssets = sheet->Results.TotalAssetsByMonth;
        out.TotalLiabilities = sheet->Results.TotalLiabilitiesByMonth;
        out.Equity = sheet->Results.EquityByMonth;
    } else {
        // The opening balances are computed from the same inputs first and feed the cash plan.
        cashOnly = ComputeCashPlan(inputs, ComputeOpeningBalances(inputs));
    }
    const CashPlanResults& results = cash->Results;
    // Months 1 to kForecastMonths are filled; index 0 of the monthly arrays is not written here.
    for (int m = 1; m <= kForecastMonths; ++m) {
        const Currency sales = inputs.Sales[m];
        out.Sales[m] = sales;
        out.CostOfSales[m] = CostOfSalesForMonth(plan, inputs.Burden, m);
        out.Expenses[m] = ExpensesForMonth(plan, inputs.Burden, m);
        out.BadDebts[m] = BadDebtsOfSales(plan, sales);
        const AssetWriteOff::Month& movement = inputs.AssetMonths[static_cast<std::size_t>(m)];
        out.Amortization[m] = AmortizationForMonth(inputs.Assets, movement, m);
        out.Depreciation[m] = DepreciationForMonth(inputs.Assets, movement, m);
        // The line of credit's interest comes from the cash plan results and the loans' interest
        // from the inputs.
        out.Interest[m] = results.LineOfCreditInterestByMonth[m] + inputs.LoanInterest[m];
        out.EstimatedTaxes[m] = results.EstimatedTaxesByMonth[m];
        out.CashReceipts[m] = results.CashReceiptsByMonth[m];
        out.CashRequired[m] = results.CashRequiredByMonth[m];
        out.ChangeInCash[m] = results.ChangeInCashByMonth[m];
        out.EndingCash[m] = results.EndingCashByMonth[m];
        out.LineOfCredit[m] = results.LineOfCreditByMonth[m];
    }
    return out;
}

}  // namespace cindral
