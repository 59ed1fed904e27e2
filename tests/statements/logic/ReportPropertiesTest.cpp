// What holds for every plan: year cells against the months, the balance sheet balancing, and
// the statements agreeing with each other and with the engine.
#include "logic/GoldenReport.h"
#include "statements/logic/BalanceSheetReport.h"
#include "statements/logic/CashPlanReport.h"
#include "statements/logic/MonthlyRows.h"
#include "statements/logic/ProfitLossReport.h"
#include "statements/logic/ProjectionReport.h"
#include "support/EngineFixtures.h"
#include "support/ForecastFixtures.h"
#include "support/PlanFixtures.h"
#include "support/StatementFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace cindral::testing {
namespace {

namespace layout = ReportGridLayout;

// Make builds a fresh plan on each call, so tests never share plan state. Country is either empty
// or "UK" and goes to the engine fixture together with the plan.
struct PlanCase {
    const char* Name;
    std::function<std::unique_ptr<PlanState>()> Make;
    const char* Country;
};

// Gives gtest the case's name to print instead of its raw bytes.
void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.Name;
}

class EveryPlan : public ::testing::TestWithParam<PlanCase> {
protected:
    EngineFixture Fixture() const { return EngineFixture(GetParam().Make(), GetParam().Country); }
};

// A row counts as an amount row when its first month cell holds a value, which skips caption and
// blank rows.
bool HasAmounts(const Report& report, int row) {
    return report.Table.Cell(layout::MonthColumn(1), row).Value.has_value();
}

// Year y covers months 12y - 11 through 12y; for example, year 2 covers months 13 to 24.
Currency MonthsOfYear(const Report& report, int row, int year) {
    Currency sum;
    for (int m = 12 * year - 11; m <= 12 * year; ++m) sum += CellValue(report, layout::MonthColumn(m), row);
    return sum;
}

// Row 1 holds the headings and is skipped. Every amount row not listed in exceptRows must have
// year cells equal to the sums of their months.
void ExpectYearsAreSums(const Report& report, const std::vector<int>& exceptRows = {}) {
    for (int row = 2; row <= report.Table.RowCount(); ++row) {
        if (!HasAmounts(report, row) || std::find(exceptRows.begin(), exceptRows.end(), row) != exceptRows.end())
            continue;
        for (int y = 1; y <= 3; ++y) {
            EXPECT_EQ(CellValue(report, layout::YearColumn(y), row), MonthsOfYear(report, row, y))
                << report.Title << " row " << row << " year " << y;
        }
    }
}

TEST_P(EveryPlan, FlowYearsAreTheSumsOfTheirMonths) {
    const EngineFixture f = Fixture();
    ExpectYearsAreSums(BuildProfitLossReport(f.Context()));
    ExpectYearsAreSums(BuildProjectionReport(f.Context(), 0));
    ExpectYearsAreSums(BuildProjectionReport(f.Context(), 1));
    // Cash rows 20, 21 and 23 hold balances rather than flows, so their year cells are not sums;
    // the next test checks them.
    ExpectYearsAreSums(BuildCashPlanReport(f.Context()), {20, 21, 23});
}

// A year's beginning balance (row 20) is that of its first month, and row 21 is the beginning plus
// the year's row 19. The ending balance (row 23) is that of the year's last month, and each later
// year begins where the previous one ended. Every month also keeps row 9 = row 2 - row 8 and row
// 23 = row 21 + row 22.
TEST_P(EveryPlan, CashYearsOfBalancesAndBeginnings) {
    const EngineFixture f = Fixture();
    const Report cash = BuildCashPlanReport(f.Context());
    for (int y = 1; y <= 3; ++y) {
        const Currency beginning = CellValue(cash, layout::MonthColumn(12 * y - 11), 20);
        EXPECT_EQ(CellValue(cash, layout::YearColumn(y), 20), beginning);
        EXPECT_EQ(CellValue(cash, layout::YearColumn(y), 21), beginning + CellValue(cash, layout::YearColumn(y), 19));
        EXPECT_EQ(CellValue(cash, layout::YearColumn(y), 23), CellValue(cash, layout::MonthColumn(12 * y), 23));
        if (y > 1) {
            EXPECT_EQ(beginning, CellValue(cash, layout::MonthColumn(12 * y - 12), 23));
        }
    }
    for (int m = 1; m <= 36; ++m) {
        const int col = layout::MonthColumn(m);
        EXPECT_EQ(CellValue(cash, col, 9), CellValue(cash, col, 2) - CellValue(cash, col, 8)) << m;
        EXPECT_EQ(CellValue(cash, col, 23), CellValue(cash, col, 21) + CellValue(cash, col, 22)) << m;
    }
}

// Across columns 2 to 40, row 12 must equal row 25 and row 4 must equal the cash plan's ending
// balance. The year columns 38-40 show the same text as columns 13, 25 and 37, the last month of
// each year.
TEST_P(EveryPlan, BalanceSheetBalancesAndItsYearsAreTheYearEnds) {
    const EngineFixture f = Fixture();
    const Report sheet = BuildBalanceSheetReport(f.Context());
    const Report cash = BuildCashPlanReport(f.Context());
    for (int col = 2; col <= 40; ++col) {
        EXPECT_EQ(CellValue(sheet, col, 12), CellValue(sheet, col, 25)) << col;
        EXPECT_EQ(CellValue(sheet, col, 4), CellValue(cash, col, 23)) << col;
    }
    for (int row = 4; row <= 25; ++row) {
        if (!HasAmounts(sheet, row)) continue;
        EXPECT_EQ(sheet.Table.Text(38, row), sheet.Table.Text(13, row)) << row;
        EXPECT_EQ(sheet.Table.Text(39, row), sheet.Table.Text(25, row)) << row;
        EXPECT_EQ(sheet.Table.Text(40, row), sheet.Table.Text(37, row)) << row;
    }
}

// Profit and loss row 2 must equal income projection row 22. Rows 37 and 35 take the engine's
// estimated taxes and interest for month m, and row 38 must equal row 36 minus row 37.
TEST_P(EveryPlan, ProfitAndLossAgreesWithTheEngineAndTheProjections) {
    const EngineFixture f = Fixture();
    const Report pl = BuildProfitLossReport(f.Context());
    const Report income = BuildProjectionReport(f.Context(), 0);
    const CashPlan cash = ComputeCashPlan(f.Context());
    for (int m = 1; m <= 36; ++m) {
        const int col = layout::MonthColumn(m);
        EXPECT_EQ(CellValue(pl, col, 2), CellValue(income, col, 22)) << m;
        EXPECT_EQ(CellValue(pl, col, 37), cash.Results.EstimatedTaxesByMonth[m]) << m;
        EXPECT_EQ(CellValue(pl, col, 38), CellValue(pl, col, 36) - CellValue(pl, col, 37)) << m;
        EXPECT_EQ(CellValue(pl, col, 35), cash.Lines.Interest[m]) << m;
    }
}

// Runs every property test on US and UK versions of both the statement plan and the reconciling
// plan, with each test named after its case's Name.
INSTANTIATE_TEST_SUITE_P(Plans, EveryPlan,
                         ::testing::Values(PlanCase{"Us", [] { return MakeStatementPlanUs(); }, ""},
                                           PlanCase{"Uk", [] { return MakeStatementPlanUk(); }, "UK"},
                                           PlanCase{"Reconciling", [] { return MakeReconcilingPlan(""); }, ""},
                                           PlanCase{"ReconcilingUk", [] { return MakeReconcilingPlan("UK"); }, "UK"}),
                         [](const ::testing::TestParamInfo<PlanCase>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace cindral::testing
