/*
 * Checks how assets lose value over the forecast. Each depreciation class's method and monthly
 * rate come from the country's table. Asset lines are valued on the land, fixed-asset and
 * other-asset lines month by month, along with the depreciation and amortization those months
 * book. Each NetAssetValuesTest case fills lines of an empty plan and only then takes the
 * fixture's context. The last test checks that AssetWriteOff gives the same figures whether it
 * computes every month at once or one month at a time.
 */
#include "engine/AssetValues.h"

#include "engine/MonthSums.h"
#include "support/CurrencyText.h"
#include "support/EngineFixtures.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::Money;

// Builds a bare asset line for the given class, with the cost parsed from text so expected values
// can be written as decimal strings.
AssetLine Asset(const char* cost, Byte category) {
    AssetLine line;
    line.Description = "Asset";
    line.Cost = Money(cost);
    line.Category = category;
    return line;
}

ProjectionAssetLine Purchase(const char* cost, Byte category, Byte month) {
    ProjectionAssetLine line;
    // Assigning through the base reference fills only the AssetLine part, so the purchase month
    // set next is kept.
    static_cast<AssetLine&>(line) = Asset(cost, category);
    line.Month = month;
    return line;
}

// An empty country is the general set. Each rate is the fraction of cost written off per month, so
// 1.0 / 60 spreads a cost over 60 months. The UK rate of 5.0 is not a fraction: it feeds the
// reducing-balance rule tested below.
TEST(DepreciationClassTable, HoldsTheSetOfTheCountry) {
    struct Case {
        const char* country;
        int category;
        Integer method;
        double rate;
    };
    const Case cases[] = {
        {"", 0, 0, 0.0},         {"", 1, 1, 0.0},         {"", 2, 1, 1.0 / 180},  {"", 3, 6, 1.0 / 468},
        {"", 4, 6, 1.0 / 354},   {"", 7, 3, 1.0 / 60},    {"", 10, 4, 1.0 / 84},  {"", 13, 0, 1.0 / 60},
        {"", 14, 0, 0.0},        {"", 17, 0, 1.0 / 60},   {"CA", 7, 3, 1.0 / 60}, {"UK", 2, 1, 1.0 / 600},
        {"UK", 3, 1, 1.0 / 120}, {"UK", 5, 0, 1.0 / 60},  {"UK", 6, 3, 5.0},      {"UK", 7, 3, 5.0},
        {"UK", 9, 4, 1.0 / 36},  {"UK", 11, 0, 1.0 / 60}, {"UK", 12, 0, 0.0},     {"UK", 17, 0, 0.0},
    };
    for (const Case& c : cases) {
        const DepreciationClassTable table = BuildDepreciationClassTable(c.country);
        EXPECT_EQ(table[c.category].Method, c.method) << c.country << " " << c.category;
        EXPECT_DOUBLE_EQ(table[c.category].MonthlyRate, c.rate) << c.country << " " << c.category;
    }
}

// Switching the country back from UK to CA restores the general rates. Class numbers past the
// table, or negative, fall back to class zero, with method 0 and rate 0.
TEST(DepreciationClassTable, FollowsTheCountryAndReadsUnknownClassesAsClassZero) {
    EngineEnvironment environment;
    EXPECT_DOUBLE_EQ(environment.Classes()[6].MonthlyRate, 1.0 / 180);
    environment.SetCountryCode("UK");
    EXPECT_TRUE(environment.IsUk());
    EXPECT_DOUBLE_EQ(environment.Classes()[6].MonthlyRate, 5.0);
    environment.SetCountryCode("CA");
    EXPECT_DOUBLE_EQ(environment.Classes()[6].MonthlyRate, 1.0 / 180);

    for (long long category : {18LL, 200LL, 255LL, -1LL}) {
        const DepreciationClass& cls = ClassForCategory(environment.Classes(), category);
        EXPECT_EQ(cls.Method, 0);
        EXPECT_EQ(cls.MonthlyRate, 0.0);
    }
}

// Months held 1–12 give 1200 / 5 / 12 = 20. Months 13–24 work on the 960 left, giving 16. Months
// 25–36 work on 768, giving 12.8. Month 0, month 37 and a rate of 0 all give nothing.
TEST(DecliningBalanceForMonth, WritesOffAFifthOfWhatIsLeftEachYear) {
    const std::pair<long long, const char*> cases[] = {{1, "20"},    {12, "20"},   {13, "16"}, {24, "16"},
                                                       {25, "12.8"}, {36, "12.8"}, {0, "0"},   {37, "0"}};
    for (const auto& [held, perMonth] : cases) {
        EXPECT_EQ(DecliningBalanceForMonth(Money("1200"), held, 5.0), Money(perMonth)) << held;
    }
    EXPECT_EQ(DecliningBalanceForMonth(Money("1200"), 1, 0.0), Currency());
}

class NetAssetValuesTest : public ::testing::Test {
protected:
    testing::EngineFixture f{testing::MakeEmptyPlan()};
    PlanRecord& plan = f.Plan();
};

// 5000 at 1/180 loses 27.7778 in month 1, leaving 4972.2222. Class 2 counts on the land line and
// class 15 on other assets. 6000 at 1/60 loses 100 a month, so 2400 is left after 36 months, and
// 600 loses 10 a month, leaving 240.
TEST_F(NetAssetValuesTest, MonthZeroIsTheOpeningValue) {
    plan.ItemsTransferredIn[4] = Asset("5000", 2);  // land improvements, 15 years
    plan.ItemsPurchased[9] = Asset("6000", 9);      // office equipment, 5 years
    plan.ItemsPurchased[10] = Asset("600", 15);     // legal fees, 5 years
    const EngineContext context = f.Context();
    EXPECT_EQ(NetLandAtMonth(context, 0), Money("5000"));
    EXPECT_EQ(NetFixedAssetsAtMonth(context, 0), Money("6000"));
    EXPECT_EQ(NetOtherAssetsAtMonth(context, 0), Money("600"));
    EXPECT_EQ(NetLandAtMonth(context, 1), Money("4972.2222"));
    EXPECT_EQ(NetFixedAssetsAtMonth(context, 1), Money("5900"));
    EXPECT_EQ(NetOtherAssetsAtMonth(context, 36), Money("240"));
    EXPECT_EQ(NetFixedAssetsAtMonth(context, 36), Money("2400"));
}

// The purchase adds nothing before month 5 and takes a full month's depreciation in month 5
// itself.
TEST_F(NetAssetValuesTest, APurchaseCountsFromItsMonthInFull) {
    plan.ItemsPurchasedDuringOp[2] = Purchase("6000", 9, 5);
    const EngineContext context = f.Context();
    EXPECT_EQ(NetFixedAssetsAtMonth(context, 4), Currency());
    EXPECT_EQ(NetFixedAssetsAtMonth(context, 5), Money("5900"));
    EXPECT_EQ(NetFixedAssetsAtMonth(context, 6), Money("5800"));
    EXPECT_EQ(DepreciationForMonths(context, 1, 4), Currency());
    EXPECT_EQ(DepreciationForMonths(context, 5, 5), Money("100"));
}

TEST_F(NetAssetValuesTest, RateZeroClassesAreNeverWrittenOff) {
    plan.ItemsTransferredIn[1] = Asset("80000", 1);            // land
    plan.ItemsPurchased[2] = Asset("1500", 14);                // deposits
    plan.ItemsPurchasedDuringOp[3] = Purchase("700", 0, 8);    // "(none)"
    // Class 0 and class 230 both land on other assets, so month 36 holds 1500 + 700 + 900 = 3100.
    plan.ItemsPurchasedDuringOp[4] = Purchase("900", 230, 8);  // a class no table has
    const EngineContext context = f.Context();
    EXPECT_EQ(NetLandAtMonth(context, 36), Money("80000"));
    EXPECT_EQ(NetOtherAssetsAtMonth(context, 7), Money("1500"));
    EXPECT_EQ(NetOtherAssetsAtMonth(context, 36), Money("3100"));
    EXPECT_EQ(DepreciationForMonths(context, 1, 36) + AmortizationForMonths(context, 1, 36), Currency());
}

TEST_F(NetAssetValuesTest, YearlyEstimatesReduceLandAndOtherAssetsWithoutAFloor) {
    plan.AnnualDepreciation[1] = Money("1200");
    plan.AnnualDepreciation[3] = Money("100");
    plan.AnnualAmortization[2] = Money("600");
    plan.ItemsPurchased[1] = Asset("1000", 9);
    const EngineContext context = f.Context();
    EXPECT_EQ(NetLandAtMonth(context, 12), Money("-1200"));
    EXPECT_EQ(NetLandAtMonth(context, 36), Money("-1299.9996"));  // 100 / 12 is 8.3333 a month
    EXPECT_EQ(NetOtherAssetsAtMonth(context, 12), Currency());
    EXPECT_EQ(NetOtherAssetsAtMonth(context, 24), Money("-600"));
    // The estimates never touch fixed assets: 1,000 over 5 years is 16.6667 a month.
    EXPECT_EQ(NetFixedAssetsAtMonth(context, 12), Money("799.9996"));
    // Month 1–12 depreciation is the 1200 estimate plus 12 × 16.6667 = 200.0004 from the fixed
    // asset.
    EXPECT_EQ(DepreciationForMonths(context, 1, 12), Money("1400.0004"));
    EXPECT_EQ(AmortizationForMonths(context, 13, 24), Money("600"));
    // Asking past the 36th month gives the month-36 value.
    EXPECT_EQ(NetLandAtMonth(context, 40), NetLandAtMonth(context, 36));
}

TEST_F(NetAssetValuesTest, UkPlantAndMachineryIsWrittenOffOnTheReducingBalance) {
    testing::EngineFixture uk(testing::MakeEmptyPlan(), "UK");
    uk.Plan().ItemsTransferredIn[5] = Asset("1200", 6);
    uk.Plan().ItemsPurchasedDuringOp[6] = Purchase("1200", 6, 30);
    uk.Plan().ItemsPurchased[7] = Asset("3600", 9);  // computer equipment: straight line over 3 years
    const EngineContext context = uk.Context();
    // Month 12 is 1200 − 240 on the reducing balance plus 3600 − 1200 straight line, giving 3360.
    // Month 30 adds the new purchase after its first month (1180) to 691.2 and 600, giving 2471.2.
    // Month 30's write-off is 12.8 + 20 + 100 = 132.8.
    const std::pair<int, const char*> cases[] = {{0, "4800"},  {12, "3360"},   {24, "1968"},
                                                 {29, "1404"}, {30, "2471.2"}, {36, "1674.4"}};
    for (const auto& [month, value] : cases) EXPECT_EQ(NetFixedAssetsAtMonth(context, month), Money(value)) << month;
    EXPECT_EQ(DepreciationForMonths(context, 1, 12), Money("1440"));
    EXPECT_EQ(DepreciationForMonths(context, 13, 24), Money("1392"));
    EXPECT_EQ(DepreciationForMonths(context, 30, 30), Money("132.8"));

    // The same lines under the general set: straight line.
    testing::EngineFixture general(testing::MakeEmptyPlan());
    // Class 7 in the general set is 1/60, so 20 a month.
    general.Plan().ItemsTransferredIn[5] = Asset("1200", 7);
    EXPECT_EQ(NetFixedAssetsAtMonth(general.Context(), 12), Money("960"));
    EXPECT_EQ(NetFixedAssetsAtMonth(general.Context(), 36), Money("480"));
}

// Purchase months 0, 37 and 255 lie outside months 1–36, so none of them adds value or
// depreciation.
TEST_F(NetAssetValuesTest, PurchasesOutsideTheForecastTakeNoPart) {
    plan.ItemsPurchasedDuringOp[1] = Purchase("5000", 9, 0);
    plan.ItemsPurchasedDuringOp[2] = Purchase("5000", 9, 37);
    plan.ItemsPurchasedDuringOp[3] = Purchase("5000", 9, 255);
    const EngineContext context = f.Context();
    EXPECT_EQ(NetFixedAssetsAtMonth(context, 36), Currency());
    EXPECT_EQ(DepreciationForMonths(context, 1, 36), Currency());
}

// AllMonths is indexed by month number, so entry m is compared with ForMonth(m) under both the
// general and UK sets.
TEST(AssetWriteOff, AllMonthsAgreeWithOneMonthAtATime) {
    for (const char* country : {"", "UK"}) {
        const testing::EngineFixture rich(testing::MakeRichPlan(country), country);
        const AssetWriteOff assets(rich.Context());
        const auto months = assets.AllMonths();
        for (int m = 1; m <= 36; ++m) {
            const AssetWriteOff::Month expected = assets.ForMonth(m);
            EXPECT_EQ(months[static_cast<std::size_t>(m)].Added, expected.Added) << country << " month " << m;
            EXPECT_EQ(months[static_cast<std::size_t>(m)].WrittenOff, expected.WrittenOff) << country << " month " << m;
        }
    }
}

}  // namespace
}  // namespace cindral
