/*
 * Builds the income or expense projection from the plan's sheets alone. It starts from the RSales
 * grid design and, for the expense variant, relabels the header and the total row. It then fills
 * each category row month by month and sums the rows into the total line. WriteFlowRow's AnyYear
 * result, together with the trimmed caption, decides whether a category row is hidden.
 */
#include "statements/logic/ProjectionReport.h"

#include "engine/MonthSums.h"
#include "engine/PlanRules.h"
#include "model/Codepage.h"
#include "platform/help/HelpIds.h"
#include "statements/logic/MonthlyRows.h"
#include "statements/logic/ReportDesigns.h"

namespace cindral {

namespace {

// The total line sits below the category rows, which start at row 2 (row = 1 + k).
constexpr int kTotalRow = 22;

}  // namespace

Report BuildProjectionReport(const PlanRecord& plan, int reportVariant, bool largeNumbers, const ReportLocale& locale) {
    namespace layout = ReportGridLayout;
    // Any variant other than 1 builds the income projection.
    const bool expense = reportVariant == 1;
    Report report = MakeReportDesign(ReportWindowId::RSales);
    report.Title = expense ? "      Expense Projection (Year 1)" : "      Income Projection (Year 1)";
    report.DocumentTitle = std::string(PlanDocumentTitle({ReportWindowId::RSales, expense ? 1 : 0}));
    if (expense) report.HelpContextId = help::kExpenseProjectionReport;
    report.LargeNumbers = largeNumbers;
    report.StartMonth = plan.StartMonth;
    report.StartYear = plan.StartYear;
    ReportTable& t = report.Table;
    if (expense) {
        t.SetText(layout::CaptionColumn, layout::HeaderRow, "Expense Category");
        t.SetText(layout::CaptionColumn, kTotalRow, "Total Expenses");
    }
    WriteMonthHeadings(t, plan.StartMonth, locale);

    // The burden is computed once and applied to every Payroll expense row by ChargedExpense.
    const Currency burden = PayrollBurden(plan);
    MonthlyAmounts total;
    for (int k = 1; k <= kSheetRows; ++k) {
        MonthlyAmounts values;
        for (int m = 1; m <= kForecastMonths; ++m) {
            if (expense) {
                values[m] = ChargedExpense(plan.ExpenseCategories[k], burden, m);
            } else {
                const SalesCategory& row = plan.SalesCategories[k];
                // The month's amount is widened to int64 before it multiplies the Currency unit
                // price.
                values[m] = row.UnitPrice * static_cast<std::int64_t>(row.Amount[m]);
            }
            // The total takes every category's values, including rows that are hidden below.
            total[m] += values[m];
        }
        const int row = 1 + k;
        const bool used = WriteFlowRow(t, row, values, locale).AnyYear;
        const auto& description = expense ? plan.ExpenseCategories[k].Description : plan.SalesCategories[k].Description;
        const std::string caption = Windows1252ToUtf8(description.Trimmed());
        // A row is hidden only when its caption is blank and it has no amount in any year.
        // Otherwise the caption is written, and a blank one still overwrites the design's "SLS"
        // placeholder.
        if (caption.empty() && !used) {
            t.SetRowHidden(row);
        } else {
            t.SetText(layout::CaptionColumn, row, caption);
        }
    }
    WriteFlowRow(t, kTotalRow, total, locale);
    return report;
}

// This overload reads the plan and the large-numbers flag from the context.
Report BuildProjectionReport(const EngineContext& context, int reportVariant, const ReportLocale& locale) {
    return BuildProjectionReport(context.Plan, reportVariant, HasLargeNumbers(context), locale);
}

}  // namespace cindral
