// The lines the balance sheet shows.
#include "logic/GoldenReport.h"
#include "statements/logic/BalanceSheetReport.h"
#include "support/EngineFixtures.h"

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

namespace layout = ReportGridLayout;

// An investment of 50,000, furniture bought at the start, nothing else.
EngineFixture CashAndFurniture() {
    // Every test starts from an empty plan, so the only amounts are the 50,000 investment and the
    // single 8,400 purchase.
    EngineFixture f(MakeEmptyPlan());
    PlanRecord& p = f.Plan();
    p.StartMonth = 11;
    p.StartYear = 2024;
    p.CashInvestment = Currency::FromWhole(50000);
    p.ItemsPurchased[1].Description = "Desks";
    p.ItemsPurchased[1].Cost = Currency::FromWhole(8400);
    p.ItemsPurchased[1].Category = 10;
    return f;
}

TEST(BalanceSheetReport, ShowsOnlyTheLinesThatHoldSomething) {
    EngineFixture f = CashAndFurniture();
    Report report = BuildBalanceSheetReport(f.Context());
    EXPECT_EQ(report.Table.VisibleRows(), (std::vector<int>{1, 2, 3, 4, 8, 10, 12, 13, 14, 23, 24, 25, 26}));
    // Row 1 holds the month captions from column 2 on; they start at StartMonth 11 and wrap from
    // Dec to Jan across the year end.
    EXPECT_EQ(report.Table.Text(2, 1), "Nov ");
    EXPECT_EQ(report.Table.Text(3, 1), "Dec ");
    EXPECT_EQ(report.Table.Text(4, 1), "Jan ");

    // Clearing the purchase cost drops only row 10 from the visible list, so row 10 is the line
    // that this purchase fills.
    f.Plan().ItemsPurchased[1].Cost = Currency();
    report = BuildBalanceSheetReport(f.Context());
    EXPECT_EQ(report.Table.VisibleRows(), (std::vector<int>{1, 2, 3, 4, 8, 12, 13, 14, 23, 24, 25, 26}));
}

TEST(BalanceSheetReport, AccruedLiabilitiesAloneBringTheirHeadingAndTotal) {
    EngineFixture f = CashAndFurniture();
    f.SetAccount(1, AccountOtherCurrentLiability, 1500);
    const Report report = BuildBalanceSheetReport(f.Context());
    for (int row : {15, 20, 21}) EXPECT_FALSE(report.Table.IsRowHidden(row)) << row;
    for (int row : {16, 17, 18, 19}) EXPECT_TRUE(report.Table.IsRowHidden(row)) << row;
    // The 1,500 still stands in the third year's column.
    EXPECT_EQ(report.Table.Text(layout::YearColumn(3), 20), "1,500 ");
}

TEST(BalanceSheetReport, LandIsPartOfTheFixedAssetsAndNeverShownAlone) {
    EngineFixture f = CashAndFurniture();
    f.Plan().ItemsPurchased[1].Category = 1;  // land: not written off
    const Report report = BuildBalanceSheetReport(f.Context());
    // Land gets no line of its own: row 9 stays hidden and the purchase goes into row 10. Since
    // land is not written off, the full 8,400 still shows in year 2.
    EXPECT_TRUE(report.Table.IsRowHidden(9));
    EXPECT_FALSE(report.Table.IsRowHidden(10));
    EXPECT_EQ(report.Table.Text(layout::YearColumn(2), 10), "8,400 ");
}

}  // namespace
}  // namespace cindral::testing
