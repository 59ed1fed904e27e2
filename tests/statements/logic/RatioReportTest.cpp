// The ratio analysis: each figure's formula, guard, rounding and display rule, the month and
// year working values, and the engine's sums it reads.
#include "engine/LoanMath.h"
#include "engine/MonthSums.h"
#include "logic/GoldenReport.h"
#include "statements/logic/RatioReport.h"
#include "support/CurrencyText.h"
#include "support/EngineFixtures.h"
#include "support/StatementFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace cindral::testing {
namespace {

// The texts of the figure rows of a column.
std::map<int, std::string> Texts(const RatioPeriod& period) {
    // The returned figures are indexed by row number, so each value of kRatioRows indexes them
    // directly. Each figure is formatted with the default locale.
    const auto figures = ComputeRatioFigures(period);
    std::map<int, std::string> out;
    for (int row : kRatioRows) out[row] = RatioCellText(figures[static_cast<std::size_t>(row)], ReportLocale{});
    return out;
}

// A month of an ordinary business: sales, costs, balances all positive.
RatioPeriod Ordinary() {
    // Every value is positive and nonzero, so no guard applies and each figure shows a number.
    RatioPeriod p;
    p.Sales = Money("10000");
    p.CostOfSales = Money("4000");
    p.Expenses = Money("3000");
    p.Interest = Money("100");
    p.Material = Money("3000");
    p.Taxes = Money("500");
    // AverageTotalAssets and AverageInventory are plain doubles; the other values are Currency.
    p.AverageTotalAssets = 50000;
    p.AverageEquity = Money("20000");
    p.AverageInventory = 6000;
    p.TotalAssets = Money("50000");
    p.Equity = Money("20000");
    p.TotalLiabilities = Money("30000");
    p.CurrentAssets = Money("24000");
    p.CurrentLiabilities = Money("12000");
    p.Receivables = Money("8000");
    p.Inventory = Money("6000");
    p.EndingCash = Money("4000");
    p.CreditSalesShare = Money("0.5");
    return p;
}

// A ratio's "n/a" has seven spaces before it and one after, and must match exactly.
const std::string kNa = "       n/a ";

TEST(RatioFigures, OrdinaryMonthShowsEveryFigureInItsFormat) {
    const auto t = Texts(Ordinary());
    // P = 10000 - 4000 - 3000 - 100 - 500 = 2400; O = 3000.
    EXPECT_EQ(t.at(3), "60.00%");
    EXPECT_EQ(t.at(4), "30.00%");
    EXPECT_EQ(t.at(5), "24.00%");
    EXPECT_EQ(t.at(6), "12.00%");
    EXPECT_EQ(t.at(7), "5.00%");  // (2400 + 100) / 50000
    // 2.00 = current assets 24000 / current liabilities 12000. Row 12 is working capital 12000 /
    // sales 10000 = 1.20.
    EXPECT_EQ(t.at(10), "2.00 ");
    EXPECT_EQ(t.at(11), "1.00 ");  // (4000 + 8000) / 12000
    EXPECT_EQ(t.at(12), "1.20 ");
    EXPECT_EQ(t.at(15), "48.00 ");  // 8000 / (10000 x 0.5 / 30)
    EXPECT_EQ(t.at(16), "60.00 ");  // 6000 / (3000 / 30)
    // 0.50 = material 3000 / average inventory 6000. 0.20 is sales over the average assets of
    // 50000, 1.50 is liabilities over equity, and 0.60 is liabilities over total assets.
    EXPECT_EQ(t.at(17), "0.50 ");
    EXPECT_EQ(t.at(18), "0.20 ");
    EXPECT_EQ(t.at(21), "1.50 ");
    EXPECT_EQ(t.at(22), "0.60 ");
    // Row 25 is O, row 26 is interest, and row 27 is their quotient, 3000 / 100 = 30.
    EXPECT_EQ(t.at(25), "3,000 ");
    EXPECT_EQ(t.at(26), "100 ");
    EXPECT_EQ(t.at(27), "30.00 ");
}

TEST(RatioFigures, MoneyRoundedRowsRoundTwiceFloatingRowsOnce) {
    // 1.23496 rounds to the money value 1.2350, which the format shows as 1.24; a
    // floating-point row shows 1.23.
    RatioPeriod p = Ordinary();
    // Both row 21 (liabilities over equity) and row 10 (the current ratio) come to 123496 / 100000
    // = 1.23496.
    p.TotalLiabilities = Money("123496");
    p.Equity = Money("100000");
    p.CurrentAssets = Money("123496");
    p.CurrentLiabilities = Money("100000");
    const auto t = Texts(p);
    EXPECT_EQ(t.at(21), "1.24 ");
    EXPECT_EQ(t.at(10), "1.23 ");
}

// A guard case holds a readable name, a change applied to the ordinary month, and the expected
// texts of only the rows that change affects; other rows go unchecked.
struct GuardCase {
    const char* Name;
    std::function<void(RatioPeriod&)> Change;
    std::map<int, std::string> Expected;
};

// gtest uses this PrintTo overload to print a case, so failures show its name instead of the raw
// bytes of the struct.
void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.Name;
}

class RatioGuards : public ::testing::TestWithParam<GuardCase> {};

TEST_P(RatioGuards, ShowZeroOrNotApplicable) {
    RatioPeriod p = Ordinary();
    // The change is applied to a fresh copy of the ordinary month, so the cases do not affect each
    // other.
    GetParam().Change(p);
    const auto t = Texts(p);
    for (const auto& [row, text] : GetParam().Expected) EXPECT_EQ(t.at(row), text) << "row " << row;
}

// The last argument names each test after its case's Name, so names must stay unique and be valid
// identifiers. Guards show either zero or n/a. No current liabilities makes rows 10 and 11 n/a,
// while row 12 becomes 24000 / 10000 = 2.40. No material makes rows 16 and 17 n/a. Zero average
// inventory keeps row 16 but makes row 17 n/a. Zero equity gives 0.00 on row 21, while negative
// equity makes row 6 n/a.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatioGuards,
    ::testing::Values(
        GuardCase{"MonthWithoutSales",
                  [](RatioPeriod& p) {
                      // With zero sales, the margin rows and asset turnover show zero instead of
                      // dividing, and row 15 shows n/a.
                      p.Sales = Currency();
                      p.CostOfSales = Currency();
                  },
                  // P = -3600; return on assets (-3600 + 100) / 50000 still shows.
                  {{3, "0.00%"}, {4, "0.00%"}, {5, "0.00%"}, {12, "0.00 "}, {18, "0.00 "}, {15, kNa}, {7, "-7.00%"}}},
        GuardCase{"NegativeSales",
                  [](RatioPeriod& p) {
                      // With sales of -1000 and no cost, the gross margin is -1000 / -1000 = 100%
                      // and row 12 is 12000 / -1000 = -12. Row 15 shows n/a as it does for zero
                      // sales.
                      p.Sales = Money("-1000");
                      p.CostOfSales = Currency();
                  },
                  {{3, "100.00%"}, {12, "-12.00 "}, {15, kNa}}},
        GuardCase{"SalesWithoutCredit", [](RatioPeriod& p) { p.CreditSalesShare = Currency(); }, {{15, "0.00 "}}},
        GuardCase{"NoCurrentLiabilities",
                  [](RatioPeriod& p) { p.CurrentLiabilities = Currency(); },
                  {{10, kNa}, {11, kNa}, {12, "2.40 "}}},
        GuardCase{"NoMaterialCost", [](RatioPeriod& p) { p.Material = Currency(); }, {{16, kNa}, {17, kNa}}},
        GuardCase{"MaterialWithoutAverageInventory",
                  [](RatioPeriod& p) { p.AverageInventory = 0; },
                  {{16, "60.00 "}, {17, kNa}}},
        GuardCase{"NegativeAverageInventory", [](RatioPeriod& p) { p.AverageInventory = -100; }, {{17, kNa}}},
        GuardCase{
            "InterestBelowOneCent", [](RatioPeriod& p) { p.Interest = Money("0.0099"); }, {{26, "0 "}, {27, kNa}}},
        // Current liabilities 40 above the current assets: -40 / 10000 rounds to zero and
        // shows without a sign.
        GuardCase{"WorkingCapitalJustBelowZero",
                  [](RatioPeriod& p) { p.CurrentLiabilities = Money("24040"); },
                  {{12, "0.00 "}, {10, "1.00 "}}},
        GuardCase{"OperatingLossBelowAHundredthOfAPercent",
                  [](RatioPeriod& p) {
                      // Rounded to two places, the percentage shows 0.00% with no minus sign.
                      p.CostOfSales = Money("6999.9");
                      p.Expenses = Money("3000.5");
                      p.Taxes = Currency();
                      p.Interest = Currency();
                  },
                  // O = -0.4: -0.004 % of the sales; P the same.
                  {{4, "0.00%"}, {5, "0.00%"}}},
        GuardCase{"NegativeInterest", [](RatioPeriod& p) { p.Interest = Money("-5"); }, {{26, "(5)"}, {27, kNa}}},
        GuardCase{"NegativeOperatingIncome",
                  [](RatioPeriod& p) {
                      // O = 0 - 0 - 3000 = -3000, and with interest of 10 the coverage is -300.
                      // The ratio shows a minus sign, while O as a money row shows parentheses.
                      p.Sales = Currency();
                      p.CostOfSales = Currency();
                      p.Taxes = Currency();
                      p.Interest = Money("10");
                  },
                  // O = -3000: ratio -300.00.
                  {{25, "(3,000)"}, {26, "10 "}, {27, "-300.00 "}}},
        GuardCase{"NegativeEquity", [](RatioPeriod& p) { p.Equity = Money("-15000"); }, {{6, kNa}, {21, "-2.00 "}}},
        GuardCase{"EquityExactlyZero", [](RatioPeriod& p) { p.Equity = Currency(); }, {{6, "12.00%"}, {21, "0.00 "}}},
        GuardCase{"TotalAssetsExactlyZero",
                  [](RatioPeriod& p) { p.TotalAssets = Currency(); },
                  {{22, "0.00 "}, {7, "5.00%"}, {18, "0.20 "}}},
        GuardCase{
            "AverageTotalAssetsZero", [](RatioPeriod& p) { p.AverageTotalAssets = 0; }, {{7, "0.00%"}, {18, kNa}}},
        GuardCase{"AverageEquityZero", [](RatioPeriod& p) { p.AverageEquity = Currency(); }, {{6, "0.00%"}}},
        // The daily credit sales round to 0 as money: the guard holds, nothing divides by it.
        GuardCase{"TinyCreditShare",
                  [](RatioPeriod& p) {
                      p.Sales = Money("10");
                      p.CreditSalesShare = Money("0.0001");
                  },
                  {{15, "0.00 "}}}),
    [](const ::testing::TestParamInfo<GuardCase>& param) { return std::string(param.param.Name); });

// A source of 36 months with the opening balance sheet in month 0.
RatioSource FlatSource() {
    // Each month has sales of 1000 and ending cash of 500. Balances change linearly from month 0;
    // for example, total assets are 1000 + 10m, so month 1 averages 1000 and 1010.
    RatioSource s;
    for (int m = 1; m <= 36; ++m) {
        s.Sales[m] = Money("1000");
        s.EndingCash[m] = Money("500");
    }
    // Bad debts are set to zero for each of the three years.
    for (int y = 1; y <= 3; ++y) s.YearBadDebts[y] = Currency();
    for (int m = 0; m <= 36; ++m) {
        s.Balances.TotalAssetsByMonth[m] = Currency::FromWhole(1000 + 10 * m);
        s.Balances.EquityByMonth[m] = Currency::FromWhole(500 + m);
        s.Balances.TotalLiabilitiesByMonth[m] = Currency::FromWhole(300 + 7 * m);
        s.Balances.CurrentAssetsByMonth[m] = Currency::FromWhole(400 + 3 * m);
        s.Balances.CurrentLiabilitiesByMonth[m] = Currency::FromWhole(200 + m);
        s.Balances.ReceivablesByMonth[m] = Money("3000");
        s.Balances.InventoryByMonth[m] = Currency::FromWhole(100 + m);
    }
    s.CreditSalesShare = Money("0.5");
    return s;
}

TEST(RatioPeriods, MonthOneAveragesTheOpeningBalanceSheet) {
    // Equity 1,000 at the start and 3,000 at the end of month 1, net profit 200: 10.00%.
    RatioSource s = FlatSource();
    // Equity averages (1000 + 3000) / 2 = 2000, and with no costs the net profit equals the sales
    // of 200.
    s.Balances.EquityByMonth[0] = Money("1000");
    s.Balances.EquityByMonth[1] = Money("3000");
    s.Sales[1] = Money("200");
    const RatioPeriod month = RatioPeriodForMonth(s, 1);
    EXPECT_EQ(month.AverageEquity, Money("2000"));
    EXPECT_EQ(Texts(month).at(6), "10.00%");
}

TEST(RatioPeriods, YearUsesYearEndBalancesTwelveMonthAveragesAndA360DayBasis) {
    RatioSource s = FlatSource();
    // An average equity of x.5 per month rounds half to even as money; the year takes the
    // mean of the twelve rounded values.
    s.Balances.EquityByMonth[11] = Money("0.0001");
    const RatioPeriod year = RatioPeriodForYear(s, 1);
    const RatioPeriod december = RatioPeriodForMonth(s, 12);
    // The year sums twelve months of sales, 12 x 1000, and counts 360 days where a month counts
    // 30.
    EXPECT_EQ(year.DaysBasis, 360);
    EXPECT_EQ(year.Sales, Money("12000"));
    // Rows 10, 11, 21 and 22 use the year-end balances, so the year shows what December shows.
    for (int row : {10, 11, 21, 22}) EXPECT_EQ(Texts(year).at(row), Texts(december).at(row)) << row;
    // The test sums the twelve monthly averages: total assets as doubles, and equity as Currency
    // divided by 12 as Currency.
    double assets = 0;
    Currency equity;
    for (int k = 1; k <= 12; ++k) {
        assets += RatioPeriodForMonth(s, k).AverageTotalAssets;
        equity += RatioPeriodForMonth(s, k).AverageEquity;
    }
    EXPECT_DOUBLE_EQ(year.AverageTotalAssets, assets / 12);
    EXPECT_EQ(year.AverageEquity, equity / Currency::FromWhole(12));
    // 3000 / (12000 x 0.5 / 360) = 3000 / 16.6667 = 179.99964: 180.00.
    EXPECT_EQ(Texts(year).at(15), "180.00 ");
    // A month: 3000 / (1000 x 0.5 / 30) = 180.0 as well, through 16.6667.
    EXPECT_EQ(Texts(december).at(15), "180.00 ");
}

TEST(RatioSourceOfAPlan, MatchesTheEngineRangeSumsForMonthsAndYears) {
    const EngineFixture plan(MakeStatementPlanUs(), "");
    const EngineContext c = plan.Context();
    const RatioSource s = ComputeRatioSource(c);
    const BalanceSheet sheet = ComputeBalanceSheet(c);
    // Year y spans months 12y - 11 to 12y, for example 13 to 24 for year 2. Its equity is the
    // balance at the last of those months.
    for (int y = 1; y <= 3; ++y) {
        const int f = 12 * y - 11;
        const int t = 12 * y;
        const RatioPeriod p = RatioPeriodForYear(s, y);
        EXPECT_EQ(p.Sales, SalesForMonths(c, f, t)) << y;
        EXPECT_EQ(p.CostOfSales, CostOfSalesForMonths(c, f, t)) << y;
        EXPECT_EQ(p.Expenses, ExpensesForMonths(c, f, t)) << y;
        EXPECT_EQ(p.BadDebts, BadDebtsForMonths(c, f, t)) << y;
        EXPECT_EQ(p.Depreciation, DepreciationForMonths(c, f, t)) << y;
        EXPECT_EQ(p.Amortization, AmortizationForMonths(c, f, t)) << y;
        EXPECT_EQ(p.Interest, InterestForMonths(c, sheet.Cash.Results, f, t)) << y;
        EXPECT_EQ(p.Material, MaterialCostForMonths(c, f, t)) << y;
        EXPECT_EQ(p.Equity, sheet.Results.EquityByMonth[t]) << y;
    }
    // Months 1, 8 and 36 check single-month ranges at the first month, a middle month and the last
    // month.
    for (int m : {1, 8, 36}) {
        const RatioPeriod p = RatioPeriodForMonth(s, m);
        EXPECT_EQ(p.BadDebts, BadDebtsForMonths(c, m, m)) << m;
        EXPECT_EQ(p.Interest, InterestForMonths(c, sheet.Cash.Results, m, m)) << m;
        EXPECT_EQ(p.EndingCash, sheet.Cash.Results.EndingCashByMonth[m]) << m;
    }
}

TEST(RatioReport, FillsEveryFigureRowOfEveryColumnAndHidesNothing) {
    const EngineFixture plan(MakeStatementPlanUs(), "");
    const Report report = BuildRatioReport(plan.Context());
    const ReportTable& t = report.Table;
    EXPECT_EQ(report.Title, "      Ratio Analysis (Year 1)");
    EXPECT_EQ(report.DocumentTitle, "Ratio Analysis");
    // None of the 28 rows is hidden.
    EXPECT_EQ(t.VisibleRows().size(), 28u);
    // In every column from 2 to 40, each figure row has text and each of the listed spacer rows
    // has none.
    for (int col = 2; col <= 40; ++col) {
        for (int row : kRatioRows) EXPECT_FALSE(t.Text(col, row).empty()) << col << "," << row;
        for (int row : {2, 8, 9, 13, 14, 19, 20, 23, 24, 28})
            EXPECT_TRUE(t.Text(col, row).empty()) << col << "," << row;
    }
    EXPECT_EQ(t.Text(1, 26), "    Interest expense    (\xC3\xB7)");
    // Row 9's rule spans the caption column as well, while row 27's rule starts only at column 2.
    EXPECT_EQ(t.Cell(1, 9).Rule, CellRule::Top);    // over the captions too
    EXPECT_EQ(t.Cell(1, 27).Rule, CellRule::None);  // the quotient's line leaves them out
    EXPECT_EQ(t.Cell(2, 27).Rule, CellRule::Top);
}

}  // namespace
}  // namespace cindral::testing
