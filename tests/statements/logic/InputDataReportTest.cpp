// The User Input Summary: the defaults of a new plan cell by cell, the category and list
// tables, the vocabularies and what a damaged plan's codes leave empty.
#include "logic/GoldenReport.h"
#include "statements/logic/InputDataReport.h"
#include "support/CurrencyText.h"
#include "support/PlanFixtures.h"
#include "support/StatementFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace cindral::testing {
namespace {

// Each test gets a fresh default plan. The member plan refers into the PlanState that state owns,
// so state must be declared before plan and must outlive every use of it.
class InputData : public ::testing::Test {
protected:
    std::unique_ptr<PlanState> state = MakeDefaultPlan();
    PlanRecord& plan = state->Plan;
    // Build reads plan as it stands at the call, so edits a test makes before calling it show in
    // the report. Each call builds a whole new report.
    Report Build() const { return BuildInputDataReport(plan); }
    // Text rebuilds the full report to read a single cell, so the tests that read many cells build
    // once and keep the table instead.
    std::string Text(int col, int row) const { return Build().Table.Text(col, row); }
};

TEST_F(InputData, NewPlanMatchesTheDefaultsCellByCell) {
    const Report report = Build();
    const ReportTable& t = report.Table;
    // The title keeps its six leading spaces and must match exactly.
    EXPECT_EQ(report.Title, "      User Input Summary");
    EXPECT_FALSE(report.HasYearViews);
    // The start month and start year each carry a trailing space. Row 4 shows the business type
    // label of a default plan.
    EXPECT_EQ(t.Text(2, 2), "January ");
    EXPECT_EQ(t.Text(2, 3), std::to_string(plan.StartYear) + " ");
    EXPECT_EQ(t.Text(2, 4), "<Other/None>");
    EXPECT_EQ(t.Text(2, 6), "No");
    // An answer whose condition is not met shows "n/a" rather than a blank cell.
    for (int row : {5, 7, 9, 10, 13}) EXPECT_EQ(t.Text(2, row), "n/a") << row;
    EXPECT_EQ(t.Text(2, 8), "0.00%");
    // Nothing was transferred in: the interview never asks, so the rows are not applicable.
    for (int row : {40, 41}) EXPECT_EQ(t.Text(2, row), "n/a") << row;
    for (int row : {46, 47}) EXPECT_EQ(t.Text(2, row), "Yes") << row;
    for (int row : {42, 50, 51}) EXPECT_EQ(t.Text(2, row), "No") << row;
    for (int row : {43, 44, 45}) EXPECT_EQ(t.Text(2, row), "n/a") << row;
    // Rows 18 to 37 hold the twenty categories: column 1 numbers the sales table and column 7 the
    // expense table. An unused category keeps only its number, and its value cells stay empty.
    for (int k = 1; k <= 20; ++k) {
        char number[8];
        // "%02d. " pads to two digits, so category 1 reads "01. ". The four characters plus the
        // terminator fit the eight-byte buffer.
        std::snprintf(number, sizeof number, "%02d. ", k);
        EXPECT_EQ(t.Text(1, 17 + k), number) << k;
        EXPECT_EQ(t.Text(7, 17 + k), number) << k;
        for (int col : {2, 3, 4, 5, 8}) EXPECT_TRUE(t.Text(col, 17 + k).empty()) << col << "," << k;
    }
    for (int row : {39, 77, 127}) EXPECT_TRUE(t.HasRowPageBreak(row)) << row;
    EXPECT_FALSE(t.HasRowPageBreak(102));
    // In a new plan all 150 rows are visible, the same count RowCount gives in the design test.
    EXPECT_TRUE(t.VisibleRows().size() == 150u);
    // The whole report text is compared with a stored golden file. An empty difference means they
    // match; otherwise the difference is printed.
    const std::string difference = CompareWithGolden("us/input-data-new-plan", GoldenText(report));
    EXPECT_TRUE(difference.empty()) << difference;
}

TEST_F(InputData, CategoriesShowUnitsAgainstDollarsAndUsedRowsOnly) {
    // With InDollars set to 0 the category is sold in units, so its price and material cost show
    // as money. Category 2 keeps its default, shows its price as "n/a", and shows its material
    // cost as a share, so 0.35 reads "35.00%".
    SalesCategory& units = plan.SalesCategories[1];
    // The padding is trimmed in the listing, which gives "01. Paint".
    units.Description = "  Paint  ";
    units.InDollars = 0;
    units.UnitPrice = Money("12.5");
    units.MaterialCost = Money("4.25");
    SalesCategory& dollars = plan.SalesCategories[2];
    dollars.Description = "Tools";
    dollars.MaterialCost = Money("0.35");
    // No description, one month filled: listed as its number alone with its values.
    plan.SalesCategories[3].Blank[7] = 0;
    // Expense category 4 sits on row 21 in columns 7 and 8, and type 2 shows "Payroll". Type 9, on
    // row 22, shows nothing.
    plan.ExpenseCategories[4].Description = "Wages";
    plan.ExpenseCategories[4].ExpenseType = 2;
    plan.ExpenseCategories[5].Description = "Damaged";
    plan.ExpenseCategories[5].ExpenseType = 9;
    const ReportTable t = Build().Table;
    EXPECT_EQ(t.Text(1, 18), "01. Paint");
    EXPECT_EQ(t.Text(2, 18), "$12.50");
    EXPECT_EQ(t.Text(3, 18), "$4.25");
    EXPECT_EQ(t.Text(1, 19), "02. Tools");
    // The "n/a" of a dollar category's price carries trailing spaces and must match them exactly.
    EXPECT_EQ(t.Text(2, 19), "n/a       ");
    EXPECT_EQ(t.Text(3, 19), "35.00%");
    EXPECT_EQ(t.Text(1, 20), "03. ");
    EXPECT_EQ(t.Text(2, 20), "n/a       ");
    // Sales category 4 is unused, so its price cell stays empty even though the expense category
    // on the same row is filled.
    EXPECT_TRUE(t.Text(2, 21).empty());
    EXPECT_EQ(t.Text(8, 21), "Payroll");
    EXPECT_EQ(t.Text(7, 22), "05. Damaged");
    EXPECT_TRUE(t.Text(8, 22).empty());  // a type no list holds
}

TEST_F(InputData, ListsKeepTheirRowsAndShowLoansAndMonths) {
    // Item n of ItemsTransferredIn sits on row 55 + n. Item 3 therefore lands on row 58, and the
    // unused rows 56 and 57 stay blank rather than being closed up.
    plan.ItemsTransferredIn[3].Description = "Computer";
    // Costs show in whole dollars, so 1999.5 becomes "$2,000".
    plan.ItemsTransferredIn[3].Cost = Money("1999.5");
    plan.ItemsTransferredIn[3].Category = 9;
    // A negative cost shows in parentheses as "($250)". Category 40 leaves the category cell
    // empty.
    plan.ItemsPurchased[1].Cost = Money("-250");
    plan.ItemsPurchased[1].Category = 40;  // outside the vocabulary
    // ItemsPurchasedDuringOp line n sits on row 129 + n. Its description is prefixed with "Mth"
    // and the purchase month.
    plan.ItemsPurchasedDuringOp[2].Description = "Computer";
    plan.ItemsPurchasedDuringOp[2].Month = 12;
    plan.ItemsPurchasedDuringOp[2].Category = 7;
    // Loans use columns 7 to 12 of the same rows: description, type, amount, rate, payment and
    // term. A line with only a description shows the default of each column.
    plan.LoansTransferredIn[1].Description = "Bank";  // description only
    LoanLine& oneCall = plan.AdditionalFinancing[20];
    oneCall.Description = "Bridge";
    oneCall.Amount = Money("25000");
    // The rate is entered as a percent figure and shown to two places, so 8.125 reads "8.13%".
    // Fractional rates such as TaxRate are entered differently: 0.21 reads "21.00%".
    oneCall.Rate = Money("8.125");
    oneCall.Payment = Money("500");
    oneCall.Term = 12;
    // LoanType 1 reads "One-pay", and its payment shows "n/a" even though 500 was entered.
    oneCall.LoanType = 1;
    plan.FinancingDuringOp[1].Description = "Van";
    plan.FinancingDuringOp[1].Month = 14;
    plan.FinancingDuringOp[1].Amount = Money("18000");
    // 412.345 shows as "$412.35".
    plan.FinancingDuringOp[1].Payment = Money("412.345");
    plan.FinancingDuringOp[1].Term = 48;
    const ReportTable t = Build().Table;
    EXPECT_TRUE(t.Text(1, 56).empty());
    EXPECT_TRUE(t.Text(1, 57).empty());
    EXPECT_EQ(t.Text(1, 58), "Computer");
    EXPECT_EQ(t.Text(2, 58), "Equipment - Office/Business");
    EXPECT_EQ(t.Text(5, 58), "$2,000");
    EXPECT_EQ(t.Text(5, 80), "($250)");
    EXPECT_TRUE(t.Text(2, 80).empty());
    EXPECT_EQ(t.Text(1, 131), "Mth 12/Computer");
    EXPECT_EQ(t.Text(2, 131), "Equipment - Automobiles");
    const std::vector<std::string> bank{"Bank", "Standard", "$0", "0.00%", "$0.00", "0"};
    const std::vector<std::string> bridge{"Bridge", "One-pay", "$25,000", "8.13%", "n/a       ", "12"};
    const std::vector<std::string> van{"Mth 14/Van", "Standard", "$18,000", "0.00%", "$412.35", "48"};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(t.Text(7 + j, 56), bank[static_cast<std::size_t>(j)]) << j;
        EXPECT_EQ(t.Text(7 + j, 124), bridge[static_cast<std::size_t>(j)]) << j;
        EXPECT_EQ(t.Text(7 + j, 130), van[static_cast<std::size_t>(j)]) << j;
    }
}

TEST_F(InputData, AnswersFollowTheirConditions) {
    // Under the default country, type 0 shows the tax rate on row 5, and the owner distribution on
    // row 13 reads "n/a".
    plan.BusinessType = 0;
    plan.TaxRate = Money("0.21");
    plan.HasEmployees = 1;
    plan.PayrollTaxRate = Money("0.1");
    plan.CreditSalesShare = Money("0.4");
    // CreditTerms 4 reads "Net 90". Later in this test, CreditTerms 0 leaves row 10 empty.
    plan.CreditTerms = 4;
    plan.CreditLineLimit = Money("10000");
    plan.CreditLineRate = Money("0.12");
    plan.MaintainInventory = 1;
    // SupplierTerms 0 reads "Cash" on row 43.
    plan.SupplierTerms = 0;
    // With InventoryInDays 1, row 44 reads "No" and row 45 gives InventoryDays. With 0, row 44
    // reads "Yes" and row 45 gives InventoryAmount as money.
    plan.InventoryInDays = 1;
    plan.InventoryDays = 30;
    // Month 14 counts as month 2 of the following year, so the report shows "February" and
    // StartYear + 1.
    plan.StartMonth = 14;  // a damaged month counts on into the next year
    const ReportTable t = Build().Table;
    EXPECT_EQ(t.Text(2, 2), "February ");
    EXPECT_EQ(t.Text(2, 3), std::to_string(plan.StartYear + 1) + " ");
    EXPECT_EQ(t.Text(2, 4), "Form 1120 (C Corporation)");
    EXPECT_EQ(t.Text(2, 5), "21.00%");
    EXPECT_EQ(t.Text(2, 7), "10.00%");
    EXPECT_EQ(t.Text(2, 9), "2.00%");
    EXPECT_EQ(t.Text(2, 10), "Net 90");
    EXPECT_EQ(t.Text(2, 11), "$10,000");
    EXPECT_EQ(t.Text(2, 12), "12.00%");
    EXPECT_EQ(t.Text(2, 13), "n/a");
    EXPECT_EQ(t.Text(2, 43), "Cash");
    EXPECT_EQ(t.Text(2, 44), "No");
    EXPECT_EQ(t.Text(2, 45), "30 days");

    plan.BusinessType = 42;  // outside the list: no label, the distribution shows
    plan.OwnerDistribution = Money("1500");
    plan.CreditTerms = 0;
    plan.InventoryInDays = 0;
    plan.InventoryAmount = Money("15000");
    const ReportTable damaged = Build().Table;
    EXPECT_TRUE(damaged.Text(2, 4).empty());
    EXPECT_EQ(damaged.Text(2, 5), "n/a");
    EXPECT_EQ(damaged.Text(2, 13), "$1,500");
    EXPECT_TRUE(damaged.Text(2, 10).empty());
    EXPECT_EQ(damaged.Text(2, 44), "Yes");
    EXPECT_EQ(damaged.Text(2, 45), "$15,000");

    // What the plan holds: a loan transferred in by an import; vendor financing is not asked
    // of a plan that purchases no beginning assets.
    plan.LoansTransferredIn[3].Amount = Money("8000");
    plan.HasItemsPurchased = 0;
    const ReportTable imported = Build().Table;
    // Row 40 stays "n/a" because no item was transferred in. Row 41 turns "Yes" from the amount of
    // loan 3 alone.
    EXPECT_EQ(imported.Text(2, 40), "n/a");
    EXPECT_EQ(imported.Text(2, 41), "Yes");
    // Row 46 follows HasItemsPurchased, and row 47 becomes "n/a" once row 46 reads "No".
    EXPECT_EQ(imported.Text(2, 46), "No");
    EXPECT_EQ(imported.Text(2, 47), "n/a");
}

TEST_F(InputData, TheCurrencySignStandsForTheDollar) {
    plan.MinimumCash = Money("2500");
    ReportLocale euros;
    // The locale's sign takes the place of "$", and the thousands separator and the whole-dollar
    // form stay as they are.
    euros.CurrencySign = "EUR ";
    EXPECT_EQ(BuildInputDataReport(plan, euros).Table.Text(2, 48), "EUR 2,500");
}

TEST_F(InputData, TheBusinessTypeAndTheCostHeaderFollowThePlansCountry) {
    // The country argument picks both the business type list and the spelling of the labor header.
    // "" is the default country; "CA" keeps the default list but uses the "Labour" spelling.
    const struct {
        const char* country;
        int type;
        const char* label;
        const char* labor;
    } cases[] = {
        {"UK", 0, "Limited Company", "Labour"},
        {"UK", 2, "Sole Trader", "Labour"},
        {"UK", 3, "Not for Profit Organisation", "Labour"},
        {"UK", 4, "<Other/None>", "Labour"},
        {"UK", 6, "", "Labour"},  // beyond the UK list: no label
        {"CA", 0, "Form 1120 (C Corporation)", "Labour"},
        {"", 0, "Form 1120 (C Corporation)", "Labor"},
        {"", 4, "Form 990-PF (Ret of Priv Foundn)", "Labor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.type));
        plan.BusinessType = static_cast<Integer>(c.type);
        // {} passes a default ReportLocale.
        const Report report = BuildInputDataReport(plan, {}, c.country);
        EXPECT_EQ(report.Table.Text(2, 4), c.label);
        EXPECT_EQ(report.Table.Text(4, 16), c.labor);
        EXPECT_EQ(report.Table.Text(4, 17), "Cost");
    }
}

TEST(InputDataDesign, BoxesEveryTableCellByCell) {
    const Report report = BuildInputDataReport(MakeDefaultPlan()->Plan);
    const ReportTable& t = report.Table;
    // The table is fixed at 13 columns and 150 rows.
    EXPECT_EQ(t.ColumnCount(), 13);
    EXPECT_EQ(t.RowCount(), 150);
    EXPECT_EQ(t.Text(1, 15), "[Sales category definitions]");
    EXPECT_EQ(t.Text(3, 16), "Material");
    EXPECT_EQ(t.Text(3, 17), "Cost");
    EXPECT_EQ(t.Text(10, 55), "A.P.R.");
    EXPECT_TRUE(t.Text(10, 54).empty());
    EXPECT_EQ(t.Text(1, 128), "Purchase Start Month and");
    EXPECT_EQ(t.AlignmentOf(3, 16), CellAlignment::Center);
    EXPECT_EQ(t.AlignmentOf(8, 60), CellAlignment::Center);
    EXPECT_EQ(t.AlignmentOf(9, 60), CellAlignment::Right);
    EXPECT_EQ(t.AlignmentOf(1, 60), CellAlignment::Left);
    EXPECT_EQ(t.AlignmentOf(2, 60), CellAlignment::Left);   // an item category
    EXPECT_EQ(t.AlignmentOf(2, 18), CellAlignment::Right);  // a unit price
    EXPECT_EQ(t.AlignmentOf(2, 4), CellAlignment::Left);    // a single value
    // First heading row: left, top and right; data rows: left, right and bottom.
    EXPECT_EQ(t.Cell(1, 16).BorderType(), 1 + 2 + 4);
    EXPECT_EQ(t.Cell(5, 37).BorderType(), 1 + 2 + 8);
    // Columns 2 to 4 of an item table are one box.
    EXPECT_EQ(t.Cell(2, 60).BorderType(), 1 + 8);
    EXPECT_EQ(t.Cell(3, 60).BorderType(), 8);
    EXPECT_EQ(t.Cell(4, 60).BorderType(), 2 + 8);
    // Column 6 lies between the item table's box and the next table, and has no border.
    EXPECT_EQ(t.Cell(6, 60).BorderType(), 0);
    EXPECT_EQ(t.Cell(1, 15).BorderType(), 0);  // the title row
}

// The report's labels are the interview's entries but for its own "None" and "Land Improvements".
TEST(InputDataLabels, AssetCategoriesFollowTheInterviewsList) {
    // Codes 18 and -1 fall outside the list and give an empty label.
    const std::pair<int, const char*> cases[] = {{0, "None"},
                                                 {1, "Land"},
                                                 {2, "Land Improvements"},
                                                 {9, "Equipment - Office/Business"},
                                                 {15, "Start-up - Legal & Consulting Fees"},
                                                 {17, "Start-up - Other"},
                                                 {18, ""},
                                                 {-1, ""}};
    for (const auto& [code, label] : cases) EXPECT_EQ(AssetCategoryName(code), label) << code;
}

}  // namespace
}  // namespace cindral::testing
