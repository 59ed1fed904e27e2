/*
 * Checks ApplyCompanyInformation. It copies the company name, cut to 50 bytes and stored in the
 * plan record's code page, and joins address, phone and email with CRLF into TitlePageInfo. It
 * also sets PlanChanged and resets the new-plan answers, while the fixture's start year and month
 * survive.
 */
#include "import/CompanyImport.h"
#include "model/PlanDefaults.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

struct CompanyImport : ::testing::Test {
    CompanyImport() {
        state->Plan.TaxRate = Currency::FromRaw(3000);
        state->Plan.HasEmployees = 1;
        state->Plan.CreditTerms = 5;
        state->Plan.BusinessType = 1;
        state->Plan.StartYear = 2027;
        state->Plan.StartMonth = 4;
    }
    std::unique_ptr<PlanState> state = MakePlanState();
};

TEST_F(CompanyImport, NameContactLinesAndNewPlanAnswers) {
    CompanyInfo info;
    info.Name = std::string(60, 'N');
    info.Address = "1 Main St\r\nSpringfield IL 62701";
    info.Phone = "555-0100";
    info.Email = "a@b.example";
    ApplyCompanyInformation(*state, info, "");
    const PlanRecord& plan = state->Plan;
    EXPECT_EQ(plan.CompanyName.Bytes(), std::string(50, 'N'));
    EXPECT_EQ(state->TitlePageInfo, "1 Main St\r\nSpringfield IL 62701\r\n555-0100\r\na@b.example");
    EXPECT_TRUE(state->PlanChanged);
    // Tax rate, employees, uncollectible share, credit terms and business type all replace the
    // fixture's values. With an empty country argument, the business type is 7.
    EXPECT_EQ(plan.TaxRate, Currency::FromRaw(1500));
    EXPECT_EQ(plan.HasEmployees, 0);
    EXPECT_EQ(plan.UncollectibleShare, Currency::FromRaw(200));
    EXPECT_EQ(plan.CreditTerms, 2);
    EXPECT_EQ(plan.BusinessType, 7);
    EXPECT_EQ(plan.StartYear, 2027);
    EXPECT_EQ(plan.StartMonth, 4);
}

TEST_F(CompanyImport, WithoutAPhoneTheEmailFollowsTheAddress) {
    CompanyInfo info;
    info.Address = "1 Main St";
    info.Email = "a@b.example";
    ApplyCompanyInformation(*state, info, "UK");
    EXPECT_EQ(state->TitlePageInfo, "1 Main St\r\na@b.example");
    // With "UK" the business type is 4. A second call with empty info replaces the title-page text
    // rather than adding to it.
    EXPECT_EQ(state->Plan.BusinessType, 4);
    ApplyCompanyInformation(*state, CompanyInfo(), "UK");
    EXPECT_EQ(state->TitlePageInfo, "");
    EXPECT_TRUE(state->Plan.CompanyName.IsBlank());
}

TEST_F(CompanyImport, NamesAreStoredInTheRecordsCodePage) {
    CompanyInfo info;
    info.Name = "Caf\xC3\xA9 M\xC3\xBCller";
    ApplyCompanyInformation(*state, info, "");
    EXPECT_EQ(state->Plan.CompanyName.Trimmed(), "Caf\xE9 M\xFCller");
}

}  // namespace
}  // namespace cindral
