/*
 * Recomputes the income and expense sheet figures straight from the plan, for one month or for a
 * range of months. Each range function passes a one-month function to SumOverMonths, which clips
 * the range to the horizon. The payroll burden is worked out once per range call and passed down
 * to every month. Depreciation and amortization come from an AssetWriteOff built from the context
 * on each range call; each month adds that month's write-off of certain asset buckets to the asset
 * table's estimate.
 */
#include "engine/MonthSums.h"

#include "engine/Money.h"
#include "engine/PlanRules.h"

#include <algorithm>

namespace cindral {

namespace {

// The range is clamped to 1 to kForecastMonths, so 30 to 40 sums months 30 to 36. When fromMonth
// is above toMonth, or the whole range lies outside the horizon, the loop never runs and the total
// stays 0.
template <class PerMonth>
Currency SumOverMonths(int fromMonth, int toMonth, PerMonth&& perMonth) {
    Currency total;
    for (int m = std::max(fromMonth, 1); m <= std::min(toMonth, kForecastMonths); ++m) total += perMonth(m);
    return total;
}

// The sum over sales rows 1 to 20 of one money field of the row times the month's amount.
Currency SalesRowsTimes(const PlanRecord& plan, int month, Currency SalesCategory::*field) {
    Currency total;
    for (int c = 1; c <= kSheetRows; ++c) {
        const SalesCategory& row = plan.SalesCategories[c];
        // The row's money field is multiplied by the month's whole unit count, so a price of 12.50
        // and an Amount of 8 adds 100.
        total += row.*field * static_cast<std::int64_t>(row.Amount[month]);
    }
    return total;
}

}  // namespace

Currency SalesForMonth(const PlanRecord& plan, int month) {
    return SalesRowsTimes(plan, month, &SalesCategory::UnitPrice);
}

Currency CostOfSalesForMonth(const PlanRecord& plan, Currency payrollBurden, int month) {
    Currency total;
    for (int c = 1; c <= kSheetRows; ++c) {
        // For each row the parts are added in the order Material, Labor, Other, matching the order
        // of SalesRowCost.
        const SalesRowCost cost = SalesRowCostForMonth(plan.SalesCategories[c], payrollBurden, month);
        total += cost.Material;
        total += cost.Labor;
        total += cost.Other;
    }
    return total;
}

Currency MaterialCostForMonth(const PlanRecord& plan, int month) {
    return SalesRowsTimes(plan, month, &SalesCategory::MaterialCost);
}

Currency ExpensesForMonth(const PlanRecord& plan, Currency payrollBurden, int month) {
    Currency total;
    for (int c = 1; c <= kSheetRows; ++c) total += ChargedExpense(plan.ExpenseCategories[c], payrollBurden, month);
    return total;
}

Currency BadDebtsOfSales(const PlanRecord& plan, Currency sales) {
    // BadDebtsForMonths applies both shares once, to the range's total sales, and does not apply
    // them month by month.
    return (sales * plan.CreditSalesShare) * plan.UncollectibleShare;
}

Currency AmortizationForMonth(const AssetWriteOff& assets, const AssetWriteOff::Month& movement, int month) {
    // Amortization takes the Other bucket's write-off; depreciation below takes Land plus Fixed.
    // Each then adds the asset table's estimate for the month.
    return At(movement.WrittenOff, AssetBucket::Other) + assets.AmortizationEstimate(month);
}

Currency DepreciationForMonth(const AssetWriteOff& assets, const AssetWriteOff::Month& movement, int month) {
    return At(movement.WrittenOff, AssetBucket::Land) + At(movement.WrittenOff, AssetBucket::Fixed) +
           assets.DepreciationEstimate(month);
}

// These overloads fetch the month's movement from the asset table themselves.
Currency AmortizationForMonth(const AssetWriteOff& assets, int month) {
    return AmortizationForMonth(assets, assets.ForMonth(month), month);
}

Currency DepreciationForMonth(const AssetWriteOff& assets, int month) {
    return DepreciationForMonth(assets, assets.ForMonth(month), month);
}

Currency SalesForMonths(const EngineContext& context, int fromMonth, int toMonth) {
    return SumOverMonths(fromMonth, toMonth, [&](int m) { return SalesForMonth(context.Plan, m); });
}

Currency CostOfSalesForMonths(const EngineContext& context, int fromMonth, int toMonth) {
    const Currency burden = PayrollBurden(context.Plan);
    return SumOverMonths(fromMonth, toMonth, [&](int m) { return CostOfSalesForMonth(context.Plan, burden, m); });
}

Currency MaterialCostForMonths(const EngineContext& context, int fromMonth, int toMonth) {
    return SumOverMonths(fromMonth, toMonth, [&](int m) { return MaterialCostForMonth(context.Plan, m); });
}

Currency ExpensesForMonths(const EngineContext& context, int fromMonth, int toMonth) {
    const Currency burden = PayrollBurden(context.Plan);
    return SumOverMonths(fromMonth, toMonth, [&](int m) { return ExpensesForMonth(context.Plan, burden, m); });
}

Currency BadDebtsForMonths(const EngineContext& context, int fromMonth, int toMonth) {
    return BadDebtsOfSales(context.Plan, SalesForMonths(context, fromMonth, toMonth));
}

Currency AmortizationForMonths(const EngineContext& context, int fromMonth, int toMonth) {
    // An empty range returns before the asset table is built. A range that lies wholly outside the
    // horizon still builds it, but then sums nothing.
    if (fromMonth > toMonth) return Currency();
    const AssetWriteOff assets(context);
    return SumOverMonths(fromMonth, toMonth, [&](int m) { return AmortizationForMonth(assets, m); });
}

Currency DepreciationForMonths(const EngineContext& context, int fromMonth, int toMonth) {
    if (fromMonth > toMonth) return Currency();
    const AssetWriteOff assets(context);
    return SumOverMonths(fromMonth, toMonth, [&](int m) { return DepreciationForMonth(assets, m); });
}

// Checks years 1 to 3, that is months 1 to 12, 13 to 24 and 25 to 36, sales first and then
// expenses, and stops at the first total above the limit. A total of exactly 99,999,999 does not
// count as large.
bool HasLargeNumbers(const EngineContext& context) {
    const Currency limit = Currency::FromWhole(99'999'999);
    for (int year = 1; year <= 3; ++year) {
        const int first = FirstMonthOfYear(year);
        const int last = LastMonthOfYear(year);
        if (SalesForMonths(context, first, last) > limit) return true;
        if (ExpensesForMonths(context, first, last) > limit) return true;
    }
    return false;
}

}  // namespace cindral
