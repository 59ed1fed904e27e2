#pragma once

#include "engine/EngineContext.h"
#include "engine/EngineResults.h"

#include <string>

namespace cindral {

struct ForecastInputs;

// Every line of the monthly cash plan, months 1 to 36, as the Cash Plan report lays them out
// (amounts paid out are positive here; the report shows principal, interest and
// distributions as 0 less the amount).
struct CashPlanLines {
    MonthlyAmounts Receipts;            // cash receipts
    MonthlyAmounts InventoryPayments;   // inventory paid for
    MonthlyAmounts CashCostOfSales;     // cost of sales paid in the month of the sale
    MonthlyAmounts ExpensePayments;     // expenses paid
    MonthlyAmounts EstimatedTaxes;      // income tax after the loss credit
    MonthlyAmounts OperatingCashOut;    // the four above
    MonthlyAmounts CashFromOperations;  // receipts less operating cash out
    MonthlyAmounts CapitalSpending;     // purchases during the projection, 0 or negative
    MonthlyAmounts NewDebt;             // proceeds of loans during the projection
    MonthlyAmounts Principal;           // loan principal paid
    MonthlyAmounts Interest;            // interest paid: line of credit and loans
    MonthlyAmounts DebtFlow;            // new debt less principal and interest
    MonthlyAmounts NetFlow;             // capital spending + cash from operations + debt flow
    MonthlyAmounts Distribution;        // owner distribution paid
    MonthlyAmounts Change;              // net flow less the distribution
    MonthlyAmounts BeginningCash;
    MonthlyAmounts CashBeforeBorrowing;   // beginning cash + change
    MonthlyAmounts LineOfCreditActivity;  // borrowing less repayment
    MonthlyAmounts EndingCash;
};

// The monthly cash plan with its line of credit: the opening balances it starts from, the
// results the statements and charts read, every line of the report, and the facts the report
// uses to choose its rows.
struct CashPlan {
    OpeningBalances Opening;
    CashPlanResults Results;
    CashPlanLines Lines;

    Currency MonthlyDistribution;    // the owner distribution of every month (0 for most business types)
    bool PaysIncomeTax = false;      // the business type pays income tax
    bool KeepsInventory = false;     // inventory is kept (purchases run through inventory)
    int ExceededMonth = 0;           // first month whose line-of-credit balance exceeds the limit; 0 if none
    bool ExceededAtStartUp = false;  // the opening line-of-credit balance already exceeds the limit
};

// Computes the cash plan of the plan afresh: opening balances, receipts, expense and inventory
// schedules, loans, taxes with the loss credit and the line of credit. Throws cindral::Error
// when an amount does not fit the money type.
CashPlan ComputeCashPlan(const EngineContext& context);
CashPlan ComputeCashPlan(const ForecastInputs& inputs, const OpeningBalances& opening);

// The second line of the report's line-of-credit note: " exceeded at Start-Up" when the
// opening balance already exceeds the limit, " exceeded in Month" and the month when a month
// does, else "" (no note).
std::string LineOfCreditNote(const CashPlan& cashPlan);

}  // namespace cindral
