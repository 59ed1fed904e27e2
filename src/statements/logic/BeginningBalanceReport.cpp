/*
 * Fills the BegBal design with the opening balances: detail lines and subtotals go in column 3,
 * and the totals and the debt-to-equity ratio in column 5. The subtotals are summed here from the
 * opening lines, while the four totals are taken as OpeningBalances holds them. Rows whose amount
 * is zero are then hidden, and each heading or rule row is tied to the subtotal it stands over.
 */
#include "statements/logic/BeginningBalanceReport.h"

#include "engine/MonthSums.h"
#include "engine/OpeningBalances.h"
#include "statements/logic/ReportDesigns.h"
#include "statements/logic/ReportNumbers.h"

namespace cindral {

namespace {

constexpr int kItemColumn = 3;
constexpr int kTotalColumn = 5;

}  // namespace

Report BuildBeginningBalanceReport(const OpeningBalances& o, int startMonth, int startYear, bool largeNumbers,
                                   const ReportLocale& locale) {
    Report report = MakeReportDesign(ReportWindowId::BegBal);
    report.LargeNumbers = largeNumbers;
    report.StartMonth = startMonth;
    report.StartYear = startYear;
    ReportTable& t = report.Table;
    // Both writers store the Currency value together with its text formatted as monthly money.
    const auto item = [&](int row, Currency value) {
        t.SetValue(kItemColumn, row, value, FormatMonthlyMoney(value, locale));
    };
    const auto total = [&](int row, Currency value) {
        t.SetValue(kTotalColumn, row, value, FormatMonthlyMoney(value, locale));
    };

    const Currency currentAssets =
        o.OpeningCash + o.OpeningReceivables + o.OpeningInventory + o.OpeningOtherCurrentAssets;
    // Land and the other fixed assets share one line, row 9.
    const Currency fixedAssets = o.OpeningLand + o.OpeningFixedAssets;
    const Currency currentLiabilities = o.OpeningPayables + o.OpeningLineOfCredit + o.OpeningNotesPayable +
                                        o.OpeningCurrentMaturities + o.OpeningAccrued;
    // The rule over the total liabilities: the lines above it but the accrued liabilities.
    const Currency ruledLiabilities = o.OpeningPayables + o.OpeningLineOfCredit + o.OpeningNotesPayable +
                                      o.OpeningCurrentMaturities + o.OpeningLongTermDebt;

    item(4, o.OpeningCash);
    item(5, o.OpeningReceivables);
    item(6, o.OpeningInventory);
    item(7, o.OpeningOtherCurrentAssets);
    item(8, currentAssets);
    item(9, fixedAssets);
    item(10, o.OpeningOtherAssets);
    item(16, o.OpeningPayables);
    item(17, o.OpeningLineOfCredit);
    item(18, o.OpeningNotesPayable);
    item(19, o.OpeningCurrentMaturities);
    item(20, o.OpeningAccrued);
    item(21, currentLiabilities);
    item(22, o.OpeningLongTermDebt);
    item(27, o.ContributedCash);
    item(28, o.AssetsTransferredIn);
    item(29, o.LessDebtTransferredIn);

    total(12, o.OpeningTotalAssets);
    total(24, o.OpeningTotalLiabilities);
    total(31, o.OpeningEquity);
    total(33, o.OpeningLiabilitiesAndEquity);
    // The ratio keeps its own plain ratio format, not the money format.
    t.SetValue(kTotalColumn, 35, o.OpeningDebtToEquity, FormatPlainRatio(o.OpeningDebtToEquity, locale));

    // Rows 3 and 15 (the headings) hide with their subtotals, and row 11 hides with the total
    // assets; for example, all four current asset lines at 0 hide rows 3 to 8.
    const std::pair<int, Currency> hiddenWhenZero[] = {
        {4, o.OpeningCash},
        {5, o.OpeningReceivables},
        {6, o.OpeningInventory},
        {7, o.OpeningOtherCurrentAssets},
        {8, currentAssets},
        {3, currentAssets},
        {9, fixedAssets},
        {10, o.OpeningOtherAssets},
        {11, o.OpeningTotalAssets},
        {16, o.OpeningPayables},
        {17, o.OpeningLineOfCredit},
        {18, o.OpeningNotesPayable},
        {19, o.OpeningCurrentMaturities},
        {20, o.OpeningAccrued},
        {21, currentLiabilities},
        {15, currentLiabilities},
        {22, o.OpeningLongTermDebt},
        {23, ruledLiabilities},
    };
    for (const auto& [row, value] : hiddenWhenZero) {
        if (value.IsZero()) t.SetRowHidden(row);
    }
    // The equity detail is never shown.
    for (int row = 27; row <= 30; ++row) t.SetRowHidden(row);
    return report;
}

Report BuildBeginningBalanceReport(const EngineContext& context, const ReportLocale& locale) {
    // The start month and year heading the report come from the plan record.
    return BuildBeginningBalanceReport(ComputeOpeningBalances(context), context.Plan.StartMonth, context.Plan.StartYear,
                                       HasLargeNumbers(context), locale);
}

}  // namespace cindral
