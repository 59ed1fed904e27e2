/*
 * Tests how a plan's category rows become a sheet and go back, on both sides through a test
 * parameter. LoadSheetContents builds the row headers and month values from the sales or expense
 * categories. StoreSheetContents writes back only each row's description, amounts and blank flags.
 * A month flagged blank (−1) loads as an empty cell whatever amount it holds, and an empty cell
 * stores as blank with amount zero. Descriptions are kept in fixed 25-byte fields.
 */
#include "sheets/logic/SheetBinding.h"

#include "model/TempFolder.h"
#include "sheets/logic/SheetHeaders.h"
#include "support/PlanFileSession.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// The sales and expense records are different types, so ForRow hands the row of the tested side to
// a generic lambda, and one check serves both sheets.
class SheetBindingTest : public ::testing::TestWithParam<SheetSide> {
protected:
    std::unique_ptr<PlanState> state = testing::MakeRichPlan();
    PlanRecord& plan = state->Plan;

    template <class F>
    void ForRow(int r, F&& f) {
        if (GetParam() == SheetSide::Income) {
            f(plan.SalesCategories[r]);
        } else {
            f(plan.ExpenseCategories[r]);
        }
    }
};

TEST_P(SheetBindingTest, BlankAndZeroStayDistinctThroughStoreSaveAndReload) {
    SheetContents c = LoadSheetContents(plan, GetParam());
    // Zero and empty must stay apart: zero stores amount 0 with flag 0, empty stores amount 0 with
    // flag −1.
    c.Values.At(3, 1) = 0;
    c.Values.At(3, 2).reset();
    c.Values.At(3, 3) = SheetCellMax;
    c.Values.At(3, 4) = SheetCellMin;
    StoreSheetContents(c, plan, GetParam());
    ForRow(3, [](auto& row) {
        EXPECT_EQ(row.Amount[1], 0);
        EXPECT_EQ(row.Blank[1], 0);
        EXPECT_EQ(row.Amount[2], 0);
        EXPECT_EQ(row.Blank[2], -1);
        EXPECT_EQ(row.Amount[3], 99'999'999);
        EXPECT_EQ(row.Amount[4], -99'999'999);
    });

    // Saved to a plan file and opened again.
    TempFolder folder;
    const std::string file = (folder.Path() / "Sheets.bp1").string();
    // The plan moves into the writing session; only that session and the copy c are used after
    // this.
    testing::PlanFileSession writer(std::move(state));
    writer.State->CurrentPlanFile = file;
    const FileResult saved = writer.Files.SavePlanFile();
    ASSERT_TRUE(saved.Ok) << saved.Message;
    writer.Files.ClosePlanFile();
    testing::PlanFileSession reader;
    const FileResult opened = reader.Open(file);
    ASSERT_TRUE(opened.Ok) << opened.Message;
    const SheetContents back = LoadSheetContents(reader.State->Plan, GetParam());
    EXPECT_EQ(back.Values.At(3, 1), 0);
    EXPECT_FALSE(back.Values.At(3, 2).has_value());
    EXPECT_EQ(back.Values.At(3, 3), SheetCellMax);
    EXPECT_EQ(back.Values.At(3, 4), SheetCellMin);
    // Every row and header, not just the edited cells, must come back as they were.
    EXPECT_EQ(back, c);
}

TEST_P(SheetBindingTest, LoadShowsBlankMonthsEmptyAndHeadersNumbered) {
    ForRow(5, [](auto& row) {
        row.Description = "Rent";
        row.Amount[7] = 1234;
        row.Blank[7] = -1;
        row.Amount[8] = 0;
        row.Blank[8] = 0;
    });
    const SheetContents c = LoadSheetContents(plan, GetParam());
    EXPECT_EQ(c.Header(5), "05. Rent");
    EXPECT_FALSE(c.Values.At(5, 7).has_value());  // the amount a blank month holds is not shown
    EXPECT_EQ(c.Values.At(5, 8), 0);
}

// A load and store with no edits may change only two things: leading blanks are trimmed from
// descriptions and the amounts of blank months become zero.
TEST_P(SheetBindingTest, LoadAndStoreWithoutEditsOnlyZeroesBlankMonthsAndTrimsDescriptions) {
    ForRow(2, [](auto& row) {
        row.Description = "   Leading blanks";
        row.Amount[1] = 77;
        row.Blank[1] = -1;
    });
    PlanRecord expected = plan;
    if (GetParam() == SheetSide::Income) {
        expected.SalesCategories[2].Description = "Leading blanks";
        expected.SalesCategories[2].Amount[1] = 0;
    } else {
        expected.ExpenseCategories[2].Description = "Leading blanks";
        expected.ExpenseCategories[2].Amount[1] = 0;
    }
    StoreSheetContents(LoadSheetContents(plan, GetParam()), plan, GetParam());
    EXPECT_TRUE(plan == expected);
}

TEST_P(SheetBindingTest, DescriptionsAreCutToTwentyFiveCharacters) {
    SheetContents c = LoadSheetContents(plan, GetParam());
    // 25 characters fit exactly; the 28 in row 2 are cut to the first 25.
    c.Header(1) = "01. " + std::string(25, 'x');
    c.Header(2) = "02. " + std::string(25, 'y') + "zzz";
    c.Header(3) = "03. ";
    c.Header(4) = "04. Caf\xC3\xA9";  // one character, one record byte
    StoreSheetContents(c, plan, GetParam());
    ForRow(1, [](auto& row) { EXPECT_EQ(row.Description.Trimmed(), std::string(25, 'x')); });
    ForRow(2, [](auto& row) { EXPECT_EQ(row.Description.Trimmed(), std::string(25, 'y')); });
    ForRow(3, [](auto& row) {
        EXPECT_TRUE(row.Description.IsBlank());
        // An empty description is stored as 25 spaces.
        EXPECT_EQ(row.Description.Bytes(), std::string(25, ' '));
    });
    // The two UTF-8 bytes of the last character become one record byte, and loading turns it back
    // into the same two bytes.
    ForRow(4, [](auto& row) { EXPECT_EQ(row.Description.Trimmed(), "Caf\xE9"); });
    EXPECT_EQ(LoadSheetContents(plan, GetParam()).Header(1), "01. " + std::string(25, 'x'));
    EXPECT_EQ(LoadSheetContents(plan, GetParam()).Header(3), "03. ");
    EXPECT_EQ(LoadSheetContents(plan, GetParam()).Header(4), "04. Caf\xC3\xA9");
}

TEST_P(SheetBindingTest, RowsBeyondTwentyAndOtherFieldsAreNeverTouched) {
    // Row 21 on the sales side and row 50 on the expense side lie beyond the sheet and are set on
    // both runs, so each side proves it leaves the other record and the rows past its end alone.
    plan.SalesCategories[21].Description = "Row 21";
    plan.SalesCategories[21].Amount[1] = 5;
    plan.SalesCategories[21].Blank[1] = -1;
    plan.ExpenseCategories[50].Amount[36] = 9;
    plan.ExpenseCategories[50].Blank[36] = -1;
    SheetContents c = LoadSheetContents(plan, GetParam());
    for (int r = 1; r <= SheetRowCount; ++r) {
        c.Header(r) = RowHeaderText(r, r == 20 ? "Row twenty" : "Category");
        // Each cell gets row × 100 + month, so row 20, month 36 holds 2036.
        for (int j = 1; j <= ForecastMonths; ++j) c.Values.At(r, j) = r * 100 + j;
    }
    PlanRecord expected = plan;
    StoreSheetContents(c, plan, GetParam());
    // Copy back what the store may change, then the records must be equal.
    for (int r = 1; r <= SheetRowCount; ++r) {
        if (GetParam() == SheetSide::Income) {
            expected.SalesCategories[r].Description = plan.SalesCategories[r].Description;
            expected.SalesCategories[r].Amount = plan.SalesCategories[r].Amount;
            expected.SalesCategories[r].Blank = plan.SalesCategories[r].Blank;
        } else {
            expected.ExpenseCategories[r].Description = plan.ExpenseCategories[r].Description;
            expected.ExpenseCategories[r].Amount = plan.ExpenseCategories[r].Amount;
            expected.ExpenseCategories[r].Blank = plan.ExpenseCategories[r].Blank;
        }
    }
    EXPECT_TRUE(plan == expected);
    ForRow(20, [](auto& row) {
        EXPECT_EQ(row.Amount[36], 2036);
        EXPECT_EQ(row.Description.Trimmed(), "Row twenty");
    });
}

// The generator names each run Income or Expense.
INSTANTIATE_TEST_SUITE_P(BothSheets, SheetBindingTest, ::testing::Values(SheetSide::Income, SheetSide::Expense),
                         [](const ::testing::TestParamInfo<SheetSide>& p) {
                             return p.param == SheetSide::Income ? "Income" : "Expense";
                         });

}  // namespace
}  // namespace cindral
