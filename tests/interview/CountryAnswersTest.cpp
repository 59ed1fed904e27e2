#include "interview/company/CountryAnswers.h"

#include "engine/DepreciationClasses.h"
#include "interview/company/CompanyRules.h"
#include "model/AssetCategories.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace cindral {
namespace {

std::string UkName(int category) {
    return AssetCategoryEntries(true).at(static_cast<std::size_t>(category));
}
std::string UsName(int category) {
    return AssetCategoryEntries(false).at(static_cast<std::size_t>(category));
}

// Every entry of each list has a counterpart that means the same thing; what is written off in
// one country is written off in the other.
TEST(CountryAnswers, EveryAssetCategoryHasACounterpartThatIsStillWrittenOff) {
    const std::map<std::string, std::string> usToUk{
        {"Land", "Land"},
        {"Land - Improvements", "Freehold Property"},
        {"Building", "Freehold Property"},
        {"Building - Apartments", "Freehold Property"},
        {"Building - Improvements", "Freehold Property"},
        {"Building - Signage", "Fixtures, Fittings & Equipment"},
        {"Equipment - Automobiles", "Motor Vehicles"},
        {"Equipment - Manufacturing", "Plant & Machinery"},
        {"Equipment - Office/Business", "Fixtures, Fittings & Equipment"},
        {"Equipment - Office Furniture", "Fixtures, Fittings & Equipment"},
        {"Equipment - Store Fixtures", "Fixtures, Fittings & Equipment"},
        {"Equipment - Other", "Other Equipment"},
        {"Start-up - Advertising", "Other Assets"},
        {"Start-up - Deposits", "Other Assets"},
        {"Start-up - Legal & Consulting Fees", "Other Assets"},
        {"Start-up - Supplies", "Other Assets"},
        {"Start-up - Other", "Other Assets"},
    };
    const DepreciationClassTable us = BuildDepreciationClassTable("");
    const DepreciationClassTable uk = BuildDepreciationClassTable("UK");
    for (int c = 1; c < 18; ++c) {
        SCOPED_TRACE(UsName(c));
        const int carried = CarriedAssetCategory(c, false, true);
        ASSERT_GT(carried, 0);
        EXPECT_EQ(UkName(carried), usToUk.at(UsName(c)));
        if (us[c].MonthlyRate > 0.0) {
            EXPECT_GT(uk[carried].MonthlyRate, 0.0);
        }
    }
    for (int c = 1; c < 12; ++c) {
        SCOPED_TRACE(UkName(c));
        const int carried = CarriedAssetCategory(c, true, false);
        ASSERT_GT(carried, 0);
        if (uk[c].MonthlyRate > 0.0) {
            EXPECT_GT(us[carried].MonthlyRate, 0.0);
        }
    }
    EXPECT_EQ(CarriedAssetCategory(0, false, true), 0);
    EXPECT_EQ(CarriedAssetCategory(18, false, true), -1);
    EXPECT_EQ(CarriedAssetCategory(12, true, false), -1);
    // The general lists serve the US and Canada alike.
    EXPECT_EQ(CarriedAssetCategory(12, false, false), 12);
}

TEST(CountryAnswers, CompanyTypesAreCarriedByMeaning) {
    struct Case {
        int Us;
        int Uk;
    };
    // Tax form to company type; the way back is the first form of each type.
    for (const Case& c :
         {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 3}, Case{4, 3}, Case{5, 3}, Case{6, 2}, Case{7, 4}}) {
        SCOPED_TRACE(TaxFormList()[static_cast<std::size_t>(c.Us)]);
        EXPECT_EQ(CarriedBusinessType(c.Us, false, true), c.Uk);
    }
    EXPECT_EQ(CarriedBusinessType(0, true, false), 0);
    EXPECT_EQ(CarriedBusinessType(1, true, false), 2);
    EXPECT_EQ(CarriedBusinessType(2, true, false), 6);
    EXPECT_EQ(CarriedBusinessType(3, true, false), 3);
    EXPECT_EQ(CarriedBusinessType(4, true, false), 7);
    EXPECT_EQ(CarriedBusinessType(5, true, false), -1);
    EXPECT_EQ(CarriedBusinessType(8, false, true), -1);
}

TEST(CountryAnswers, APlanIsCarriedAndTheUserToldWhatNeedsANewChoice) {
    PlanRecord plan;
    plan.BusinessType = 6;  // Form 1040 (Sole Proprietor): no income tax of its own
    plan.TaxRate = Currency::FromRaw(1500);
    const auto asset = [](AssetLine& line, const char* name, Byte category) {
        line.Description = name;
        line.Category = category;
    };
    asset(plan.ItemsTransferredIn[1], "Van", 7);
    asset(plan.ItemsPurchased[1], "Equipment", 12);
    asset(plan.ItemsPurchased[2], "Damaged", 30);  // no entry of any list
    asset(plan.ItemsPurchasedDuringOp[3], "", 3);
    // The summary line of the other assets transferred in keeps its class in every country.
    asset(plan.ItemsTransferredIn[2], "OTHER", 14);

    const CarriedAnswers carried = CarryAnswersToCountry(plan, "", "UK");
    EXPECT_TRUE(carried.Changed);
    EXPECT_EQ(UkName(plan.ItemsTransferredIn[1].Category), "Motor Vehicles");
    EXPECT_EQ(UkName(plan.ItemsPurchased[1].Category), "Other Equipment");
    EXPECT_EQ(plan.ItemsPurchased[2].Category, 0);
    EXPECT_EQ(UkName(plan.ItemsPurchasedDuringOp[3].Category), "Freehold Property");
    EXPECT_EQ(plan.ItemsTransferredIn[2].Category, 14);
    EXPECT_EQ(CompanyTypeList()[static_cast<std::size_t>(plan.BusinessType)], "Sole Trader");
    // A sole trader pays income tax in the UK: the usual rate, and the user is asked to check it.
    EXPECT_EQ(plan.TaxRate, Currency::FromRaw(2200));
    ASSERT_EQ(carried.NeedChoice.size(), 2u);
    EXPECT_EQ(carried.NeedChoice[0], "Asset \"Damaged\": choose its category.");
    EXPECT_EQ(carried.NeedChoice[1],
              "Income tax rate: a Sole Trader pays income tax here; the rate is now 22 %. Check it.");
    const std::string message = CarriedAnswersMessage(carried, "UK");
    EXPECT_NE(message.find("the United Kingdom"), std::string::npos);
    EXPECT_NE(message.find("\n- Asset \"Damaged\""), std::string::npos);

    // And back: the answers mean what they meant, and nothing more needs a choice.
    const CarriedAnswers back = CarryAnswersToCountry(plan, "UK", "");
    EXPECT_EQ(UsName(plan.ItemsTransferredIn[1].Category), "Equipment - Automobiles");
    EXPECT_EQ(UsName(plan.ItemsPurchased[1].Category), "Equipment - Other");
    EXPECT_EQ(UsName(plan.ItemsPurchasedDuringOp[3].Category), "Building");
    EXPECT_EQ(plan.BusinessType, 6);
    EXPECT_TRUE(back.NeedChoice.empty());
    EXPECT_TRUE(CarriedAnswersMessage(back, "").empty());

    // Between countries that share the lists nothing changes.
    const PlanRecord before = plan;
    EXPECT_FALSE(CarryAnswersToCountry(plan, "", "CA").Changed);
    EXPECT_EQ(plan, before);
}

}  // namespace
}  // namespace cindral
