// Every number, caption and visible row of the statements of two fixture plans,
// compared with the checked-in tables of tests/statements/golden.
#include "logic/GoldenReport.h"
#include "statements/logic/BalanceSheetReport.h"
#include "statements/logic/BeginningBalanceReport.h"
#include "statements/logic/CashPlanReport.h"
#include "statements/logic/ProfitLossReport.h"
#include "statements/logic/ProjectionReport.h"
#include "statements/logic/RatioReport.h"
#include "support/EngineFixtures.h"
#include "support/StatementFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace cindral::testing {
namespace {

// One statement checked against one table. The name is both the path under statements/golden and,
// once rewritten, the test's name.
struct GoldenCase {
    const char* Name;  // golden table
    // Picks the UK fixture plan, built with "UK", or the US plan, built with an empty string.
    bool Uk;
    std::function<Report(const EngineContext&)> Build;
};

// gtest finds this overload and prints a failing case by its name instead of as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.Name;
}

EngineFixture FixturePlan(bool uk) {
    return uk ? EngineFixture(MakeStatementPlanUk(), "UK") : EngineFixture(MakeStatementPlanUs(), "");
}

class GoldenReports : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReports, MatchTheCheckedInTable) {
    const GoldenCase& c = GetParam();
    const EngineFixture plan = FixturePlan(c.Uk);
    // Each case builds a fresh fixture, so no report can see another report's plan.
    const Report report = c.Build(plan.Context());
    const std::string difference = CompareWithGolden(c.Name, GoldenText(report));
    // An empty string means the text matches. Otherwise the description of the first difference
    // becomes the failure message.
    EXPECT_TRUE(difference.empty()) << difference;
}

// These wrappers give every builder the one signature that GoldenCase::Build takes. The projection
// wrappers fix the argument at 0 for income and 1 for expense.
Report CashPlan(const EngineContext& context) {
    return BuildCashPlanReport(context);
}
Report BalanceSheet(const EngineContext& context) {
    return BuildBalanceSheetReport(context);
}
Report ProfitLoss(const EngineContext& context) {
    return BuildProfitLossReport(context);
}
Report IncomeProjection(const EngineContext& context) {
    return BuildProjectionReport(context, 0);
}
Report ExpenseProjection(const EngineContext& context) {
    return BuildProjectionReport(context, 1);
}
Report BeginningBalance(const EngineContext& context) {
    return BuildBeginningBalanceReport(context);
}
Report Ratios(const EngineContext& context) {
    return BuildRatioReport(context);
}

// Fourteen cases: the same seven statements for the US plan and for the UK plan.
INSTANTIATE_TEST_SUITE_P(
    Statements, GoldenReports,
    ::testing::Values(
        GoldenCase{"us/cash-plan", false, CashPlan}, GoldenCase{"us/balance-sheet", false, BalanceSheet},
        GoldenCase{"us/profit-loss", false, ProfitLoss}, GoldenCase{"us/income-projection", false, IncomeProjection},
        GoldenCase{"us/expense-projection", false, ExpenseProjection},
        GoldenCase{"us/beginning-balance", false, BeginningBalance}, GoldenCase{"us/ratio-analysis", false, Ratios},
        GoldenCase{"uk/cash-plan", true, CashPlan}, GoldenCase{"uk/balance-sheet", true, BalanceSheet},
        GoldenCase{"uk/profit-loss", true, ProfitLoss}, GoldenCase{"uk/income-projection", true, IncomeProjection},
        GoldenCase{"uk/expense-projection", true, ExpenseProjection},
        GoldenCase{"uk/beginning-balance", true, BeginningBalance}, GoldenCase{"uk/ratio-analysis", true, Ratios}),
    [](const ::testing::TestParamInfo<GoldenCase>& param) {
        // gtest allows only letters, digits and underscores in parameter names, so "us/cash-plan"
        // becomes "us_cash_plan".
        std::string name = param.param.Name;
        for (char& c : name) {
            if (c == '/' || c == '-') c = '_';
        }
        return name;
    });

}  // namespace
}  // namespace cindral::testing
