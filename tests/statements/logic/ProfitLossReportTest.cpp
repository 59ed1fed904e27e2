// The rows of the profit and loss statement that follow from the plan, the business type and
// the country.
#include "logic/GoldenReport.h"
#include "statements/logic/ProfitLossReport.h"
#include "support/EngineFixtures.h"

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

namespace layout = ReportGridLayout;

// Sales of 10,000 a month in dollars, no costs; expense rows as each case sets them.
EngineFixture SalesOnly(const std::string& country = "") {
    // A unit price of 1 with 10,000 in each of the 36 months gives 10,000 of sales a month. An
    // empty country string means the default country.
    EngineFixture f(MakeEmptyPlan(), country);
    PlanRecord& p = f.Plan();
    p.StartMonth = 1;
    p.StartYear = 2025;
    SalesCategory& s = p.SalesCategories[1];
    s.Description = "Services";
    s.UnitPrice = Currency::FromWhole(1);
    for (int m = 1; m <= 36; ++m) s.Amount[m] = 10000;
    return f;
}

TEST(ProfitLossReport, WithoutSalesCostsTheCostRowsAreHidden) {
    EngineFixture f = SalesOnly();
    const Report report = BuildProfitLossReport(f.Context());
    // With no costs, rows 3 to 7 hide, and row 8 repeats row 2 in every column from 2 to 40
    // because nothing is subtracted.
    for (int row = 3; row <= 7; ++row) EXPECT_TRUE(report.Table.IsRowHidden(row)) << row;
    for (int col = 2; col <= 40; ++col) EXPECT_EQ(report.Table.Text(col, 8), report.Table.Text(col, 2)) << col;
    // No bad debts, amortization, depreciation or interest either; the tax rows go with
    // BusinessType 7.
    for (int row : {30, 31, 32, 35, 36, 37}) EXPECT_TRUE(report.Table.IsRowHidden(row)) << row;
    // These rows stay visible in the same plan.
    for (int row : {1, 2, 8, 9, 33, 34, 38, 39, 40}) EXPECT_FALSE(report.Table.IsRowHidden(row)) << row;
}

TEST(ProfitLossReport, ExpenseRowsShowWhenTheyHaveADescriptionOrAYearTotal) {
    EngineFixture f = SalesOnly();
    PlanRecord& p = f.Plan();
    p.ExpenseCategories[1].Description = "Insurance";                     // no amounts
    for (int m = 1; m <= 36; ++m) p.ExpenseCategories[2].Amount[m] = 50;  // no description
    p.ExpenseCategories[3].Amount[13] = 100;                              // the months of year 2 cancel out
    p.ExpenseCategories[3].Amount[14] = -100;
    p.ExpenseCategories[4].Description = "  Phone  ";
    p.ExpenseCategories[4].Amount[1] = 30;
    const Report report = BuildProfitLossReport(f.Context());
    // Expense category n sits on row 9 + n. Category 1 shows because of its description, with a
    // year total of "0 ". Category 2 shows because of its amounts, with a caption that is only the
    // three-space indent. Category 3 hides because every year total nets to zero.
    EXPECT_FALSE(report.Table.IsRowHidden(10));
    EXPECT_EQ(report.Table.Text(1, 10), "   Insurance");
    EXPECT_EQ(report.Table.Text(layout::YearColumn(1), 10), "0 ");
    EXPECT_FALSE(report.Table.IsRowHidden(11));
    EXPECT_EQ(report.Table.Text(1, 11), "   ");
    EXPECT_TRUE(report.Table.IsRowHidden(12));
    // The caption is trimmed and then indented three spaces.
    EXPECT_EQ(report.Table.Text(1, 13), "   Phone");
    // The remaining rows up to 29 belong to unused categories and stay hidden.
    for (int row = 14; row <= 29; ++row) EXPECT_TRUE(report.Table.IsRowHidden(row)) << row;
}

TEST(ProfitLossReport, PayrollRowsCarryThePayrollBurden) {
    EngineFixture f = SalesOnly();
    PlanRecord& p = f.Plan();
    p.HasEmployees = 1;
    p.PayrollTaxRate = Currency::Parse("0.1");
    ExpenseCategory& wages = p.ExpenseCategories[1];
    wages.Description = "Wages";
    wages.ExpenseType = ExpensePayroll;
    for (int m = 1; m <= 36; ++m) wages.Amount[m] = 1000;
    const Report report = BuildProfitLossReport(f.Context());
    // With employees, each 1,000 of payroll carries 10%: 1,100 a month and 13,200 a year.
    for (int m = 1; m <= 36; ++m) EXPECT_EQ(report.Table.Text(layout::MonthColumn(m), 10), "1,100 ") << m;
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(report.Table.Text(layout::YearColumn(y), 10), "13,200 ") << y;
}

TEST(ProfitLossReport, TaxRowsFollowTheBusinessTypeAndCountry) {
    struct Case {
        const char* Country;
        Integer BusinessType;
        bool Taxed;
    };
    // The taxed cases are type 0 in the default country and in CA, and types 0 to 2 in UK. All
    // other cases hide rows 36 and 37 and show "0 " tax.
    const Case cases[] = {
        {"", 0, true},   {"", 1, false},  {"", 2, false},  {"", 7, false},   {"CA", 0, true},
        {"UK", 0, true}, {"UK", 1, true}, {"UK", 2, true}, {"UK", 3, false}, {"UK", 5, false},
    };
    for (const Case& c : cases) {
        EngineFixture f = SalesOnly(c.Country);
        f.Plan().BusinessType = c.BusinessType;
        f.Plan().TaxRate = Currency::Parse("0.2");
        const Report report = BuildProfitLossReport(f.Context());
        EXPECT_EQ(report.Table.IsRowHidden(36), !c.Taxed) << c.Country << c.BusinessType;
        EXPECT_EQ(report.Table.IsRowHidden(37), !c.Taxed) << c.Country << c.BusinessType;
        // A 0.2 rate on 10,000 of profit gives "2,000 " in month 1.
        EXPECT_EQ(report.Table.Text(layout::MonthColumn(1), 37), c.Taxed ? "2,000 " : "0 ")
            << c.Country << c.BusinessType;
    }
}

TEST(ProfitLossReport, LaborAndAmortizationCaptionsFollowTheCountry) {
    struct Case {
        const char* Country;
        const char* Labor;
        const char* Amortization;
    };
    const Case cases[] = {
        {"", "   Labor", "   Amortization"},
        {"UK", "   Labour", "   Amortisation"},
        {"CA", "   Labour", "   Amortization"},
    };
    for (const Case& c : cases) {
        EngineFixture f = SalesOnly(c.Country);
        const Report report = BuildProfitLossReport(f.Context());
        // Row 5 spells labor and row 31 spells amortization by country. CA takes "Labour" but
        // keeps "Amortization".
        EXPECT_EQ(report.Table.Text(1, 5), c.Labor) << c.Country;
        EXPECT_EQ(report.Table.Text(1, 31), c.Amortization) << c.Country;
    }
}

TEST(ProfitLossReport, ALossIsShownInParentheses) {
    EngineFixture f = SalesOnly();
    ExpenseCategory& rent = f.Plan().ExpenseCategories[1];
    rent.Description = "Rent";
    for (int m = 1; m <= 36; ++m) rent.Amount[m] = 12500;
    const Report report = BuildProfitLossReport(f.Context());
    // Sales of 10,000 less rent of 12,500 is a loss of 2,500 a month and 30,000 a year. Losses
    // show in parentheses with no trailing space.
    EXPECT_EQ(report.Table.Text(layout::MonthColumn(1), 38), "(2,500)");
    EXPECT_EQ(report.Table.Text(layout::YearColumn(1), 38), "(30,000)");
}

TEST(ProfitLossReport, WriteOffRowsHideOnlyWhenTheWholeForecastHasNone) {
    EngineFixture f = SalesOnly();
    // An annual 1,200 in year 3 spreads as 100 a month over months 25 to 36.
    f.Plan().AnnualAmortization[3] = Currency::FromWhole(1200);  // year 3 only
    const Report report = BuildProfitLossReport(f.Context());
    // Row 31 shows because one year has amortization, even though year 1 reads 0. Row 32 stays
    // hidden because it has none in any year.
    EXPECT_FALSE(report.Table.IsRowHidden(31));
    EXPECT_EQ(report.Table.Text(layout::YearColumn(1), 31), "0 ");
    EXPECT_EQ(report.Table.Text(layout::MonthColumn(25), 31), "100 ");
    EXPECT_TRUE(report.Table.IsRowHidden(32));
}

}  // namespace
}  // namespace cindral::testing
