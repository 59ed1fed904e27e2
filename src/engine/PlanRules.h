#pragma once

#include "engine/EngineContext.h"
#include "model/Currency.h"
#include "model/PlanRecord.h"

#include <cstddef>

namespace cindral {

// Rules about the plan that several parts of the forecast apply; each lives here once so that
// the opening balances, the cash plan and the balance sheet always read a field the same way.

// The forecast horizon: months 1 to 36; year y covers months 12y - 11 to 12y.
inline constexpr int kForecastMonths = 36;
constexpr int FirstMonthOfYear(int year) {
    return 12 * year - 11;
}
constexpr int LastMonthOfYear(int year) {
    return 12 * year;
}
// The forecast year (1 to 3) of a month 1 to 36; 0 for any other month.
constexpr int YearOfMonth(long long month) {
    return month >= 1 && month <= kForecastMonths ? static_cast<int>((month + 11) / 12) : 0;
}
// The place of a month in a schedule kept by month number.
constexpr std::size_t MonthIndex(int month) {
    return static_cast<std::size_t>(month);
}

// A loan is a standard loan (equal monthly payments) when its LoanType is 0; any other value
// is a one-pay loan (interest monthly, the principal at the end).
inline bool IsOnePayLoan(const LoanLine& loan) {
    return loan.LoanType != 0;
}

// Inventory is kept only when MaintainInventory is 1; its level is then a number of days of
// material cost when InventoryInDays is not 0, else the fixed InventoryAmount.
inline bool KeepsInventory(const PlanRecord& plan) {
    return plan.MaintainInventory == 1;
}
inline bool InventoryKeptInDays(const PlanRecord& plan) {
    return plan.InventoryInDays != 0;
}

// Months between a sale (or an inventory purchase) and its payment, from the credit terms:
// "Net 30" 1 to "Net 120" 4; shorter terms 0. A value beyond the lists (a damaged file) counts
// as the longest term.
int TermsLagMonths(long long terms);
inline int CustomerLag(const PlanRecord& plan) {
    return TermsLagMonths(plan.CreditTerms);
}
inline int SupplierLag(const PlanRecord& plan) {
    return TermsLagMonths(plan.SupplierTerms);
}

// The month 1 to 36 in which a purchase or loan during the projection starts; 0 for a month
// outside the horizon (a damaged file), which then takes no part in the forecast.
inline int ProjectionStartMonth(Byte month) {
    return month >= 1 && month <= kForecastMonths ? month : 0;
}

// 1 + HasEmployees x PayrollTaxRate: the factor on labor cost and on Payroll expense rows.
Currency PayrollBurden(const PlanRecord& plan);

// Whether the plan's business type pays income tax: under UK rules the types below 3
// (limited company, partnership, sole trader), otherwise type 0 (C corporation) only.
bool PaysIncomeTax(const PlanRecord& plan, const EngineEnvironment& environment);
// TaxRate for a business type that pays income tax, else 0.
Currency IncomeTaxRate(const PlanRecord& plan, const EngineEnvironment& environment);

// The owner distribution of every month: OwnerDistribution for business types 1, 2 and 6,
// else 0.
Currency MonthlyDistribution(const PlanRecord& plan);

}  // namespace cindral
