/*
 * Small rules that read plan fields the same way wherever they are used: the payment lag from
 * credit terms, the payroll burden, whether income tax applies, and the owner distribution.
 */
#include "engine/PlanRules.h"

namespace cindral {

// Terms 0 and 1 give 0, terms 2 to 5 give terms - 1 (so 2 gives 1 and 5 gives 4), and anything
// above 5 gives 4.
int TermsLagMonths(long long terms) {
    if (terms < 2) return 0;
    if (terms > 5) return 4;
    return static_cast<int>(terms - 1);
}

Currency PayrollBurden(const PlanRecord& plan) {
    // HasEmployees is used as a multiplier, not tested: with a tax rate of 0.0765 it gives 1.0765
    // for 1 and 1 for 0.
    return Currency::FromWhole(1) + plan.PayrollTaxRate * static_cast<std::int64_t>(plan.HasEmployees);
}

bool PaysIncomeTax(const PlanRecord& plan, const EngineEnvironment& environment) {
    // Under UK rules types 0, 1 and 2 pay income tax; otherwise only type 0 does.
    return environment.IsUk() ? plan.BusinessType < 3 : plan.BusinessType == 0;
}

Currency IncomeTaxRate(const PlanRecord& plan, const EngineEnvironment& environment) {
    return PaysIncomeTax(plan, environment) ? plan.TaxRate : Currency();
}

Currency MonthlyDistribution(const PlanRecord& plan) {
    const auto type = plan.BusinessType;
    return (type == 1 || type == 2 || type == 6) ? plan.OwnerDistribution : Currency();
}

}  // namespace cindral
