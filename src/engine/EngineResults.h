#pragma once

#include "model/Currency.h"
#include "model/IndexedArray.h"

namespace cindral {

// Flows of forecast months 1 to 36.
using MonthlyAmounts = IndexedArray<Currency, 1, 36>;
// Balances at the end of months 0 (the opening position) to 36.
using BalanceAmounts = IndexedArray<Currency, 0, 36>;

// The sum of the twelve months of forecast year 1, 2 or 3 (months 12 x year - 11 to 12 x year),
// as the year columns show flows.
inline Currency YearTotal(const MonthlyAmounts& amounts, int year) {
    Currency total;
    for (int m = 12 * year - 11; m <= 12 * year; ++m) total += amounts[m];
    return total;
}

// The start-up balance sheet: the balances at the beginning of month 1.
struct OpeningBalances {
    Currency OpeningCash;                 // cash at the start, raised to the minimum cash balance
    Currency OpeningReceivables;          // imported accounts receivable
    Currency OpeningInventory;            // inventory at the start
    Currency OpeningOtherCurrentAssets;   // imported other current assets
    Currency OpeningLand;                 // cost of start-up and transferred-in assets of class method 1
    Currency OpeningFixedAssets;          // ... of class method above 1
    Currency OpeningOtherAssets;          // ... of class method 0
    Currency OpeningTotalAssets;          // the seven above
    Currency OpeningPayables;             // inventory payables owed plus start-up inventory bought on credit
    Currency DebtTransferredIn;           // loans transferred in
    Currency OpeningVendorFinancing;      // vendor-financing loans
    Currency OpeningLineOfCredit;         // draw to reach the minimum cash plus imported credit balances
    Currency OpeningAdditionalFinancing;  // additional start-up loans
    Currency OpeningTotalLiabilities;
    Currency ContributedCash;        // owner's cash investment plus imported bank balances
    Currency AssetsTransferredIn;    // cost of the items transferred in
    Currency LessDebtTransferredIn;  // minus the loans transferred in
    Currency OpeningEquity;          // total assets minus total liabilities
    Currency OpeningLiabilitiesAndEquity;
    Currency OpeningDebtToEquity;       // debt-to-equity ratio at the start
    Currency OpeningNotesPayable;       // start-up loans due within 12 months
    Currency OpeningCurrentMaturities;  // principal of longer standard loans due in the next 12 months
    Currency OpeningLongTermDebt;       // start-up loan principal due after 12 months
    Currency OpeningAccrued;            // imported payables and other current liabilities
    Currency StartupCashNeed;  // cash the investment and additional financing must supply, plus credit balances

    bool operator==(const OpeningBalances&) const = default;
};

// The cash plan's monthly results read by the statements and charts.
struct CashPlanResults {
    MonthlyAmounts CashReceiptsByMonth;          // cash received
    MonthlyAmounts CashRequiredByMonth;          // operating cash out + principal + interest
    MonthlyAmounts LineOfCreditInterestByMonth;  // interest on the line of credit
    MonthlyAmounts EstimatedTaxesByMonth;        // income tax of the month after the loss credit
    MonthlyAmounts EndingCashByMonth;            // cash at the end of the month
    MonthlyAmounts EndingInventoryByMonth;       // inventory on hand at the end (0 without inventory)
    BalanceAmounts InventoryPurchasesByMonth;    // inventory bought; month 0: start-up inventory bought on credit
    MonthlyAmounts LineOfCreditByMonth;          // line-of-credit balance at the end of the month
    MonthlyAmounts ChangeInCashByMonth;          // net cash flow after distributions, before the line of credit

    bool operator==(const CashPlanResults&) const = default;
};

// The monthly balance sheets read by the ratio analysis and the charts. Month 0 is the
// start-up position as the opening balance sheet gives it (see ComputeBalanceSheet).
struct BalanceSheetResults {
    BalanceAmounts EquityByMonth;
    BalanceAmounts TotalAssetsByMonth;
    BalanceAmounts TotalLiabilitiesByMonth;
    BalanceAmounts CurrentAssetsByMonth;       // month 0: opening cash + opening inventory
    BalanceAmounts CurrentLiabilitiesByMonth;  // month 0: payables + line of credit + notes + current maturities
    BalanceAmounts ReceivablesByMonth;         // month 0: 0
    BalanceAmounts InventoryByMonth;

    bool operator==(const BalanceSheetResults&) const = default;
};

}  // namespace cindral
