/*
 * Checks the projection helpers apart from the dialog. ProjectFromHistory grows each of twelve
 * months year on year, rounding halves to even. ProjectFromAverage grows the monthly average
 * linearly within a year and compounds between years, rounding halves away from zero. Both return
 * true when a value had to be held at 99,999,999 in either direction. BuildWizardRows is then run
 * on a filled plan and account table for each basis.
 */
#include "import/Projections.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace cindral {
namespace {

// A row with its history in months 1 to 12 and months 13 to 36 empty.
struct Months {
    MonthAmounts amount;
    MonthBlanks blank;
    explicit Months(std::vector<Long> year1) {
        // A blank of -1 marks an empty month and 0 a filled one. Months 13 to 36 stay empty until
        // a projection fills them.
        blank.Fill(-1);
        for (int m = 1; m <= 12; ++m) {
            // at throws if fewer than twelve values are given.
            amount[m] = year1.at(static_cast<std::size_t>(m - 1));
            blank[m] = 0;
        }
    }
};

TEST(Projections, HistoryGrowsYearOnYearRoundingHalvesToEven) {
    Months row(std::vector<Long>(12, 1015));
    // Growth applies to the history months themselves: month 1 becomes 1015 x 1.1, and each later
    // year grows the year before it by the same 10 percent.
    EXPECT_FALSE(ProjectFromHistory(row.amount, row.blank, 10));
    EXPECT_EQ(row.amount[1], 1116);  // 1116.5
    EXPECT_EQ(row.amount[13], 1228);
    EXPECT_EQ(row.amount[25], 1351);
    EXPECT_EQ(row.blank[25], 0);

    Months decline(std::vector<Long>(12, 2000));
    ProjectFromHistory(decline.amount, decline.blank, -5);
    // At -5 percent, 2000 gives 1900 in year one, then 1805, then 1714.75.
    EXPECT_EQ(decline.amount[12], 1900);
    EXPECT_EQ(decline.amount[24], 1805);
    EXPECT_EQ(decline.amount[36], 1715);  // 1714.75

    Months flat({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // An empty history month stays empty in every projected year, as blank[29] = blank[5 + 24]
    // shows.
    flat.blank[5] = -1;
    flat.amount[5] = 0;
    ProjectFromHistory(flat.amount, flat.blank, 0);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(flat.amount[m + 24], flat.amount[m]);
        EXPECT_EQ(flat.blank[m + 12], flat.blank[m]);
    }
    EXPECT_EQ(flat.blank[29], -1);
}

TEST(Projections, AverageGrowsLinearlyWithinTheYearAndCompounds) {
    Months row(std::vector<Long>(12, 1000));
    EXPECT_FALSE(ProjectFromAverage(row.amount, row.blank, 10));
    // Month m of year one is 1000 x (1 + 0.10 x m / 12), giving 1008.3, 1016.7, 1025 and 1100 for
    // months 1, 2, 3 and 12. Year two starts from 1100, so month 13 is 1109.2 and month 24 is
    // 1210.
    const std::pair<int, Long> expected[] = {{1, 1008},  {2, 1017},  {3, 1025},  {12, 1100},
                                             {13, 1109}, {24, 1210}, {25, 1220}, {36, 1331}};
    for (const auto& [m, value] : expected) EXPECT_EQ(row.amount[m], value) << m;
    EXPECT_EQ(row.blank[36], 0);

    Months flat(std::vector<Long>(12, 700));
    ProjectFromAverage(flat.amount, flat.blank, 0);
    for (int m = 1; m <= 36; ++m) EXPECT_EQ(flat.amount[m], 700);

    // Halves go away from zero: -1 x 1.5 on a base of -1 with 600 % a year in month 1.
    Months negative(std::vector<Long>(12, -1));
    ProjectFromAverage(negative.amount, negative.blank, 600);
    EXPECT_EQ(negative.amount[1], -2);

    // With no filled month there is no average, so every month stays blank.
    Months empty(std::vector<Long>(12, 0));
    empty.blank.Fill(-1);
    ProjectFromAverage(empty.amount, empty.blank, 10);
    EXPECT_EQ(empty.blank[1], -1);
    EXPECT_EQ(empty.blank[20], -1);
}

TEST(Projections, ValuesBeyondTheSheetsRangeAreHeld) {
    Months big(std::vector<Long>(12, 90'000'000));
    // 90,000,000 x 1.5 passes the limit in month 1, so the call returns true and every month is
    // held.
    EXPECT_TRUE(ProjectFromHistory(big.amount, big.blank, 50));
    EXPECT_EQ(big.amount[1], 99'999'999);
    EXPECT_EQ(big.amount[36], 99'999'999);
    Months low(std::vector<Long>(12, -2'000'000'000));
    // At the negative end the hold is -99,999,999.
    EXPECT_TRUE(ProjectFromAverage(low.amount, low.blank, 999));
    EXPECT_EQ(low.amount[36], -99'999'999);
    // The chain goes on from the unheld values: a decline after the limit comes back below it.
    Months back(std::vector<Long>(12, 2'000'000'000));
    // Month 1 is 2,000,000,000 x 0.1 = 200,000,000 and is held at the limit. Month 13 grows from
    // the 200,000,000 and gives 20,000,000.
    ProjectFromHistory(back.amount, back.blank, -90);
    EXPECT_EQ(back.amount[1], 99'999'999);
    EXPECT_EQ(back.amount[13], 20'000'000);
}

class WizardRows : public ::testing::Test {
protected:
    // All 21 sales and expense categories start filled, so the tests can see which rows a build
    // clears and which it leaves. The table has only income rows 101 to 103.
    WizardRows() : plan(std::make_unique<PlanRecord>()), table(std::make_unique<AccountRowTable>()) {
        for (int c = 1; c <= 21; ++c) {
            plan->SalesCategories[c].Description = "Old";
            plan->SalesCategories[c].LaborCost = Currency::Parse("0.1");
            plan->SalesCategories[c].Amount.Fill(5);
            plan->ExpenseCategories[c].Description = "Old";
            plan->ExpenseCategories[c].ExpenseType = ExpensePayroll;
        }
        for (int r = 0; r < 3; ++r) {
            AccountRow& row = table->Rows[101 + r];
            row.Name = "Income " + std::to_string(r + 1);
            row.Amount.Fill(1000);
        }
    }
    std::unique_ptr<PlanRecord> plan;
    std::unique_ptr<AccountRowTable> table;
};

TEST_F(WizardRows, TheManualBasisClearsTheTwentyRows) {
    // The manual basis resets rows 1 to 20 to empty defaults, with a unit price of 1 and a labor
    // cost of zero, and returns false since nothing was held. Row 21 lies past the wizard's rows
    // and keeps Old.
    EXPECT_FALSE(BuildWizardRows(*plan, *table, HistorySide::Income, kManualBasis, 10, Currency::Parse("0.25")));
    const SalesCategory& row = plan->SalesCategories[20];
    EXPECT_TRUE(row.Description.IsBlank());
    EXPECT_EQ(row.InDollars, -1);
    EXPECT_EQ(row.UnitPrice, Currency::FromWhole(1));
    EXPECT_EQ(row.LaborCost, Currency());
    EXPECT_EQ(row.Amount[36], 0);
    EXPECT_EQ(row.Blank[36], -1);
    EXPECT_EQ(plan->SalesCategories[21].Description.Trimmed(), "Old");
    BuildWizardRows(*plan, *table, HistorySide::Expense, kManualBasis, 10, Currency());
    // Clearing an expense row keeps its expense type.
    EXPECT_EQ(plan->ExpenseCategories[1].ExpenseType, ExpensePayroll);
    EXPECT_TRUE(plan->ExpenseCategories[1].Description.IsBlank());
}

TEST_F(WizardRows, AHistoryBasisFillsAndProjectsTheRows) {
    // The history basis copies the account rows in order and projects them: 1000 x 1.1 = 1100 in
    // month 1 and 1331 by month 36. Row 1 takes the material cost given.
    BuildWizardRows(*plan, *table, HistorySide::Income, kHistoryBasis, 10, Currency::Parse("0.25"));
    EXPECT_EQ(plan->SalesCategories[3].Description.Trimmed(), "Income 3");
    EXPECT_EQ(plan->SalesCategories[3].Amount[1], 1100);
    EXPECT_EQ(plan->SalesCategories[3].Amount[36], 1331);
    EXPECT_EQ(plan->SalesCategories[1].MaterialCost, Currency::Parse("0.25"));
    EXPECT_TRUE(plan->SalesCategories[4].Description.IsBlank());
    EXPECT_EQ(plan->SalesCategories[4].Blank[13], -1);
    // Rebuilding with the average basis overwrites the rows and records the sheet row each account
    // landed in, so row 103 goes to sheet row 3.
    BuildWizardRows(*plan, *table, HistorySide::Income, kAverageBasis, 10, Currency());
    EXPECT_EQ(plan->SalesCategories[2].Amount[1], 1008);
    EXPECT_EQ(plan->SalesCategories[4].Blank[1], -1);
    EXPECT_EQ(table->Rows[103].SheetRow, 3);
}

}  // namespace
}  // namespace cindral
