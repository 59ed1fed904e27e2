// The beginning balance sheet: which lines show, the subtotals, the equity detail that never
// shows and the ratio's format.
#include "logic/GoldenReport.h"
#include "statements/logic/BeginningBalanceReport.h"
#include "support/CurrencyText.h"

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

// Shortens the many visible-row checks.
std::vector<int> Visible(const Report& report) {
    return report.Table.VisibleRows();
}

// Every test builds with the same fixed arguments, so only the opening balances change from test
// to test.
Report Build(const OpeningBalances& o) {
    return BuildBeginningBalanceReport(o, 3, 2027, false);
}

TEST(BeginningBalanceSheet, CashOnlyShowsTheCashLineAndTheTotals) {
    OpeningBalances o;
    // The totals are set by hand here. A balance left unset stays at zero, and most of the rows it
    // would fill are hidden.
    o.OpeningCash = Money("25000");
    o.OpeningTotalAssets = Money("25000");
    o.ContributedCash = Money("25000");
    o.OpeningEquity = Money("25000");
    o.OpeningLiabilitiesAndEquity = Money("25000");
    const Report report = Build(o);
    EXPECT_EQ(Visible(report), (std::vector<int>{1, 2, 3, 4, 8, 11, 12, 13, 14, 24, 25, 26, 31, 32, 33, 34, 35, 36}));
    const ReportTable& t = report.Table;
    // Column 3 holds the line amounts and their subtotals, and column 5 holds the section totals,
    // as the rule checks in the last test also show.
    EXPECT_EQ(t.Text(3, 4), "25,000 ");
    EXPECT_EQ(t.Text(3, 8), "25,000 ");
    EXPECT_EQ(t.Text(5, 12), "25,000 ");
    // Row 24 is visible with nothing in it, and a zero prints as "0 " rather than a blank.
    EXPECT_EQ(t.Text(5, 24), "0 ");
    // The engine stores 0 when either side of the ratio is 0.
    EXPECT_EQ(t.Text(5, 35), "0.00 ");
    EXPECT_EQ(t.Text(2, 35), "Debt-to-equity ratio");
    EXPECT_EQ(report.Title, "      Beginning Balance Sheet");
    EXPECT_FALSE(report.HasYearViews);
}

TEST(BeginningBalanceSheet, SubtotalsAddTheLinesAndFixedAssetsIncludeLand) {
    OpeningBalances o;
    o.OpeningCash = Money("1000.60");
    o.OpeningReceivables = Money("2000");
    o.OpeningInventory = Money("3000");
    o.OpeningOtherCurrentAssets = Money("400");
    o.OpeningLand = Money("50000");
    o.OpeningFixedAssets = Money("12500");
    o.OpeningPayables = Money("1500");
    o.OpeningNotesPayable = Money("2500");
    o.OpeningLongTermDebt = Money("-750");
    o.OpeningDebtToEquity = Money("-1.235");
    const ReportTable t = Build(o).Table;
    // The cents are dropped from the display by rounding, so 1,000.60 + 2,000 + 3,000 + 400 shows
    // as 6,401.
    EXPECT_EQ(t.Text(3, 8), "6,401 ");  // 6,400.60
    // Land is included in the fixed assets, so row 9 shows 50,000 + 12,500. Row 10 stays hidden.
    EXPECT_EQ(t.Text(3, 9), "62,500 ");
    // Row 21 is the sum of payables 1,500 and notes payable 2,500.
    EXPECT_EQ(t.Text(3, 21), "4,000 ");
    // A negative amount is shown in parentheses, which take the place of the trailing blank.
    EXPECT_EQ(t.Text(3, 22), "(750)");
    EXPECT_EQ(t.Text(5, 35), "-1.24 ");  // no separators, a leading minus, halves away from zero
    EXPECT_TRUE(t.IsRowHidden(10));
    EXPECT_FALSE(t.IsRowHidden(15));
    EXPECT_FALSE(t.IsRowHidden(23));
}

TEST(BeginningBalanceSheet, AccruedAloneShowsItsHeadingButNotTheRuleOverTheTotal) {
    OpeningBalances o;
    o.OpeningAccrued = Money("800");
    o.OpeningTotalLiabilities = Money("800");
    const ReportTable t = Build(o).Table;
    for (int row : {15, 20, 21}) EXPECT_FALSE(t.IsRowHidden(row)) << row;
    // Rows 22 and 23 stay hidden because nothing below the accrued line holds an amount.
    for (int row : {16, 17, 18, 19, 22, 23}) EXPECT_TRUE(t.IsRowHidden(row)) << row;
    // Row 23 still carries its rule, but the rule is never seen while the row is hidden.
    EXPECT_EQ(t.Cell(3, 23).Rule, CellRule::Top);
}

TEST(BeginningBalanceSheet, EquityDetailIsWrittenButNeverShown) {
    OpeningBalances o;
    o.ContributedCash = Money("10000");
    o.AssetsTransferredIn = Money("5000");
    o.LessDebtTransferredIn = Money("-2000");
    const ReportTable t = Build(o).Table;
    // The detail amount is still written into its cell, with the negative in parentheses, even
    // though its row never shows.
    EXPECT_EQ(t.Text(3, 29), "(2,000)");
    for (int row = 27; row <= 30; ++row) EXPECT_TRUE(t.IsRowHidden(row)) << row;
    EXPECT_FALSE(t.IsRowHidden(26));
    EXPECT_FALSE(t.IsRowHidden(31));
}

TEST(BeginningBalanceSheet, DesignHasItsMarginsRulesAndTwoValueColumns) {
    // Empty balances are enough for this test, because it checks only the layout, which is built
    // the same whatever the amounts are.
    const Report report = Build(OpeningBalances{});
    const ReportTable& t = report.Table;
    EXPECT_EQ(t.ColumnCount(), 6);
    EXPECT_EQ(t.RowCount(), 36);
    EXPECT_DOUBLE_EQ(t.ColumnWidth(2), 35.35);
    EXPECT_DOUBLE_EQ(t.ColumnWidth(4), 2.87);
    EXPECT_EQ(t.Alignment(3), CellAlignment::Right);
    for (int row : {8, 11, 21, 23, 30}) EXPECT_EQ(t.Cell(3, row).Rule, CellRule::Top) << row;
    for (int row : {13, 32, 34}) EXPECT_EQ(t.Cell(5, row).Rule, CellRule::Top) << row;
    EXPECT_EQ(t.Cell(5, 35).Rule, CellRule::Bottom);
    // The four leading spaces in the caption are part of the text itself. The indent is not a cell
    // format.
    EXPECT_EQ(t.Text(2, 19), "    Current maturities of long-term liabilities");
}

}  // namespace
}  // namespace cindral::testing
