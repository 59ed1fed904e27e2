/*
 * Turns a computed balance sheet into the RBal report: the months are headed from the plan's start
 * month, each line's balances go into its row, and then every row from 1 to 24 that was never
 * marked is hidden. A row is marked either by the fixed list of headings and totals or because
 * WriteBalanceRow reports an amount in some month.
 */
#include "statements/logic/BalanceSheetReport.h"

#include "engine/MonthSums.h"
#include "statements/logic/MonthlyRows.h"
#include "statements/logic/ReportDesigns.h"

#include <array>

namespace cindral {

namespace {

// True as soon as one month's value is not zero; false when every value is zero.
bool AnyNonZero(const MonthlyAmounts& months) {
    for (const Currency& value : months) {
        if (!value.IsZero()) return true;
    }
    return false;
}

}  // namespace

Report BuildBalanceSheetReport(const BalanceSheet& sheet, const PlanRecord& plan, bool largeNumbers,
                               const ReportLocale& locale) {
    Report report = MakeReportDesign(ReportWindowId::RBal);
    report.LargeNumbers = largeNumbers;
    report.StartMonth = plan.StartMonth;
    report.StartYear = plan.StartYear;
    ReportTable& t = report.Table;
    WriteMonthHeadings(t, plan.StartMonth, locale);

    // Rows 1 to 26; a row is shown once it is marked.
    std::array<bool, 27> shown{};
    // The array is indexed by row number, so index 0 is unused; these rows, the headings and
    // totals, are shown whatever they hold.
    for (int row : {1, 2, 3, 4, 8, 12, 13, 14, 23, 24, 25, 26}) shown[static_cast<std::size_t>(row)] = true;
    const BalanceSheetLines& l = sheet.Lines;
    const auto write = [&](int row, const MonthlyAmounts& months) {
        if (WriteBalanceRow(t, row, months, locale).AnyMonth) shown[static_cast<std::size_t>(row)] = true;
    };
    write(4, l.Cash);
    write(5, l.Receivables);
    write(6, l.Inventory);
    write(7, l.OtherCurrentAssets);
    write(8, l.TotalCurrentAssets);
    // The net fixed assets row is shown by the gross fixed assets and the land, not by its own
    // value: assets with a net value of 0 in every month still show the row.
    WriteBalanceRow(t, 10, l.FixedAssetsNet, locale);
    shown[10] = AnyNonZero(l.FixedAssets) || AnyNonZero(l.Land);
    write(11, l.OtherAssets);
    write(12, l.TotalAssets);
    write(16, l.AccountsPayable);
    write(17, l.LineOfCredit);
    write(18, l.NotesPayable);
    write(19, l.CurrentMaturities);
    write(20, l.AccruedLiabilities);
    write(21, l.TotalCurrentLiabilities);
    write(22, l.LongTermLiabilities);
    write(23, l.TotalLiabilities);
    write(24, l.Equity);
    write(25, l.TotalLiabilitiesAndEquity);

    // The current liabilities' heading and total stand only with one of their lines.
    bool currentLiabilities = false;
    // Once any of rows 16 to 20 is shown, the heading (15) and the total (21) are shown; otherwise
    // both are hidden, overriding the mark that writing row 21 may have set.
    for (int row = 16; row <= 20; ++row)
        currentLiabilities = currentLiabilities || shown[static_cast<std::size_t>(row)];
    shown[15] = currentLiabilities;
    shown[21] = currentLiabilities;
    // The loop stops at 24, so rows 25 and 26 are never hidden here.
    for (int row = 1; row <= 24; ++row) {
        if (!shown[static_cast<std::size_t>(row)]) t.SetRowHidden(row);
    }
    return report;
}

Report BuildBalanceSheetReport(const EngineContext& context, const ReportLocale& locale) {
    return BuildBalanceSheetReport(ComputeBalanceSheet(context), context.Plan, HasLargeNumbers(context), locale);
}

}  // namespace cindral
