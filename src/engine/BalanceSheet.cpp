/*
 * Builds the monthly balance sheet from the forecast inputs, the cash plan, two local schedules
 * and the net asset values. ComputeBalanceSheet first builds the opening balances and the cash
 * plan, because the payables schedule reads the cash plan's inventory purchases and several lines
 * copy its cash, inventory and line of credit. Each month's lines are then filled from these
 * sources, with loan balances summed over all loans. Equity is derived as assets less liabilities,
 * so the sheet balances by construction. The results copy the totals, and month 0 of the results
 * is filled last from the opening balances.
 */
#include "engine/BalanceSheet.h"

#include "engine/ForecastInputs.h"
#include "engine/Money.h"
#include "engine/OpeningBalances.h"
#include "engine/PlanRules.h"

#include <algorithm>
#include <array>

namespace cindral {

namespace {

using Schedule = std::array<Currency, 41>;  // months 0 to 40; amounts spread past month 36 are never read

// Accounts receivable outstanding at the end of each month: each month's credit sales, less
// the uncollectible share, stay outstanding until the month they are collected, and the
// imported receivables run off in equal parts.
Schedule ReceivablesSchedule(const ForecastInputs& in) {
    const PlanRecord& plan = in.Plan;
    Schedule receivables{};
    const int lag = CustomerLag(plan);
    // With no customer lag every sale is collected in its own month, so the schedule stays zero,
    // imported receivables included.
    if (lag == 0) return receivables;  // collected within the month
    Currency imported = WholeMoney(SumBalanceOfType(in.Context.Accounts, plan, AccountReceivable));
    imported -= imported * plan.UncollectibleShare;
    // The imported receivables, net of the uncollectible share, run off in equal steps: 900 with
    // lag 3 gives a step of 300, leaving 600, 300 and 0 at the ends of months 1 to 3. Anything
    // under one whole unit is set to zero, which absorbs rounding leftovers.
    const double step = imported.ToDouble() / lag;
    for (int m = 1; m <= kForecastMonths; ++m) {
        imported = RoundMoney(imported.ToDouble() - step);
        if (imported < Currency::FromWhole(1)) imported = Currency();
        receivables[MonthIndex(m)] += imported;
        Currency credit = in.Sales[m] * plan.CreditSalesShare;
        credit -= credit * plan.UncollectibleShare;
        // A month's credit sales count at the ends of months m to m+lag-1. With lag 2, month 5
        // sales sit in months 5 and 6, which can reach past month 36 into the spare slots.
        for (int k = m; k < m + lag; ++k) receivables[MonthIndex(k)] += credit;
    }
    return receivables;
}

// Accounts payable: inventory bought on supplier credit until it is paid, the inventory
// payables owed at the start as they are paid off, and Account-type expenses until the month
// after they are incurred.
Schedule PayablesSchedule(const ForecastInputs& in, const CashPlanResults& cash) {
    const PlanRecord& plan = in.Plan;
    Schedule payables{};
    const int lag = SupplierLag(plan);
    for (int j = 0; j <= kForecastMonths; ++j) {
        // Purchases of month j, including the month 0 start-up requirement, are owed at the ends
        // of months j to j+lag-1.
        for (int k = j; k < j + lag; ++k) payables[MonthIndex(k)] += cash.InventoryPurchasesByMonth[j];
    }
    // At least one part, so with lag 0 the opening inventory payables are still cleared at the end
    // of month 1. Payables of 600 with lag 2 leave 300 after month 1 and 0 after month 2.
    const int parts = std::max(lag, 1);
    const double part = plan.InventoryPayables.ToDouble() / parts;
    Currency remaining = plan.InventoryPayables;
    for (int i = 1; i <= parts; ++i) {
        remaining = RoundMoney(remaining.ToDouble() - part);
        payables[MonthIndex(i)] += remaining;
    }
    for (int m = 1; m <= kForecastMonths; ++m) {
        // An Account-type expense is owed at the end of the month it is incurred, because the cash
        // plan pays it the month after.
        for (int c = 1; c <= 20; ++c) {
            const ExpenseCategory& row = plan.ExpenseCategories[c];
            if (row.ExpenseType == ExpenseAccount) payables[MonthIndex(m)] += WholeMoney(row.Amount[m]);
        }
    }
    return payables;
}

}  // namespace

BalanceSheet ComputeBalanceSheet(const EngineContext& context) {
    const ForecastInputs in(context);
    // The cash plan and its opening balances come from the same inputs as every other schedule
    // here.
    BalanceSheet out{ComputeCashPlan(in, ComputeOpeningBalances(in)), {}, {}};  // the cash plan built in place
    const OpeningBalances& opening = out.Cash.Opening;
    const CashPlanResults& cash = out.Cash.Results;

    const Schedule receivables = ReceivablesSchedule(in);
    const Schedule payables = PayablesSchedule(in, cash);
    const NetAssetValues assets = NetAssetValuesByMonth(in.Assets, in.AssetMonths);

    BalanceSheetLines& l = out.Lines;
    BalanceSheetResults& r = out.Results;
    LoanPartsByMonth loanParts{};
    // Loan parts are summed per month over every loan, each loan placed from its start month.
    in.ForEachLoan([&](const ForecastInputs::Loan& loan) {
        AddLoanPartsByMonth(loanParts, *loan.Line, loan.Balances, loan.StartMonth);
    });
    for (int m = 1; m <= kForecastMonths; ++m) {
        const LoanParts& loans = loanParts[MonthIndex(m)];

        l.Cash[m] = cash.EndingCashByMonth[m];
        l.Receivables[m] = receivables[MonthIndex(m)];
        l.Inventory[m] = cash.EndingInventoryByMonth[m];
        // Other current assets and accrued liabilities keep their opening values in every month.
        l.OtherCurrentAssets[m] = opening.OpeningOtherCurrentAssets;
        l.TotalCurrentAssets[m] = l.Cash[m] + l.Receivables[m] + l.Inventory[m] + l.OtherCurrentAssets[m];
        l.Land[m] = assets.Land[MonthIndex(m)];
        l.FixedAssets[m] = assets.Fixed[MonthIndex(m)];
        l.FixedAssetsNet[m] = l.FixedAssets[m] + l.Land[m];
        l.OtherAssets[m] = assets.Other[MonthIndex(m)];
        l.TotalAssets[m] = l.TotalCurrentAssets[m] + l.FixedAssetsNet[m] + l.OtherAssets[m];
        l.AccountsPayable[m] = payables[MonthIndex(m)];
        l.LineOfCredit[m] = cash.LineOfCreditByMonth[m];
        l.NotesPayable[m] = loans.Notes;
        l.CurrentMaturities[m] = loans.CurrentMaturities;
        l.AccruedLiabilities[m] = opening.OpeningAccrued;
        l.TotalCurrentLiabilities[m] = l.AccountsPayable[m] + l.LineOfCredit[m] + l.NotesPayable[m] +
                                       l.CurrentMaturities[m] + l.AccruedLiabilities[m];
        l.LongTermLiabilities[m] = loans.LongTerm;
        l.TotalLiabilities[m] = l.TotalCurrentLiabilities[m] + l.LongTermLiabilities[m];
        // Equity is the balancing figure, so TotalLiabilitiesAndEquity always equals TotalAssets.
        l.Equity[m] = l.TotalAssets[m] - l.TotalLiabilities[m];
        l.TotalLiabilitiesAndEquity[m] = l.TotalLiabilities[m] + l.Equity[m];

        r.ReceivablesByMonth[m] = l.Receivables[m];
        r.InventoryByMonth[m] = l.Inventory[m];
        r.CurrentAssetsByMonth[m] = l.TotalCurrentAssets[m];
        r.TotalAssetsByMonth[m] = l.TotalAssets[m];
        r.CurrentLiabilitiesByMonth[m] = l.TotalCurrentLiabilities[m];
        r.TotalLiabilitiesByMonth[m] = l.TotalLiabilities[m];
        r.EquityByMonth[m] = l.Equity[m];
    }

    r.EquityByMonth[0] = opening.OpeningEquity;
    r.TotalAssetsByMonth[0] = opening.OpeningTotalAssets;
    r.TotalLiabilitiesByMonth[0] = opening.OpeningTotalLiabilities;
    r.CurrentAssetsByMonth[0] = opening.OpeningCash + opening.OpeningInventory;
    r.CurrentLiabilitiesByMonth[0] = opening.OpeningPayables + opening.OpeningLineOfCredit +
                                     opening.OpeningNotesPayable + opening.OpeningCurrentMaturities;
    r.ReceivablesByMonth[0] = Currency();
    r.InventoryByMonth[0] = opening.OpeningInventory;
    return out;
}

}  // namespace cindral
