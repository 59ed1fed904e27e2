#pragma once

#include "engine/AssetValues.h"
#include "engine/EngineContext.h"
#include "engine/PlanRules.h"
#include "model/Currency.h"

namespace cindral {

// Sums of the income and expense sheets, bad debts, depreciation and amortization over the
// months fromMonth to toMonth of the forecast, inclusive, computed afresh from the plan on
// every call. A range with fromMonth above toMonth is empty and gives 0; months outside 1 to 36
// count nothing. Sales rows 1 to 20 count as Amount x UnitPrice whatever their InDollars and
// Blank flags say.

// Income: Amount x UnitPrice over sales rows 1 to 20.
Currency SalesForMonths(const EngineContext& context, int fromMonth, int toMonth);
// Cost of sales: Amount x (MaterialCost + LaborCost x PayrollBurden + OtherCost).
Currency CostOfSalesForMonths(const EngineContext& context, int fromMonth, int toMonth);
// Material cost alone: Amount x MaterialCost.
Currency MaterialCostForMonths(const EngineContext& context, int fromMonth, int toMonth);
// Operating expenses of expense rows 1 to 20, Payroll rows times PayrollBurden.
Currency ExpensesForMonths(const EngineContext& context, int fromMonth, int toMonth);
// Sales on credit that are not collected: (sales x CreditSalesShare) x UncollectibleShare.
Currency BadDebtsForMonths(const EngineContext& context, int fromMonth, int toMonth);
// Write-off of the class-method-0 assets plus the yearly amortization estimate.
Currency AmortizationForMonths(const EngineContext& context, int fromMonth, int toMonth);
// Write-off of every other class (land included) plus the yearly depreciation estimate.
Currency DepreciationForMonths(const EngineContext& context, int fromMonth, int toMonth);
// True when some year's sales total or expense total exceeds 99,999,999.
bool HasLargeNumbers(const EngineContext& context);

// One month of the sums above, for the forecast's month loop.
Currency SalesForMonth(const PlanRecord& plan, int month);
Currency CostOfSalesForMonth(const PlanRecord& plan, Currency payrollBurden, int month);
Currency MaterialCostForMonth(const PlanRecord& plan, int month);
Currency ExpensesForMonth(const PlanRecord& plan, Currency payrollBurden, int month);
Currency BadDebtsOfSales(const PlanRecord& plan, Currency sales);
Currency AmortizationForMonth(const AssetWriteOff& assets, int month);
Currency DepreciationForMonth(const AssetWriteOff& assets, int month);
// The same from a month's movements already worked out.
Currency AmortizationForMonth(const AssetWriteOff& assets, const AssetWriteOff::Month& movement, int month);
Currency DepreciationForMonth(const AssetWriteOff& assets, const AssetWriteOff::Month& movement, int month);

// One expense row's amount of a month as it is charged: Payroll rows times the burden.
inline Currency ChargedExpense(const ExpenseCategory& row, Currency payrollBurden, int month) {
    const Currency amount = Currency::FromWhole(row.Amount[month]);
    return row.ExpenseType == ExpensePayroll ? amount * payrollBurden : amount;
}

// One sales row's cost of sales of a month, in the order the sums add its parts.
struct SalesRowCost {
    Currency Material;  // Amount x MaterialCost
    Currency Labor;     // PayrollBurden x (Amount x LaborCost)
    Currency Other;     // Amount x OtherCost
};
inline SalesRowCost SalesRowCostForMonth(const SalesCategory& row, Currency payrollBurden, int month) {
    const std::int64_t units = row.Amount[month];
    return {row.MaterialCost * units, payrollBurden * (row.LaborCost * units), row.OtherCost * units};
}

// The sales and expense rows the forecast reads.
inline constexpr int kSheetRows = 20;

}  // namespace cindral
