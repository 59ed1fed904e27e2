/*
 * Checks how ApplyIncomeImport and ApplyExpenseImport turn a block of table rows into plan
 * categories. Rows fill the categories in order, and the last category the call allows gathers all
 * remaining rows under an "Other" name. Excluded and unnamed rows leave no gap, and names are cut
 * to 25 characters. A month sum past 32 bits is held at the limit, and the call then returns true.
 */
#include "import/ApplyHistory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace cindral {
namespace {

// History rows and categories as the wizard's Finish hands them over: categories reset
// (blank, 0, every month blank), history rows named "Row 1" ... with months r x 10 + month
// and average r x 100.
class ApplyHistory : public ::testing::Test {
protected:
    ApplyHistory() : plan(std::make_unique<PlanRecord>()), table(std::make_unique<AccountRowTable>()) {
        for (int c = 1; c <= 20; ++c) {
            plan->SalesCategories[c].Description = "";
            plan->SalesCategories[c].Blank.Fill(-1);
            plan->ExpenseCategories[c].Description = "";
            plan->ExpenseCategories[c].Blank.Fill(-1);
        }
    }
    // Row r of the block sits at table row first + r - 1. Its 1-based month m holds r x 10 + m,
    // and index 12 holds its average, r x 100. So Row 3 from 101 is table row 103, with Amount[0]
    // = 31 and Amount[12] = 300.
    void Rows(int first, int count) {
        for (int r = 1; r <= count; ++r) {
            AccountRow& row = table->Rows[first + r - 1];
            row.Name = "Row " + std::to_string(r);
            for (int m = 0; m < 12; ++m) row.Amount[m] = r * 10 + m + 1;
            row.Amount[12] = r * 100;
        }
    }

    std::unique_ptr<PlanRecord> plan;
    std::unique_ptr<AccountRowTable> table;
    const Currency ratio = Currency::Parse("0.35");
};

TEST_F(ApplyHistory, TwentyFiveRowsGiveNineteenCategoriesAndOtherIncome) {
    Rows(101, 25);
    EXPECT_FALSE(ApplyIncomeImport(*plan, *table, ratio, false, 20));
    for (int c = 1; c <= 19; ++c) {
        EXPECT_EQ(plan->SalesCategories[c].Description.Trimmed(), "Row " + std::to_string(c));
        // Category months are 1-based, so Amount[3] takes the row's Amount[2], c x 10 + 3. Blank
        // turns from -1 to 0 only in months 1 to 12.
        EXPECT_EQ(plan->SalesCategories[c].Amount[3], c * 10 + 3);
        EXPECT_EQ(plan->SalesCategories[c].Blank[3], 0);
        EXPECT_EQ(plan->SalesCategories[c].Blank[13], -1);
    }
    const SalesCategory& other = plan->SalesCategories[20];
    EXPECT_EQ(other.Description.Trimmed(), "Other Income");
    // Category 20 adds Rows 20 to 25. In month 1 each row gives r x 10 + 1, so the six together
    // give 135 x 10 + 6 = 1,356.
    EXPECT_EQ(other.Amount[1], (20 + 21 + 22 + 23 + 24 + 25) * 10 + 6);
    EXPECT_EQ(other.MaterialCost, ratio);
    EXPECT_EQ(plan->SalesCategories[7].MaterialCost, ratio);
    // The ratio reaches every category up to the count of 20 passed in, and category 21 keeps its
    // default.
    EXPECT_EQ(plan->SalesCategories[21].MaterialCost, Currency());
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(table->Rows[100 + r].SheetRow, r < 20 ? r : 20) << r;
}

TEST_F(ApplyHistory, ExactlyTwentyRowsMakeTheTwentiethTheOverflowRow) {
    Rows(201, 20);
    ApplyExpenseImport(*plan, *table, false, 20);
    EXPECT_EQ(plan->ExpenseCategories[19].Description.Trimmed(), "Row 19");
    EXPECT_EQ(plan->ExpenseCategories[20].Description.Trimmed(), "Other Expenses");
    // With exactly 20 rows, the overflow category holds Row 20 alone, so its month 12 is 20 x 10 +
    // 12 = 212.
    EXPECT_EQ(plan->ExpenseCategories[20].Amount[12], 212);
}

TEST_F(ApplyHistory, ExcludedAndUnnamedRowsLeaveNoGap) {
    Rows(201, 5);
    table->Rows[202].Excluded = 1;
    table->Rows[202].SheetRow = 9;
    table->Rows[203].Name = "   ";
    // With the flag true, the row's average is copied into every month, as the loop below checks
    // for Row 4: 4 x 100 = 400.
    ApplyExpenseImport(*plan, *table, true, 20);
    EXPECT_EQ(plan->ExpenseCategories[1].Description.Trimmed(), "Row 1");
    EXPECT_EQ(plan->ExpenseCategories[2].Description.Trimmed(), "Row 4");
    EXPECT_EQ(plan->ExpenseCategories[3].Description.Trimmed(), "Row 5");
    EXPECT_TRUE(plan->ExpenseCategories[4].Description.IsBlank());
    EXPECT_EQ(plan->ExpenseCategories[4].Blank[1], -1);
    EXPECT_EQ(table->Rows[202].SheetRow, 9);
    EXPECT_EQ(table->Rows[204].SheetRow, 2);
    // The average in every month.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(plan->ExpenseCategories[2].Amount[m], 400);
}

TEST_F(ApplyHistory, DescriptionsTakeTheFirstTwentyFiveCharacters) {
    Rows(101, 1);
    table->Rows[101].Name = "Consulting fees: strategy engagements";
    ApplyIncomeImport(*plan, *table, ratio, false, 20);
    EXPECT_EQ(plan->SalesCategories[1].Description.Trimmed(), "Consulting fees: strategy");
}

TEST_F(ApplyHistory, OverflowSumsBeyond32BitsAreHeldAtTheLimit) {
    Rows(201, 3);
    for (int r = 201; r <= 203; ++r) table->Rows[r].Amount[0] = 2'000'000'000;
    // A count of 2 leaves category 1 for Row 1 and makes category 2 the overflow for Rows 2 and 3.
    // Their month-1 amounts add to 4,000,000,000, which is held at 2,147,483,647, and the call
    // returns true; month 2 is 22 + 32 as usual.
    EXPECT_TRUE(ApplyExpenseImport(*plan, *table, false, 2));
    EXPECT_EQ(plan->ExpenseCategories[2].Amount[1], 2'147'483'647);
    EXPECT_EQ(plan->ExpenseCategories[2].Amount[2], 2 * 10 + 2 + 3 * 10 + 2);
}

}  // namespace
}  // namespace cindral
