/*
 * Tests converting an older plan file into the current plan format. MapOldPlanRecord maps the
 * fixed-size older record onto a plan that already holds new-plan defaults. It turns unit sales
 * into money, payroll into cash, and business types and transferred-in items into the new codes
 * and balances. ConvertOldPlanFile writes the mapped record plus the older file's outline block
 * beside the older file and loads it into the open session. The layout test pins byte offsets, and
 * the conversion tests check that a failure leaves the session, the files and the work calls as
 * they were.
 */
#include "model/FileNames.h"
#include "model/OldPlanFile.h"
#include "model/OutlineBlock.h"
#include "model/PlanDefaults.h"
#include "model/PlanFileFormat.h"
#include "model/RecordIO.h"
#include "support/OldPlanFixtures.h"
#include "support/PlanFileSession.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace cindral {
namespace {

namespace fs = std::filesystem;
using testing::PlanFileSession;

// Parses decimal text into Currency so that cases can be written as strings.
Currency Money(const char* text) {
    return Currency::Parse(text);
}

// The record as the conversion leaves it: new-plan defaults, then the mapping.
struct Mapped {
    // Starts from the default plan, so any field the mapping leaves alone shows its new-plan
    // default.
    std::unique_ptr<PlanState> state = testing::MakeDefaultPlan();

    explicit Mapped(const OldPlanRecord& old, const std::string& country = "") {
        // The country decides the business-type codes and the recorded country. The general asset
        // class list is where transferred-in categories are looked up.
        MapOldPlanRecord(old, state->Plan, state->Accounts, ConversionRules{country, testing::GeneralAssetClasses()});
    }
    PlanRecord& Plan() { return state->Plan; }
};

TEST(OldPlanLayout, RecordSizesAndOffsets) {
    EXPECT_EQ(EncodeRecord(OldSalesCategory{}).size(), 419u);
    EXPECT_EQ(EncodeRecord(OldExpenseCategory{}).size(), 391u);
    // Held on the heap. The encoded record alone is 24323 bytes.
    auto old = std::make_unique<OldPlanRecord>();
    EXPECT_EQ(EncodeRecord(*old).size(), 24323u);

    // Finds a field's byte offset: it encodes a default record and one with only that field
    // changed, then returns the first position where the two encodings differ.
    const auto offsetOf = [](const std::function<void(OldPlanRecord&)>& change) {
        auto base = std::make_unique<OldPlanRecord>();
        auto changed = std::make_unique<OldPlanRecord>();
        change(*changed);
        const std::string a = EncodeRecord(*base), b = EncodeRecord(*changed);
        return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
    };
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.SavedSectionForm = "x"; }), 5u);
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.TaxRate = Currency::FromRaw(1); }), 71u);
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.HasEmployees = 1; }), 94u);
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.CompanyName = "x"; }), 103u);
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.BusinessType = 1; }), 153u);
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.CashInvestment = Currency::FromRaw(1); }), 209u);
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.ItemsTransferredIn[1].Description = "x"; }), 221u);
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.AdditionalFinancing[1].Description = "x"; }), 4101u);
    // 5241 to 13621 is 8380 bytes, which matches twenty sales rows of 419. 13621 to 21441 is 7820,
    // which matches twenty expense rows of 391.
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.SalesCategories[1].Description = "x"; }), 5241u);
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.ExpenseCategories[1].Description = "x"; }), 13621u);
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.HasPurchasesDuringOp = 1; }), 21441u);
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.FinancingDuringOp[1].Description = "x"; }), 22263u);
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.PlanOptions[1] = CurrencyTrue; }), 23423u);
    EXPECT_EQ(offsetOf([](OldPlanRecord& r) { r.LegacyTexts[1] = "x"; }), 23823u);
}

TEST(OldPlanMapping, SalesRows) {
    struct Case {
        const char* name;
        Integer inDollars;
        const char* unitPrice;
        const char* material;
        const char* amount;
        const char* expectedMaterial;
        Long expectedAmount;
    };
    // Every mapped row becomes a money row with unit price 1. A unit row with a price divides its
    // costs by that price and multiplies its units by it, e.g. 1 / 2.5 = 0.4 and 100 × 2.5 = 250.
    // Amounts round to whole money with halves going to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4.
    const Case cases[] = {
        {"units at 2.50", 0, "2.5", "1", "100", "0.4", 250},
        {"units at 0 keep their costs", 0, "0", "1", "100", "1", 0},
        {"units rounded to whole money, halves to even", 0, "0.5", "0.3", "5", "0.6", 2},
        {"money 2.5 becomes 2", -1, "1", "0.25", "2.5", "0.25", 2},
        {"money 3.5 becomes 4", -1, "1", "0.25", "3.5", "0.25", 4},
        {"money -2.5 becomes -2", -1, "7", "0.25", "-2.5", "0.25", -2},
        {"any value but 0 is money", 1, "3", "0.5", "10", "0.5", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto old = testing::MakeOldPlan();
        OldSalesCategory& row = old->SalesCategories[5];
        row.Description = "Cabinets";
        row.InDollars = c.inDollars;
        row.UnitPrice = Money(c.unitPrice);
        row.MaterialCost = Money(c.material);
        row.LaborCost = Money(c.material);
        row.OtherCost = Money(c.material);
        // Only month 36 is marked blank, which shows that the blank flags are carried across month
        // by month.
        for (int m = 1; m <= 36; ++m) {
            row.Amount[m] = Money(c.amount);
            row.Blank[m] = m == 36 ? -1 : 0;
        }
        Mapped mapped(*old);
        const SalesCategory& s = mapped.Plan().SalesCategories[5];
        EXPECT_EQ(s.Description.Trimmed(), "Cabinets");
        EXPECT_EQ(s.InDollars, -1);
        EXPECT_EQ(s.UnitPrice, Currency::FromWhole(1));
        EXPECT_EQ(s.MaterialCost, Money(c.expectedMaterial));
        EXPECT_EQ(s.LaborCost, Money(c.expectedMaterial));
        EXPECT_EQ(s.OtherCost, Money(c.expectedMaterial));
        EXPECT_EQ(s.Amount[1], c.expectedAmount);
        EXPECT_EQ(s.Amount[36], c.expectedAmount);
        EXPECT_EQ(s.Blank[1], 0);
        EXPECT_EQ(s.Blank[36], -1);
    }
}

TEST(OldPlanMapping, PayrollRowsCarryTheBurdenAsCash) {
    auto old = testing::MakeOldPlan();
    old->HasEmployees = 1;
    old->PayrollTaxRate = Money("0.1");
    OldExpenseCategory& payroll = old->ExpenseCategories[1];
    payroll.Description = "Wages and salaries of the crew";  // 30 characters
    payroll.ExpenseType = 2;
    OldExpenseCategory& rent = old->ExpenseCategories[2];
    rent.ExpenseType = 0;
    for (int m = 1; m <= 36; ++m) {
        payroll.Amount[m] = Currency::FromWhole(1000);
        rent.Amount[m] = Money("850.5");
    }
    Mapped mapped(*old);
    const PlanRecord& p = mapped.Plan();
    EXPECT_EQ(p.ExpenseCategories[1].Description.Bytes(), "Wages and salaries of the");
    // The payroll row gains the payroll tax, 1000 × (1 + 0.1) = 1100, and becomes a cash expense.
    // Its 30-character description is cut to its first 25 characters.
    EXPECT_EQ(p.ExpenseCategories[1].Amount[1], 1100);
    EXPECT_EQ(p.ExpenseCategories[1].ExpenseType, ExpenseCash);
    // A plain row is only rounded: 850.5 goes to 850, its even neighbour.
    EXPECT_EQ(p.ExpenseCategories[2].Amount[7], 850);
    // With the burden folded into the rows, the employee flag and the payroll tax rate are
    // cleared.
    EXPECT_EQ(p.HasEmployees, 0);
    EXPECT_EQ(p.PayrollTaxRate, Currency());
}

TEST(OldPlanMapping, BusinessTypesAreRecoded) {
    struct Case {
        const char* country;
        Integer old, expected;
    };
    // For UK, codes 0 to 4 map to 2, 1, 4, 4, 0 and an unknown code maps to 4. For an empty code
    // or CA, 0 to 4 map to 6, 2, 1, 0, 7, and -1 gives 7.
    const Case cases[] = {{"UK", 0, 2}, {"UK", 1, 1}, {"UK", 2, 4}, {"UK", 3, 4}, {"UK", 4, 0}, {"UK", 9, 4},
                          {"", 0, 6},   {"", 1, 2},   {"", 2, 1},   {"", 3, 0},   {"", 4, 7},   {"CA", -1, 7}};
    for (const Case& c : cases) {
        auto old = testing::MakeOldPlan();
        old->BusinessType = c.old;
        Mapped mapped(*old, c.country);
        EXPECT_EQ(mapped.Plan().BusinessType, c.expected) << c.country << " " << c.old;
        // The converted plan records the country whose lists it was converted for.
        EXPECT_EQ(mapped.Plan().RecordedCountry, CountryRecordByte(c.country)) << c.country;
    }
}

TEST(OldPlanMapping, FieldsCopiedAndDefaultsKept) {
    auto old = testing::MakeOldPlan();
    Mapped mapped(*old);
    const PlanRecord& p = mapped.Plan();
    EXPECT_EQ(p.CompanyName, old->CompanyName);
    EXPECT_EQ(p.SavedSectionForm, old->SavedSectionForm);
    EXPECT_EQ(p.SavedYearButton, 2);
    EXPECT_EQ(p.StartYear, 2004);
    EXPECT_EQ(p.StartMonth, 7);
    EXPECT_EQ(p.TaxRate, old->TaxRate);
    EXPECT_EQ(p.ItemsPurchased[1], old->ItemsPurchased[1]);
    EXPECT_EQ(p.LoansTransferredIn[1], old->LoansTransferredIn[1]);
    EXPECT_EQ(p.FinancingDuringOp[3], old->FinancingDuringOp[3]);
    EXPECT_EQ(p.PlanOptions, old->PlanOptions);
    EXPECT_EQ(p.LegacyTexts, old->LegacyTexts);
    // Marks, interview progress and appendix choices keep the new-plan defaults, with the first 18
    // appendix reports on.
    EXPECT_EQ(p.PlanMark, 1);
    EXPECT_EQ(p.InterviewImportDone, 1);
    EXPECT_EQ(p.LastCompanyQuestion, 1);
    EXPECT_EQ(p.LastInterviewPage, 1);
    for (int i = 1; i <= 60; ++i) EXPECT_EQ(p.AppendixReports[i], i <= 18 ? 1 : 0) << i;
}

TEST(OldPlanMapping, ItemsTransferredInBecomeBalancesAndSummaryLines) {
    auto old = testing::MakeOldPlan();
    // Fills transferred-in item i with a category and a whole-money cost.
    const auto item = [&](int i, Byte category, std::int64_t cost) {
        old->ItemsTransferredIn[i].Description = "Item";
        old->ItemsTransferredIn[i].Category = category;
        old->ItemsTransferredIn[i].Cost = Currency::FromWhole(cost);
    };
    item(1, 13, 1000);  // amortized: other assets
    item(2, 14, 250);   // amortized at rate 0
    item(3, 7, 5000);   // equipment: fixed assets
    item(4, 1, 20000);  // land: fixed assets
    item(5, 40, 777);   // no such class: left out
    old->LoansTransferredIn[2].Amount = Currency::FromWhole(1500);
    Mapped mapped(*old);
    const PlanRecord& p = mapped.Plan();
    const AccountRowTable& a = mapped.state->Accounts;
    // Categories 13 and 14 add up as other assets (1000 + 250), and 7 and 1 as fixed assets (5000
    // + 20000). Category 40 has no class and adds nothing.
    EXPECT_EQ(SumBalanceOfType(a, p, AccountOtherAsset), 1250);
    EXPECT_EQ(SumBalanceOfType(a, p, AccountFixedAsset), 25000);
    EXPECT_EQ(SumBalanceOfType(a, p, AccountLongTermLiability), 7500);
    // Here the five item rows are replaced by two summary lines, FIXED first and then OTHER, each
    // holding its total. FIXED takes category 1, OTHER category 14, and every later row is blank.
    EXPECT_EQ(p.ItemsTransferredIn[1].Description.Trimmed(), "FIXED");
    EXPECT_EQ(p.ItemsTransferredIn[1].Cost, Currency::FromWhole(25000));
    EXPECT_EQ(p.ItemsTransferredIn[1].Category, 1);
    EXPECT_EQ(p.ItemsTransferredIn[2].Description.Trimmed(), "OTHER");
    EXPECT_EQ(p.ItemsTransferredIn[2].Cost, Currency::FromWhole(1250));
    EXPECT_EQ(p.ItemsTransferredIn[2].Category, 14);
    for (int i = 3; i <= 20; ++i) EXPECT_TRUE(p.ItemsTransferredIn[i].Description.IsBlank()) << i;
}

TEST(OldPlanMapping, YearlyEstimatesRoundAfterEveryMonth) {
    auto old = testing::MakeOldPlan();
    old->ItemsTransferredIn[1].Category = 13;  // amortized, 1/60 a month
    old->ItemsTransferredIn[1].Cost = Currency::FromWhole(1000);
    Mapped oneItem(*old);
    for (int y = 1; y <= 3; ++y) {
        // One month is 1000 / 60 = 16.6667 after rounding to four places, and twelve such months
        // give 200.0004 a year. Category 13 feeds amortization only, so depreciation stays zero.
        EXPECT_EQ(oneItem.Plan().AnnualAmortization[y], Money("200.0004")) << y;
        EXPECT_EQ(oneItem.Plan().AnnualDepreciation[y], Currency()) << y;
    }

    old->ItemsTransferredIn[2].Category = 10;  // office furniture, 1/84 a month
    old->ItemsTransferredIn[2].Cost = Currency::FromWhole(8400);
    old->ItemsTransferredIn[3].Category = 7;  // automobiles, 1/60 a month
    old->ItemsTransferredIn[3].Cost = Currency::FromWhole(1000);
    Mapped twoItems(*old);
    // Each month adds 100 + 16.666..., rounded to 116.6667 after the first addition's round.
    EXPECT_EQ(twoItems.Plan().AnnualDepreciation[1], Money("1400.0004"));
    EXPECT_EQ(twoItems.Plan().AnnualAmortization[3], Money("200.0004"));
}

TEST(OldPlanMapping, AFailingAssignmentIsSkippedAndTheRestGoesOn) {
    auto old = testing::MakeOldPlan();
    OldSalesCategory& row = old->SalesCategories[1];
    row.InDollars = -1;
    row.Amount[1] = Currency::FromWhole(5'000'000'000);  // beyond a sheet cell
    row.Amount[2] = Currency::FromWhole(42);
    Mapped mapped(*old);
    // The month that fails stays 0, while the next month and the rest of the plan are still
    // mapped.
    EXPECT_EQ(mapped.Plan().SalesCategories[1].Amount[1], 0);
    EXPECT_EQ(mapped.Plan().SalesCategories[1].Amount[2], 42);
    EXPECT_EQ(mapped.Plan().CompanyName, old->CompanyName);
}

TEST(OldPlanOutline, CopiedFromItsOffset) {
    auto old = testing::MakeOldPlan();
    const std::string block = EncodeOutlineBlock(testing::MakeRichOutline());
    // The outline block is whatever follows the older record, so a file with no block yields an
    // empty string.
    EXPECT_EQ(CopyOldOutlineBlock(testing::EncodeOldPlanFile(*old, block)), block);
    EXPECT_EQ(CopyOldOutlineBlock(testing::EncodeOldPlanFile(*old, "")), "");
}

// An older plan in its own folder and a session that converts it.
struct Conversion {
    TempFolder folder;
    fs::path udf = folder.Path() / "Plan1.udf";
    // The session already holds the rich plan, so a test can tell whether a field was replaced or
    // kept.
    PlanFileSession session{testing::MakeRichPlan()};

    FileResult Convert(const std::string& bytes) {
        testing::WriteBytes(udf, bytes);
        // The fixed clock keeps date-derived defaults the same on every run.
        return ConvertOldPlanFile(session.Files, udf, ConversionRules{"", testing::GeneralAssetClasses()},
                                  FixedClock(testing::kFixtureDate));
    }
};

TEST(OldPlanConversion, WritesThePlanBesideTheOlderFileAndReadsBack) {
    Conversion c;
    auto old = testing::MakeOldPlan();
    const OutlineBlock outline = testing::MakeRichOutline();
    const std::string oldBytes = testing::EncodeOldPlanFile(*old, EncodeOutlineBlock(outline));
    // A stale converted file already sits at the target and must be overwritten.
    testing::WriteBytes(c.folder.Path() / "Plan1.BP1", "an earlier conversion");
    const FileResult result = c.Convert(oldBytes);
    ASSERT_TRUE(result.Ok) << result.Message;

    const fs::path converted = c.folder.Path() / "Plan1.BP1";
    EXPECT_EQ(ConvertedPlanPath(c.udf), converted);
    const std::string bytes = ReadWholeFile(converted);
    // The new file has the plan record first, then the older file's outline bytes unchanged from
    // their old offset.
    EXPECT_EQ(bytes.substr(OutlineBlockOffset), oldBytes.substr(OldOutlineBlockOffset));
    // The conversion also leaves the same bytes in the session's temp file, and the older file
    // itself is not touched.
    EXPECT_EQ(ReadWholeFile(c.session.Temp.File(ConvertTempFile)), bytes);
    EXPECT_EQ(ReadWholeFile(c.udf), oldBytes);

    // The open plan holds the converted plan; the rich plan's company file stays.
    const PlanRecord& p = c.session.State->Plan;
    EXPECT_EQ(p.CompanyName.Trimmed(), "Old Mill Joinery");
    EXPECT_EQ(p.LinkedCompanyFile, testing::MakeRichPlan()->Plan.LinkedCompanyFile);
    // Only the computed results are cleared; nothing else is asked of the work area.
    EXPECT_EQ(c.session.Work.Calls, std::vector<std::string>{"ClearComputedResults"});

    // Read as the Open command reads it next.
    ASSERT_TRUE(c.session.Open(converted).Ok);
    // Reopening the written file must give back the same plan and outline that the conversion
    // loaded.
    EXPECT_EQ(c.session.State->Plan, p);
    EXPECT_EQ(c.session.Work.Editor.Sections, outline.Sections);
    EXPECT_EQ(c.session.State->AppendixText, outline.AppendixText);
}

TEST(OldPlanConversion, ExactlyTheOlderRecordGivesAPlanWithoutOutline) {
    Conversion c;
    ASSERT_TRUE(c.Convert(testing::EncodeOldPlanFile(*testing::MakeOldPlan(), "")).Ok);
    // An older file with nothing after its record gives a plan file that ends exactly at the
    // outline offset, with no outline bytes.
    EXPECT_EQ(fs::file_size(c.folder.Path() / "Plan1.BP1"), OutlineBlockOffset);
}

TEST(OldPlanConversion, ExtensionIsFoundWithoutRegardToCase) {
    Conversion c;
    // An existing lower-case .bp1 is found and reused as the target, so no upper-case file is
    // created beside it. When none exists, the upper-case .BP1 name is chosen.
    testing::WriteBytes(c.folder.Path() / "Plan1.bp1", "an earlier conversion, typed in lower case");
    EXPECT_EQ(ConvertedPlanPath(c.udf), c.folder.Path() / "Plan1.bp1");
    ASSERT_TRUE(c.Convert(testing::EncodeOldPlanFile(*testing::MakeOldPlan(), "")).Ok);
    EXPECT_FALSE(fs::exists(c.folder.Path() / "Plan1.BP1"));
    EXPECT_EQ(fs::file_size(c.folder.Path() / "Plan1.bp1"), OutlineBlockOffset);
    EXPECT_EQ(ConvertedPlanPath(c.folder.Path() / "Other.UDF"), c.folder.Path() / "Other.BP1");
}

TEST(OldPlanConversion, FailuresChangeNothing) {
    struct Case {
        const char* name;
        std::function<std::string()> bytes;
    };
    // Each case fails at a different point: no bytes, a record one byte short of 24323, an outline
    // cut by ten bytes, and a start month outside 1 to 12.
    const Case cases[] = {
        {"empty", [] { return std::string(); }},
        {"one byte short", [] { return testing::EncodeOldPlanFile(*testing::MakeOldPlan(), "").substr(0, 24322); }},
        {"damaged outline",
         [] {
             std::string block = EncodeOutlineBlock(testing::MakeRichOutline());
             block.resize(block.size() - 10);
             return testing::EncodeOldPlanFile(*testing::MakeOldPlan(), block);
         }},
        {"start month out of range",
         [] {
             auto old = testing::MakeOldPlan();
             old->StartMonth = 13;
             return testing::EncodeOldPlanFile(*old, "");
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Conversion c;
        const FileResult result = c.Convert(k.bytes());
        EXPECT_FALSE(result.Ok);
        // The message quotes the older file's name.
        EXPECT_NE(result.Message.find("\"Plan1.udf\" could not be converted"), std::string::npos) << result.Message;
        // A failure must leave the open plan, the folder and the work area exactly as they were.
        EXPECT_EQ(c.session.State->Plan, testing::MakeRichPlan()->Plan);
        EXPECT_FALSE(fs::exists(c.folder.Path() / "Plan1.BP1"));
        EXPECT_TRUE(c.session.Work.Calls.empty());
    }
}

TEST(OldPlanConversion, ATargetOpenInAnotherRunIsNotReplaced) {
    Conversion c;
    const fs::path target = c.folder.Path() / "Plan1.BP1";
    {
        // A separate session writes a plan at the target. Another session then opens it and is
        // still open while the conversion runs.
        PlanFileSession writer;
        writer.State->CurrentPlanFile = target.string();
        ASSERT_TRUE(writer.Files.SavePlanFile().Ok);
    }
    PlanFileSession other;
    ASSERT_TRUE(other.Open(target).Ok);
    const std::string before = ReadWholeFile(target);
    // The conversion must refuse to replace a file that another session has open, and must leave
    // its bytes as they were.
    EXPECT_FALSE(c.Convert(testing::EncodeOldPlanFile(*testing::MakeOldPlan(), "")).Ok);
    EXPECT_EQ(ReadWholeFile(target), before);
}

}  // namespace
}  // namespace cindral
