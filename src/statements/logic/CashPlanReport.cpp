/*
 * Builds the RCash report from a computed cash plan in two passes. The first pass writes every
 * line's month and year cells and keeps, for several lines, whether any month carried an amount.
 * The second pass hides rows and rewrites captions from those flags and from the plan's inventory,
 * tax and distribution settings. Hiding only ever adds hidden rows, so a row hidden by any rule
 * stays hidden even when another rule relabels it.
 */
#include "statements/logic/CashPlanReport.h"

#include "engine/MonthSums.h"
#include "statements/logic/MonthlyRows.h"
#include "statements/logic/ReportDesigns.h"

namespace cindral {

namespace {

// Rows of the cash plan window.
enum Row : int {
    Receipts = 2,
    OperatingHeading = 3,
    InventoryPurchases = 4,
    CostOfSales = 5,
    OtherExpenses = 6,
    Taxes = 7,
    OperatingTotal = 8,
    FromOperations = 9,
    Capital = 10,
    DebtHeading = 11,
    NewDebt = 12,
    Principal = 13,
    Interest = 14,
    DebtTotal = 15,
    NetCashFirstLine = 16,
    NetCash = 17,
    Distributions = 18,
    Change = 19,
    Beginning = 20,
    BeforeBorrowing = 21,
    CreditLine = 22,
    Ending = 23,
    NoteFirstLine = 25,
    NoteSecondLine = 26,
};

}  // namespace

Report BuildCashPlanReport(const CashPlan& cash, const PlanRecord& plan, bool largeNumbers,
                           const ReportLocale& locale) {
    Report report = MakeReportDesign(ReportWindowId::RCash);
    report.LargeNumbers = largeNumbers;
    report.StartMonth = plan.StartMonth;
    report.StartYear = plan.StartYear;
    ReportTable& t = report.Table;
    WriteMonthHeadings(t, plan.StartMonth, locale);

    const CashPlanLines& l = cash.Lines;
    WriteFlowRow(t, Receipts, l.Receipts, locale);
    WriteFlowRow(t, InventoryPurchases, l.InventoryPayments, locale);
    // AnyMonth reports whether the row carried an amount in some month; only the kept flags decide
    // the hiding further down.
    const bool costOfSales = WriteFlowRow(t, CostOfSales, l.CashCostOfSales, locale).AnyMonth;
    const bool expenses = WriteFlowRow(t, OtherExpenses, l.ExpensePayments, locale).AnyMonth;
    WriteFlowRow(t, Taxes, l.EstimatedTaxes, locale);
    WriteFlowRow(t, OperatingTotal, l.OperatingCashOut, locale);
    WriteFlowRow(t, FromOperations, l.CashFromOperations, locale);
    const bool capital = WriteFlowRow(t, Capital, l.CapitalSpending, locale).AnyMonth;
    const bool newDebt = WriteFlowRow(t, NewDebt, l.NewDebt, locale).AnyMonth;
    // Principal, interest and the distribution are written with the sign opposite to the one the
    // plan holds them with.
    const bool principal = WriteFlowRow(t, Principal, Negated(l.Principal), locale).AnyMonth;
    const bool interest = WriteFlowRow(t, Interest, Negated(l.Interest), locale).AnyMonth;
    const bool debtFlow = WriteFlowRow(t, DebtTotal, l.DebtFlow, locale).AnyMonth;
    WriteFlowRow(t, NetCash, l.NetFlow, locale);
    WriteFlowRow(t, Distributions, Negated(l.Distribution), locale);
    WriteFlowRow(t, Change, l.Change, locale);
    // The year's beginning cash is its first month's; the cash before borrowing of a year is
    // that plus the year's change; the year's ending cash is its last month's.
    YearAmounts yearBeginning{};
    YearAmounts yearBeforeBorrowing{};
    const YearAmounts yearChange = YearSums(l.Change);
    for (int y = 1; y <= 3; ++y) {
        const auto i = static_cast<std::size_t>(y - 1);
        yearBeginning[i] = l.BeginningCash[FirstMonthOfYear(y)];
        yearBeforeBorrowing[i] = yearBeginning[i] + yearChange[i];
    }
    // The year cells are passed in explicitly, because a beginning balance summed over a year
    // would be meaningless.
    WriteMonthlyRow(t, Beginning, l.BeginningCash, yearBeginning, locale);
    WriteMonthlyRow(t, BeforeBorrowing, l.CashBeforeBorrowing, yearBeforeBorrowing, locale);
    const bool creditLine = WriteFlowRow(t, CreditLine, l.LineOfCreditActivity, locale).AnyMonth;
    WriteBalanceRow(t, Ending, l.EndingCash, locale);

    // The note of a line of credit above its limit.
    if (const std::string note = LineOfCreditNote(cash); !note.empty()) {
        t.SetText(ReportGridLayout::CaptionColumn, NoteSecondLine, note);
    } else {
        t.SetRowHidden(NoteFirstLine);
        t.SetRowHidden(NoteSecondLine);
    }
    // Row 5 is relabelled here, but it is still hidden below when it carried nothing.
    if (!cash.KeepsInventory) {
        t.SetRowHidden(InventoryPurchases);
        t.SetText(ReportGridLayout::CaptionColumn, CostOfSales, "  Cost of sales");
    }
    if (cash.MonthlyDistribution.IsZero()) t.SetRowHidden(Distributions);
    if (!cash.PaysIncomeTax) t.SetRowHidden(Taxes);
    // Rows that carried nothing in any month.
    if (!costOfSales) t.SetRowHidden(CostOfSales);
    if (!expenses) t.SetRowHidden(OtherExpenses);
    if (!newDebt) t.SetRowHidden(NewDebt);
    if (!principal) t.SetRowHidden(Principal);
    if (!interest) t.SetRowHidden(Interest);
    // The net cash rows go when there is neither principal nor interest, even when new debt is
    // shown.
    if (!principal && !interest) {
        t.SetRowHidden(NetCash);
        t.SetRowHidden(NetCashFirstLine);
    }
    // The cash before borrowing is shown only alongside line-of-credit activity.
    if (!creditLine) {
        t.SetRowHidden(BeforeBorrowing);
        t.SetRowHidden(CreditLine);
    }
    if (!debtFlow) {
        t.SetRowHidden(DebtHeading);
        t.SetRowHidden(DebtTotal);
    }
    // Expenses as the only operating line besides the tax.
    if (expenses && !costOfSales && !cash.KeepsInventory) {
        if (!cash.PaysIncomeTax) {
            t.SetRowHidden(OperatingTotal);
            t.SetRowHidden(OperatingHeading);
            t.SetText(ReportGridLayout::CaptionColumn, OtherExpenses, "Operating cash expenses");
        } else {
            t.SetText(ReportGridLayout::CaptionColumn, OtherExpenses, "  Cash expenses");
        }
    }
    // Row 16 is hidden here as well as with the net cash rows, so either case removes it.
    if (!capital) {
        t.SetRowHidden(Capital);
        t.SetRowHidden(NetCashFirstLine);
        t.SetText(ReportGridLayout::CaptionColumn, NetCash, "Net cash after debt service");
    }
    return report;
}

Report BuildCashPlanReport(const EngineContext& context, const ReportLocale& locale) {
    return BuildCashPlanReport(ComputeCashPlan(context), context.Plan, HasLargeNumbers(context), locale);
}

}  // namespace cindral
