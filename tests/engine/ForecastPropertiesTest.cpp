#include "engine/BalanceSheet.h"
#include "engine/LoanMath.h"
#include "engine/LoanValidation.h"
#include "engine/MonthSums.h"
#include "support/EngineFixtures.h"
#include "support/ForecastFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace cindral {
namespace {

struct PlanCase {
    const char* name;
    const char* country;
    std::function<void(PlanRecord&)> change;
};

const PlanCase kVariedPlans[] = {
    {"rich", "", [](PlanRecord&) {}},
    {"rich UK", "UK", [](PlanRecord&) {}},
    {"C corporation, fixed inventory, Net 120 suppliers", "",
     [](PlanRecord& p) {
         p.BusinessType = 0;
         p.InventoryInDays = 0;
         p.InventoryAmount = Currency::FromWhole(60000);
         p.SupplierTerms = 5;
     }},
    {"no inventory, cash suppliers, Net 90 customers", "",
     [](PlanRecord& p) {
         p.MaintainInventory = 0;
         p.SupplierTerms = 0;
         p.CreditTerms = 4;
         p.CreditSalesShare = Currency::FromRaw(7500);
     }},
    {"line of credit at work", "",
     [](PlanRecord& p) {
         p.BusinessType = 0;
         p.MinimumCash = Currency::FromWhole(250000);
         p.CreditLineRate = Currency::FromRaw(1250);
         p.OwnerDistribution = Currency::FromWhole(40000);
         p.CreditTerms = 1;
         p.SupplierTerms = 3;
     }},
    {"losses carried forward", "",
     [](PlanRecord& p) {
         p.BusinessType = 0;
         p.TaxRate = Currency::FromRaw(3400);
         for (int m = 1; m <= 14; ++m) p.ExpenseCategories[1].Amount[m] = 900000;
     }},
    {"UK sole trader with employees", "UK",
     [](PlanRecord& p) {
         p.BusinessType = 2;
         p.SupplierTerms = 1;
         p.InventoryPayables = Currency::FromWhole(1000);
     }},
};

Currency NetIncome(const EngineContext& context, const CashPlan& cash, int m) {
    return SalesForMonths(context, m, m) - CostOfSalesForMonths(context, m, m) - ExpensesForMonths(context, m, m) -
           BadDebtsForMonths(context, m, m) - DepreciationForMonths(context, m, m) -
           AmortizationForMonths(context, m, m) - InterestForMonths(context, cash.Results, m, m) -
           cash.Results.EstimatedTaxesByMonth[m];
}

// Standard loans at no interest whose payments repay them to the cent.
void MakeLoansInterestFree(PlanRecord& plan) {
    auto free = [](LoanLine& loan) {
        if (IsOnePayLoan(loan)) return;
        loan.Rate = Currency();
        loan.Payment = Currency::FromWhole(100);
        loan.Amount = Currency::FromWhole(100) * loan.Term;
    };
    for (int i = 1; i <= 20; ++i) {
        free(plan.LoansTransferredIn[i]);
        free(plan.VendorFinancing[i]);
        free(plan.AdditionalFinancing[i]);
        free(plan.FinancingDuringOp[i]);
    }
}

// Standard loans paying interest in month m or paid off in the month before.
int StandardLoansInPlay(const PlanRecord& plan, int m) {
    int count = 0;
    ForEachLoan(plan, [&](LoanList, const LoanLine& loan, int start) {
        const int n = m - start + 1;
        if (!IsOnePayLoan(loan) && n >= 1 && n <= loan.Term + 1) ++count;
    });
    return count;
}

// Each month's change in cash equals the cash plan's change plus the change in the line of
// credit, and equity changes by net income less distributions. With interest-bearing loans the
// interest is the interest on the present value of the payments still due while the balance
// runs month by month in whole ten-thousandths: the two may part by up to 0.0002 a loan and
// month, so the tolerance grows with the loans in play.
void CheckReconciliation(bool interestFree) {
    for (const PlanCase& c : kVariedPlans) {
        testing::EngineFixture f(testing::MakeReconcilingPlan(c.country), c.country);
        c.change(f.Plan());
        if (interestFree) MakeLoansInterestFree(f.Plan());
        const EngineContext context = f.Context();
        ASSERT_FALSE(ValidateLoans(f.Plan(), LoanListCode::AllLists).has_value()) << c.name;
        const BalanceSheet forecast = ComputeBalanceSheet(context);
        const CashPlan& cash = forecast.Cash;
        const CashPlanResults& r = cash.Results;

        Currency cashBefore = cash.Opening.OpeningCash;
        Currency creditLineBefore = cash.Opening.OpeningLineOfCredit;
        for (int m = 1; m <= 36; ++m) {
            EXPECT_EQ(r.EndingCashByMonth[m] - cashBefore,
                      r.ChangeInCashByMonth[m] + r.LineOfCreditByMonth[m] - creditLineBefore)
                << c.name << " month " << m;
            cashBefore = r.EndingCashByMonth[m];
            creditLineBefore = r.LineOfCreditByMonth[m];

            const Currency equityChange = forecast.Results.EquityByMonth[m] - forecast.Results.EquityByMonth[m - 1];
            const Currency expected = NetIncome(context, cash, m) - cash.MonthlyDistribution;
            const Currency gap = equityChange - expected;
            const Currency tolerance =
                Currency::FromRaw(2) * (interestFree ? 1 : std::max(1, StandardLoansInPlay(f.Plan(), m)));
            EXPECT_LE(gap < Currency() ? -gap : gap, tolerance)
                << c.name << " month " << m << ": equity moved " << equityChange.ToString()
                << ", income less distributions " << expected.ToString();
            EXPECT_EQ(forecast.Results.TotalAssetsByMonth[m],
                      forecast.Results.TotalLiabilitiesByMonth[m] + forecast.Results.EquityByMonth[m]);
        }
    }
}

TEST(ForecastProperties, CashAndEquityReconcileWithInterestFreeLoans) {
    CheckReconciliation(true);
}

TEST(ForecastProperties, CashAndEquityReconcileWithinAFractionOfACentPerLoan) {
    CheckReconciliation(false);
}

}  // namespace
}  // namespace cindral
