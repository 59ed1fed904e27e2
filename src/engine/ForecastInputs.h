#pragma once

#include "engine/AssetValues.h"
#include "engine/EngineContext.h"
#include "engine/EngineResults.h"
#include "engine/LoanMath.h"

#include <array>
#include <cstddef>

namespace cindral {

// What one forecast prepares once from the plan and shares between the opening balances, the
// cash plan and the balance sheet: the asset write-off, the loans with their balance
// schedules, the payroll burden and the monthly sales.
struct ForecastInputs {
    explicit ForecastInputs(const EngineContext& context);

    const EngineContext& Context;
    const PlanRecord& Plan;
    AssetWriteOff Assets;
    AssetMovements AssetMonths;  // the movements of months 1 to 36
    Currency Burden;
    MonthlyAmounts Sales;

    struct Loan {
        const LoanLine* Line = nullptr;
        LoanList List = LoanList::TransferredIn;
        int StartMonth = 1;                             // forecast month of the first payment
        double MonthlyRate = 0.0;                       // LoanMonthlyRate of the line's Rate
        const LoanBalanceSchedule* Balances = nullptr;  // standard loans only
    };
    std::array<Loan, 80> Loans{};
    std::size_t LoanCount = 0;
    std::array<LoanBalanceSchedule, 80> Schedules{};

    // Interest and principal paid on all loans together in each month.
    MonthlyAmounts LoanInterest;
    MonthlyAmounts LoanPrincipal;

    template <class Visit>
    void ForEachLoan(Visit&& visit) const {
        for (std::size_t i = 0; i < LoanCount; ++i) visit(Loans[i]);
    }
};

}  // namespace cindral
