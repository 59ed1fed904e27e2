/*
 * Tests the defaults that a new or reset plan receives, the readers and setters of the
 * document-part flags kept in PlanOptions, the UK limits on business type and asset classes, and
 * IsPlanModified. A plan counts as modified when its record differs from its Snapshot or when
 * PlanChanged is set, and SkipModifiedTest suppresses a single check. ResetPlanToDefaults rewrites
 * the record and the snapshot but keeps some fields and rows.
 */
#include "model/PlanDefaults.h"
#include "model/PlanDocumentOptions.h"
#include "model/PlanModified.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace cindral {
namespace {

// Each document flag has one reading: the front pages only take a value that is -1 when made
// whole, the Appendix and the plan introduction any value other than zero.
TEST(PlanDocumentOptions, EachFlagIsReadOneWay) {
    struct Case {
        std::int64_t raw;
        bool frontPage;
        bool otherFlag;
    };
    // Raw values hold four decimal places: -10000 is -1 and -6000 is -0.6, both rounding to -1, so
    // the front pages show. -4000 rounds to 0 and -20000 is -2, so they do not. Any value but 0
    // turns on the Appendix and the introduction.
    const Case cases[] = {{-10000, true, true}, {0, false, false},    {10000, false, true},
                          {-6000, true, true},  {-4000, false, true}, {-20000, false, true}};
    for (const Case& c : cases) {
        PlanRecord p{};
        // All five slots get the same raw value, so every reader sees the same input.
        for (int i : {1, 2, 3, 4, 50}) p.PlanOptions[i] = Currency::FromRaw(c.raw);
        EXPECT_EQ(NonDisclosurePageWanted(p), c.frontPage) << c.raw;
        EXPECT_EQ(TitlePageWanted(p), c.frontPage) << c.raw;
        EXPECT_EQ(ContentsPageWanted(p), c.frontPage) << c.raw;
        EXPECT_EQ(AppendixWanted(p), c.otherFlag) << c.raw;
        EXPECT_EQ(PlanIntroductionShown(p), c.otherFlag) << c.raw;
    }
    PlanRecord p{};
    // The arguments are non-disclosure, title, contents and Appendix in that order, each written
    // as CurrencyTrue or zero.
    SetDocumentParts(p, true, false, true, false);
    EXPECT_EQ(p.PlanOptions[1], CurrencyTrue);
    EXPECT_EQ(p.PlanOptions[2], Currency());
    EXPECT_TRUE(NonDisclosurePageWanted(p) && !TitlePageWanted(p) && ContentsPageWanted(p) && !AppendixWanted(p));
    SetPlanIntroductionShown(p, true);
    EXPECT_EQ(p.PlanOptions[50], CurrencyTrue);
    SetPlanIntroductionShown(p, false);
    EXPECT_FALSE(PlanIntroductionShown(p));
}

TEST(PlanDefaults, NewPlanValues) {
    auto s = testing::MakeDefaultPlan();
    const PlanRecord& p = s->Plan;
    EXPECT_EQ(p.PlanMark, 1);
    EXPECT_EQ(p.InterviewImportDone, 1);
    EXPECT_EQ(p.SavedSectionForm.Trimmed(), "Intro");
    EXPECT_TRUE(p.SavedReportForm.IsBlank());
    EXPECT_EQ(p.SavedYearButton, 1);
    EXPECT_EQ(p.TaxRate.ToString(), "0.1500");
    EXPECT_EQ(p.UncollectibleShare.ToString(), "0.0200");
    EXPECT_EQ(p.CreditTerms, 2);
    EXPECT_EQ(p.BusinessType, 7);
    EXPECT_EQ(p.StartYear, 2027);  // made on 31 December 2026
    EXPECT_EQ(p.StartMonth, 1);
    EXPECT_EQ(p.HasItemsTransferredIn, 1);
    EXPECT_EQ(p.HasVendorFinancing, 1);
    EXPECT_EQ(p.HasPurchasesDuringOp, 0);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(p.ItemsPurchasedDuringOp[i].Month, 1);
        EXPECT_EQ(p.FinancingDuringOp[i].Month, 1);
        EXPECT_EQ(p.SalesCategories[i].InDollars, -1);
        EXPECT_EQ(p.SalesCategories[i].UnitPrice, Currency::FromWhole(1));
        EXPECT_EQ(p.SalesCategories[i].Blank[36], -1);
        EXPECT_EQ(p.ExpenseCategories[i].Blank[1], -1);
    }
    for (int i = 1; i <= 60; ++i) EXPECT_EQ(p.AppendixReports[i], i <= 18 ? 1 : 0) << i;
    // A new plan turns on the first 18 appendix reports and options 1 to 4 and 50.
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(p.PlanOptions[i], (i <= 4 || i == 50) ? CurrencyTrue : Currency()) << i;
    EXPECT_EQ(p.LegacyTexts[10].Bytes(), std::string(50, ' '));
    // The snapshot equals the fresh record, so a new plan does not count as modified.
    EXPECT_EQ(s->Plan, s->Snapshot);
    EXPECT_FALSE(IsPlanModified(*s));
}

TEST(PlanDefaults, CountryAndKeptFields) {
    auto s = testing::MakeRichPlan();
    s->Plan.ExpenseCategories[30].Description = "Row thirty";
    s->Plan.SalesCategories[21].Amount[5] = 99;
    s->TitlePageInfo = "title";
    s->AppendixText = "appendix";
    // A clock date of 1 June 2030 gives 2031 as the start year, and the UK code gives business
    // type 4.
    ResetPlanToDefaults(*s, "UK", FixedClock({2030, 6, 1}));
    EXPECT_EQ(s->Plan.BusinessType, 4);
    EXPECT_EQ(s->Plan.StartYear, 2031);
    // Rows past 20 keep their values while row 20 is reset. The linked company file survives but
    // its name does not, and the appendix text survives but the title page info does not.
    EXPECT_EQ(s->Plan.ExpenseCategories[30].Description.Trimmed(), "Row thirty");
    EXPECT_EQ(s->Plan.SalesCategories[21].Amount[5], 99);
    EXPECT_TRUE(s->Plan.ExpenseCategories[20].Description.IsBlank());
    EXPECT_EQ(s->Plan.LinkedCompanyFile.Trimmed(), "/home/owner/Books/harbour.dat");
    EXPECT_TRUE(s->Plan.LinkedCompanyName.IsBlank());
    EXPECT_EQ(s->TitlePageInfo, "");
    EXPECT_EQ(s->AppendixText, "appendix");
    // Reset also replaces the snapshot, so the result is not reported as modified.
    EXPECT_EQ(s->Plan, s->Snapshot);
    // Account rows: cleared, then the eleven category rows.
    EXPECT_EQ(s->Accounts.Rows[1].Name.Trimmed(), "Bank");
    EXPECT_EQ(s->Accounts.Rows[12].AccountType, 0);
    EXPECT_EQ(s->Accounts.Rows[101].AccountType, 0);
}

TEST(PlanDefaults, UkLimits) {
    auto s = testing::MakeDefaultPlan();
    PlanRecord& p = s->Plan;
    p.BusinessType = 7;
    p.ItemsTransferredIn[1].Description = "Delivery van";
    p.ItemsTransferredIn[1].Category = 14;
    p.ItemsTransferredIn[2].Description = "FIXED";
    p.ItemsTransferredIn[2].Category = 13;
    p.ItemsTransferredIn[3].Description = "OTHER";
    p.ItemsTransferredIn[3].Category = 14;
    p.ItemsPurchased[4].Category = 11;
    p.ItemsPurchased[5].Category = 17;
    p.ItemsPurchasedDuringOp[20].Category = 12;

    // Any country but UK, including an empty code, must leave the record untouched.
    PlanRecord untouched = p;
    ApplyUkLimits(p, "CA");
    EXPECT_EQ(p, untouched);
    ApplyUkLimits(p, "");
    EXPECT_EQ(p, untouched);

    ApplyUkLimits(p, "UK");
    // UK turns business type 7 into 4 and categories 14, 17 and 12 into 11. Transferred-in rows
    // described FIXED or OTHER keep their categories.
    EXPECT_EQ(p.BusinessType, 4);
    EXPECT_EQ(p.ItemsTransferredIn[1].Category, 11);
    EXPECT_EQ(p.ItemsTransferredIn[2].Category, 13);  // summary lines keep their class
    EXPECT_EQ(p.ItemsTransferredIn[3].Category, 14);
    EXPECT_EQ(p.ItemsPurchased[4].Category, 11);
    EXPECT_EQ(p.ItemsPurchased[5].Category, 11);
    EXPECT_EQ(p.ItemsPurchasedDuringOp[20].Category, 11);
}

TEST(PlanModified, UnsavedChangesCases) {
    struct Case {
        const char* what;
        std::function<void(PlanState&)> change;
        bool modified;
    };
    // The record is compared whole against the snapshot, so a change of case counts and putting
    // back the old text undoes a change. Account rows and document texts lie outside the
    // comparison.
    const Case cases[] = {
        {"nothing", [](PlanState&) {}, false},
        {"PlanChanged only", [](PlanState& s) { s.PlanChanged = true; }, true},
        {"projection purchase month", [](PlanState& s) { s.Plan.ItemsPurchasedDuringOp[3].Month = 7; }, true},
        {"company name typed then restored",
         [](PlanState& s) {
             s.Plan.CompanyName = "Typed";
             s.Plan.CompanyName = s.Snapshot.CompanyName.Bytes();
         },
         false},
        {"company name case", [](PlanState& s) { s.Plan.CompanyName = "HARBOUR LANE BAKERY"; }, true},
        {"category row 35", [](PlanState& s) { s.Plan.ExpenseCategories[35].Amount[2] = 1; }, true},
        {"blank flag", [](PlanState& s) { s.Plan.SalesCategories[1].Blank[36] = -1; }, true},
        {"plan option", [](PlanState& s) { s.Plan.PlanOptions[49] = CurrencyTrue; }, true},
        {"appendix report", [](PlanState& s) { s.Plan.AppendixReports[60] = 1; }, true},
        {"legacy text", [](PlanState& s) { s.Plan.LegacyTexts[10] = "x"; }, true},
        {"amortization", [](PlanState& s) { s.Plan.AnnualAmortization[3] = Currency::FromRaw(1); }, true},
        {"account rows only", [](PlanState& s) { s.Accounts.Rows[5].Amount[1] = 123; }, false},
        {"document texts only",
         [](PlanState& s) {
             s.AppendixText = "new";
             s.TitlePageInfo = "new";
         },
         false},
    };
    for (const Case& c : cases) {
        auto s = testing::MakeRichPlan();
        c.change(*s);
        EXPECT_EQ(IsPlanModified(*s), c.modified) << c.what;
    }
}

TEST(PlanModified, SkipAnswersUnchangedOnce) {
    auto s = testing::MakeRichPlan();
    s->Plan.TaxRate = Currency::FromRaw(1);
    s->SkipModifiedTest = true;
    // The skip flag answers unchanged once and then clears itself, so the next call sees the tax
    // rate change.
    EXPECT_FALSE(IsPlanModified(*s));
    EXPECT_FALSE(s->SkipModifiedTest);
    EXPECT_TRUE(IsPlanModified(*s));
}

}  // namespace
}  // namespace cindral
