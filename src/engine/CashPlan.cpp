#include "engine/CashPlan.h"

#include "engine/ForecastInputs.h"
#include "engine/Money.h"
#include "engine/MonthSums.h"
#include "engine/OpeningBalances.h"
#include "engine/PlanRules.h"

#include <algorithm>
#include <array>

namespace cindral {

namespace {

// Collections and payments can fall up to four months after the forecast; they are kept but
// never read.
using Schedule = std::array<Currency, 41>;  // months 0 to 40

// What the cash plan reads of the sales and expense rows, worked out in one pass over them.
// Each sum takes its amounts in the same order as the month sums and the single schedules do.
struct SheetFigures {
    Schedule Receipts{};         // cash sales, collections and the imported receivables
    Schedule CashCostOfSales{};  // cost of sales paid in the month of the sale
    Schedule ExpensePayments{};
    std::array<Currency, 38> Material{};  // material cost of months 1 to 37; month 37 repeats month 36
    MonthlyAmounts CostOfSales;           // as CostOfSalesForMonth
    MonthlyAmounts Expenses;              // as ExpensesForMonth
};

SheetFigures SheetFiguresOf(const ForecastInputs& in) {
    const PlanRecord& plan = in.Plan;
    SheetFigures out;
    const int lag = CustomerLag(plan);
    const int spread = std::max(lag, 1);
    const Currency imported = WholeMoney(SumBalanceOfType(in.Context.Accounts, plan, AccountReceivable));
    const Currency part = imported / WholeMoney(spread);
    for (int k = 1; k <= spread; ++k) out.Receipts[MonthIndex(k)] += part;
    const bool materialPaidNow = !KeepsInventory(plan);  // else paid through the inventory

    for (int m = 1; m <= kForecastMonths; ++m) {
        Currency& cashCost = out.CashCostOfSales[MonthIndex(m)];
        Currency& material = out.Material[MonthIndex(m)];
        Currency& costOfSales = out.CostOfSales[m];
        for (int c = 1; c <= kSheetRows; ++c) {
            const SalesCategory& row = plan.SalesCategories[c];
            const Currency sales = row.UnitPrice * static_cast<std::int64_t>(row.Amount[m]);
            const Currency credit = sales * plan.CreditSalesShare;
            out.Receipts[MonthIndex(m)] += sales - credit;
            out.Receipts[MonthIndex(m + lag)] += credit - credit * plan.UncollectibleShare;

            const SalesRowCost cost = SalesRowCostForMonth(row, in.Burden, m);
            material += cost.Material;
            costOfSales += cost.Material;
            costOfSales += cost.Labor;
            costOfSales += cost.Other;
            if (materialPaidNow) cashCost += cost.Material;
            cashCost += cost.Labor;
            cashCost += cost.Other;
        }
        Currency& expenses = out.Expenses[m];
        for (int c = 1; c <= kSheetRows; ++c) {
            const ExpenseCategory& row = plan.ExpenseCategories[c];
            const Currency charged = ChargedExpense(row, in.Burden, m);
            expenses += charged;
            const int paid = row.ExpenseType == ExpenseAccount ? m + 1 : m;  // on account: the month after
            out.ExpensePayments[MonthIndex(paid)] += charged;
        }
    }
    out.Material[37] = out.Material[36];
    return out;
}

// Inventory bought each month (month 0: the opening requirement) to keep the inventory
// policy's level; fills the inventory results of the cash plan.
Schedule InventoryPurchases(const ForecastInputs& in, const std::array<Currency, 38>& material,
                            const OpeningBalances& opening, CashPlanResults& results) {
    const PlanRecord& plan = in.Plan;
    Schedule required{};
    if (!KeepsInventory(plan)) return required;

    required[0] = opening.OpeningInventory;
    results.InventoryPurchasesByMonth[0] = opening.OpeningPayables - plan.InventoryPayables;
    const double days = static_cast<double>(plan.InventoryDays);
    Currency level = opening.OpeningInventory;
    for (int m = 1; m <= kForecastMonths; ++m) {
        const Currency target = InventoryKeptInDays(plan)
                                    ? RoundMoney(material[MonthIndex(m + 1)].ToDouble() / 30.0 * days)
                                    : plan.InventoryAmount;
        level -= material[MonthIndex(m)];
        if (target > level) {
            required[MonthIndex(m)] = target - level;
            level = target;
        }
        results.EndingInventoryByMonth[m] = level;
        results.InventoryPurchasesByMonth[m] = required[MonthIndex(m)];
    }
    return required;
}

Schedule InventoryPaymentsSchedule(const ForecastInputs& in, const Schedule& required) {
    const PlanRecord& plan = in.Plan;
    const int lag = SupplierLag(plan);
    Schedule payments{};
    for (int j = 0; j <= kForecastMonths; ++j) payments[MonthIndex(j + lag)] += required[MonthIndex(j)];
    // The imported inventory was not bought: the start-up purchase is what the opening level adds.
    payments[MonthIndex(lag)] -= WholeMoney(SumInventoryBalance(in.Context.Accounts, plan));
    const int spread = std::max(lag, 1);
    const Currency part = plan.InventoryPayables / WholeMoney(spread);
    for (int k = 1; k <= spread; ++k) payments[MonthIndex(k)] += part;
    return payments;
}

// The interest of a month on the line of credit: balance x yearly rate / 12, rounded once.
Currency LineOfCreditInterest(Currency balance, Currency yearlyRate) {
    return Currency::FromRaw(
        DivideRoundHalfEven(static_cast<Int128>(balance.Raw()) * yearlyRate.Raw(), Currency::Scale * 12));
}

// Tax of one month at the rate, after the loss credit carried from earlier months.
Currency TaxAfterLossCredit(Currency rate, Currency taxable, Currency& lossCredit) {
    Currency tax = rate * taxable;
    if (tax < Currency()) {
        lossCredit -= tax;
        return Currency();
    }
    const Currency use = std::min(lossCredit, tax);
    lossCredit -= use;
    return tax - use;
}

}  // namespace

CashPlan ComputeCashPlan(const EngineContext& context) {
    const ForecastInputs inputs(context);
    return ComputeCashPlan(inputs, ComputeOpeningBalances(inputs));
}

CashPlan ComputeCashPlan(const ForecastInputs& in, const OpeningBalances& opening) {
    const PlanRecord& plan = in.Plan;
    CashPlan out;
    out.Opening = opening;
    out.MonthlyDistribution = MonthlyDistribution(plan);
    out.PaysIncomeTax = PaysIncomeTax(plan, in.Context.Environment);
    out.KeepsInventory = KeepsInventory(plan);
    out.ExceededAtStartUp = opening.OpeningLineOfCredit > plan.CreditLineLimit;
    const Currency taxRate = IncomeTaxRate(plan, in.Context.Environment);

    CashPlanResults& results = out.Results;
    CashPlanLines& lines = out.Lines;
    const SheetFigures sheet = SheetFiguresOf(in);
    const Schedule& receipts = sheet.Receipts;
    const Schedule& expensePayments = sheet.ExpensePayments;
    const Schedule required = InventoryPurchases(in, sheet.Material, opening, results);
    const Schedule inventoryPayments = InventoryPaymentsSchedule(in, required);
    const Schedule& cashCostOfSales = sheet.CashCostOfSales;

    // Purchases and loans during the projection by the month they fall in.
    MonthlyAmounts capitalByMonth, newDebtByMonth;
    for (int i = 1; i <= 20; ++i) {
        const ProjectionAssetLine& purchase = plan.ItemsPurchasedDuringOp[i];
        if (const int m = ProjectionStartMonth(purchase.Month); m != 0) capitalByMonth[m] -= purchase.Cost;
        const ProjectionLoanLine& loan = plan.FinancingDuringOp[i];
        if (const int m = ProjectionStartMonth(loan.Month); m != 0) newDebtByMonth[m] += loan.Amount;
    }

    Currency beginning = opening.OpeningCash;
    Currency creditLine = opening.OpeningLineOfCredit;
    Currency lossCredit;
    for (int m = 1; m <= kForecastMonths; ++m) {
        const Currency capital = capitalByMonth[m];
        const Currency newDebt = newDebtByMonth[m];

        const Currency creditLineInterest = LineOfCreditInterest(creditLine, plan.CreditLineRate);
        const Currency interest = creditLineInterest + in.LoanInterest[m];
        const Currency principal = in.LoanPrincipal[m];

        const Currency taxable = in.Sales[m] - sheet.CostOfSales[m] - sheet.Expenses[m] -
                                 BadDebtsOfSales(plan, in.Sales[m]) -
                                 DepreciationForMonth(in.Assets, in.AssetMonths[MonthIndex(m)], m) -
                                 AmortizationForMonth(in.Assets, in.AssetMonths[MonthIndex(m)], m) - interest;
        const Currency tax = TaxAfterLossCredit(taxRate, taxable, lossCredit);

        const Currency operatingCashOut =
            inventoryPayments[MonthIndex(m)] + cashCostOfSales[MonthIndex(m)] + expensePayments[MonthIndex(m)] + tax;
        const Currency fromOperations = receipts[MonthIndex(m)] - operatingCashOut;
        const Currency debtFlow = newDebt - principal - interest;
        const Currency netFlow = capital + fromOperations + debtFlow;
        const Currency change = netFlow - out.MonthlyDistribution;
        const Currency beforeBorrowing = beginning + change;

        // The line of credit keeps the cash at the minimum: drawn as far as needed (the limit
        // never caps it) and repaid from any cash above the minimum.
        Currency activity;
        if (beforeBorrowing < plan.MinimumCash) {
            activity = plan.MinimumCash - beforeBorrowing;
        } else {
            activity = -std::min(beforeBorrowing - plan.MinimumCash, creditLine);
        }
        creditLine += activity;
        if (creditLine > plan.CreditLineLimit && out.ExceededMonth == 0) out.ExceededMonth = m;
        const Currency ending = beforeBorrowing + activity;

        lines.Receipts[m] = receipts[MonthIndex(m)];
        lines.InventoryPayments[m] = inventoryPayments[MonthIndex(m)];
        lines.CashCostOfSales[m] = cashCostOfSales[MonthIndex(m)];
        lines.ExpensePayments[m] = expensePayments[MonthIndex(m)];
        lines.EstimatedTaxes[m] = tax;
        lines.OperatingCashOut[m] = operatingCashOut;
        lines.CashFromOperations[m] = fromOperations;
        lines.CapitalSpending[m] = capital;
        lines.NewDebt[m] = newDebt;
        lines.Principal[m] = principal;
        lines.Interest[m] = interest;
        lines.DebtFlow[m] = debtFlow;
        lines.NetFlow[m] = netFlow;
        lines.Distribution[m] = out.MonthlyDistribution;
        lines.Change[m] = change;
        lines.BeginningCash[m] = beginning;
        lines.CashBeforeBorrowing[m] = beforeBorrowing;
        lines.LineOfCreditActivity[m] = activity;
        lines.EndingCash[m] = ending;

        results.CashReceiptsByMonth[m] = receipts[MonthIndex(m)];
        results.CashRequiredByMonth[m] = operatingCashOut + principal + interest;
        results.LineOfCreditInterestByMonth[m] = creditLineInterest;
        results.EstimatedTaxesByMonth[m] = tax;
        results.EndingCashByMonth[m] = ending;
        results.LineOfCreditByMonth[m] = creditLine;
        results.ChangeInCashByMonth[m] = change;

        beginning = ending;
    }
    return out;
}

std::string LineOfCreditNote(const CashPlan& cashPlan) {
    if (cashPlan.ExceededAtStartUp) return " exceeded at Start-Up";
    if (cashPlan.ExceededMonth != 0) return " exceeded in Month " + std::to_string(cashPlan.ExceededMonth);
    return {};
}

}  // namespace cindral
