/*
 * Builds the profit and loss report. It first computes every line for each forecast month from the
 * plan, the forecast inputs and the cash plan, then writes each line as a flow row, and finally
 * hides rows that hold nothing. Interest and taxes are read from the cash plan rather than
 * computed here. The second overload derives the inputs and the cash plan itself from an engine
 * context.
 */
#include "statements/logic/ProfitLossReport.h"

#include "engine/MonthSums.h"
#include "engine/OpeningBalances.h"
#include "engine/PlanRules.h"
#include "model/Codepage.h"
#include "model/LocalWording.h"
#include "statements/logic/MonthlyRows.h"
#include "statements/logic/ReportDesigns.h"

#include <array>

namespace cindral {

namespace {

// Row numbers in the RIncome design. Expense category j goes in row 9 + j, ahead of BadDebts at
// 30.
enum Row : int {
    Income = 2,
    CogsHeading = 3,
    Material = 4,
    Labor = 5,
    Other = 6,
    TotalCogs = 7,
    GrossProfit = 8,
    FirstExpense = 10,  // expense category j in row 9 + j
    BadDebts = 30,
    Amortization = 31,
    Depreciation = 32,
    TotalOperating = 33,
    OperatingIncome = 34,
    InterestExpense = 35,
    BeforeTaxes = 36,
    Taxes = 37,
    NetIncome = 38,
};

bool IsZeroOverAllMonths(const MonthlyAmounts& months) {
    Currency total;
    for (const Currency& value : months) total += value;
    return total.IsZero();
}

}  // namespace

Report BuildProfitLossReport(const ForecastInputs& inputs, const CashPlan& cash, bool largeNumbers,
                             const ReportLocale& locale) {
    namespace layout = ReportGridLayout;
    const PlanRecord& plan = inputs.Plan;
    Report report = MakeReportDesign(ReportWindowId::RIncome);
    report.LargeNumbers = largeNumbers;
    report.StartMonth = plan.StartMonth;
    report.StartYear = plan.StartYear;
    ReportTable& t = report.Table;
    WriteMonthHeadings(t, plan.StartMonth, locale);

    MonthlyAmounts income, material, labor, other, totalCogs, gross, badDebts, amortization, depreciation;
    MonthlyAmounts totalOperating, operatingIncome, interest, beforeTaxes, taxes, netIncome;
    std::array<MonthlyAmounts, 20> expenses{};
    // Within one month each line builds on the lines above it: total COGS from material, labor and
    // other; gross profit from income; operating income from gross profit; and so on down to net
    // income.
    for (int m = 1; m <= kForecastMonths; ++m) {
        income[m] = inputs.Sales[m];
        material[m] = MaterialCostForMonth(plan, m);
        for (int k = 1; k <= kSheetRows; ++k) {
            const SalesCategory& row = plan.SalesCategories[k];
            const std::int64_t units = row.Amount[m];
            // Labor cost per unit times units is scaled by the burden factor; other cost is not.
            // For example, 3 units at 10.00 labor with a burden of 1.2 add 36.00.
            labor[m] += inputs.Burden * (row.LaborCost * units);
            other[m] += row.OtherCost * units;
        }
        totalCogs[m] = material[m] + labor[m] + other[m];
        gross[m] = income[m] - totalCogs[m];
        Currency expenseTotal;
        for (int j = 1; j <= kSheetRows; ++j) {
            const Currency charged = ChargedExpense(plan.ExpenseCategories[j], inputs.Burden, m);
            expenses[static_cast<std::size_t>(j - 1)][m] = charged;
            expenseTotal += charged;
        }
        badDebts[m] = BadDebtsOfSales(plan, income[m]);
        const AssetWriteOff::Month& movement = inputs.AssetMonths[static_cast<std::size_t>(m)];
        amortization[m] = AmortizationForMonth(inputs.Assets, movement, m);
        depreciation[m] = DepreciationForMonth(inputs.Assets, movement, m);
        totalOperating[m] = badDebts[m] + amortization[m] + depreciation[m] + expenseTotal;
        operatingIncome[m] = gross[m] - totalOperating[m];
        interest[m] = cash.Lines.Interest[m];
        beforeTaxes[m] = operatingIncome[m] - interest[m];
        taxes[m] = cash.Results.EstimatedTaxesByMonth[m];
        netIncome[m] = beforeTaxes[m] - taxes[m];
    }

    WriteFlowRow(t, Income, income, locale);
    // Hiding uses AnyYear, which looks at the year totals. A row with 100 in month 3, -100 in
    // month 5 and nothing else sums to 0 in every year and is hidden.
    const bool hasMaterial = WriteFlowRow(t, Material, material, locale).AnyYear;
    const bool hasLabor = WriteFlowRow(t, Labor, labor, locale).AnyYear;
    const bool hasOther = WriteFlowRow(t, Other, other, locale).AnyYear;
    const bool hasCogs = WriteFlowRow(t, TotalCogs, totalCogs, locale).AnyYear;
    WriteFlowRow(t, GrossProfit, gross, locale);
    for (int j = 1; j <= kSheetRows; ++j) {
        const int row = FirstExpense + j - 1;
        const bool used = WriteFlowRow(t, row, expenses[static_cast<std::size_t>(j - 1)], locale).AnyYear;
        const std::string description = Windows1252ToUtf8(plan.ExpenseCategories[j].Description.Trimmed());
        // An expense row stays visible when it has a description or a non-zero year total. Its
        // caption is then indented by three spaces, even when the description is empty.
        if (description.empty() && !used) {
            t.SetRowHidden(row);
        } else {
            t.SetText(layout::CaptionColumn, row, "   " + description);
        }
    }
    const bool hasBadDebts = WriteFlowRow(t, BadDebts, badDebts, locale).AnyYear;
    WriteFlowRow(t, Amortization, amortization, locale);
    WriteFlowRow(t, Depreciation, depreciation, locale);
    WriteFlowRow(t, TotalOperating, totalOperating, locale);
    WriteFlowRow(t, OperatingIncome, operatingIncome, locale);
    const bool hasInterest = WriteFlowRow(t, InterestExpense, interest, locale).AnyYear;
    WriteFlowRow(t, BeforeTaxes, beforeTaxes, locale);
    WriteFlowRow(t, Taxes, taxes, locale);
    WriteFlowRow(t, NetIncome, netIncome, locale);

    const std::string& country = inputs.Context.Environment.CountryCode();
    // The labor and amortization captions are read back from the design and replaced with the
    // country's wording.
    for (int row : {Labor, Amortization})
        t.SetText(layout::CaptionColumn, row, LocalizeWording(t.Text(layout::CaptionColumn, row), country));

    if (!cash.PaysIncomeTax) {
        t.SetRowHidden(BeforeTaxes);
        t.SetRowHidden(Taxes);
    }
    if (!hasMaterial) t.SetRowHidden(Material);
    if (!hasLabor) t.SetRowHidden(Labor);
    if (!hasOther) t.SetRowHidden(Other);
    if (!hasCogs) {
        t.SetRowHidden(TotalCogs);
        // Without cost of goods, the section heading is hidden along with its total.
        t.SetRowHidden(CogsHeading);
    }
    if (!hasBadDebts) t.SetRowHidden(BadDebts);
    // Amortization and depreciation are tested on the sum of all the monthly amounts, not on the
    // year totals.
    if (IsZeroOverAllMonths(amortization)) t.SetRowHidden(Amortization);
    if (IsZeroOverAllMonths(depreciation)) t.SetRowHidden(Depreciation);
    if (!hasInterest) t.SetRowHidden(InterestExpense);
    return report;
}

Report BuildProfitLossReport(const EngineContext& context, const ReportLocale& locale) {
    const ForecastInputs inputs(context);
    const CashPlan cash = ComputeCashPlan(inputs, ComputeOpeningBalances(inputs));
    return BuildProfitLossReport(inputs, cash, HasLargeNumbers(context), locale);
}

}  // namespace cindral
