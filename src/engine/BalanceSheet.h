#pragma once

#include "engine/CashPlan.h"
#include "engine/EngineContext.h"
#include "engine/EngineResults.h"

namespace cindral {

// Every line of the balance sheet at the end of months 1 to 36, as the Balance Sheet report
// lays them out.
struct BalanceSheetLines {
    MonthlyAmounts Cash;
    MonthlyAmounts Receivables;  // accounts receivable (net)
    MonthlyAmounts Inventory;
    MonthlyAmounts OtherCurrentAssets;
    MonthlyAmounts TotalCurrentAssets;
    MonthlyAmounts Land;            // part of FixedAssetsNet
    MonthlyAmounts FixedAssets;     // fixed assets without land
    MonthlyAmounts FixedAssetsNet;  // the report's "Fixed assets (net)": fixed assets and land
    MonthlyAmounts OtherAssets;     // other assets (net)
    MonthlyAmounts TotalAssets;
    MonthlyAmounts AccountsPayable;
    MonthlyAmounts LineOfCredit;
    MonthlyAmounts NotesPayable;
    MonthlyAmounts CurrentMaturities;
    MonthlyAmounts AccruedLiabilities;
    MonthlyAmounts TotalCurrentLiabilities;
    MonthlyAmounts LongTermLiabilities;  // long-term liabilities (net)
    MonthlyAmounts TotalLiabilities;
    MonthlyAmounts Equity;  // total assets less total liabilities
    MonthlyAmounts TotalLiabilitiesAndEquity;
};

// The whole forecast: the opening balances and the cash plan it builds on, the monthly
// balance sheets the statements and charts read (month 0 from the opening balances), and every
// line of the report.
struct BalanceSheet {
    CashPlan Cash;  // with the opening balances in Cash.Opening
    BalanceSheetResults Results;
    BalanceSheetLines Lines;
};

// Computes the opening balances, the cash plan and the balance sheets of months 1 to 36
// afresh, and fills month 0 of the results from the opening balances: equity, total assets
// and total liabilities as they are, current assets as opening cash + opening inventory,
// current liabilities as payables + line of credit + notes + current maturities, receivables
// 0 and inventory the opening inventory. Throws cindral::Error when an amount does not fit the
// money type.
BalanceSheet ComputeBalanceSheet(const EngineContext& context);

}  // namespace cindral
